// The materials of a document as "orvtool info" lists them: name,
// identifier, the kinds of the shader tree's nodes and the texture URLs.
#pragma once
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "COrvMgr.h"

namespace orvtool {

struct CMaterialListing {
  struct Texture {
    std::string type;  // map type label ("Diffuse", "Bump", ...)
    std::string url;
  };
  struct Material {
    int index;
    std::string name;
    std::string uuid;
    std::vector<std::string> nodes;  // node kinds, depth first from the top of the tree
    std::vector<Texture> textures;   // of every mapping node, in the order of the nodes
    bool truncated;                  // the tree was larger than what is listed
  };

  std::vector<Material> materials;

  static CMaterialListing of(TdOrv::COrvMgr* document);
  // Lines "Material N", aligned like the rest of the summary.
  void appendText(std::string& out) const;
  nlohmann::ordered_json json() const;
};

} // namespace orvtool
