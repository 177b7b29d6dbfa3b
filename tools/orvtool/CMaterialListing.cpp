/*
 * Reads the materials of a document into strings once, then formats those strings as text or JSON
 * without going back to the document. Each shader tree is walked under a node limit and a depth
 * limit. Control characters are escaped in the text form only; the JSON form gets names and URLs
 * as they were read.
 */
#include "CMaterialListing.h"
#include "SummaryText.h"

#include <cstdio>
#include <utility>

#include "COrvProperty.h"
#include "COrvTCE.h"
#include "IMappingNode.h"
#include "IRootNode.h"
#include "ITCENode.h"
#include "UuidText.h"

namespace orvtool {
namespace {

using SummaryText::line;

using namespace TdOrv;

// Indexed by the value of getType(), so the order must match those values.
const char* const kNodeKinds[] = {"Root", "Chess", "Mapping", "Turbulence", "Leaf", "Fresnel", "Glazing", "Custom"};
const char* const kMapTypes[] = {"Diffuse", "Specular", "Glossy", "Reflection", "Environment", "Alpha", "Bump", "Neon"};

// A client can hang a node below itself; a listing stops after this many
// nodes or this depth instead of walking for ever.
constexpr std::size_t kMaxListed = 10000;
constexpr std::size_t kMaxDepth = 1000;

// Walks the tree with its own stack instead of recursion. If the top node has children B and C,
// and B has a child D, the kinds are listed as top, B, D, C.
void listTree(ITCENode* top, CMaterialListing::Material& material) {
  std::vector<std::pair<ITCENode*, std::size_t>> pending;  // node and depth
  if (top) pending.push_back({top, 0});
  while (!pending.empty()) {
    auto [node, depth] = pending.back();
    pending.pop_back();
    // Tested only with a node in hand, so a tree of exactly kMaxListed nodes does not count as
    // truncated. Reaching either limit ends the whole walk, including siblings still pending.
    if (material.nodes.size() >= kMaxListed || depth >= kMaxDepth) {
      material.truncated = true;
      break;
    }
    const int type = static_cast<int>(node->getType());
    material.nodes.push_back(type >= 0 && type < 8 ? kNodeKinds[type] : "Unknown");
    if (IMappingNode* mapping = node->asMappingNode()) {
      // Map numbers start at 1 and the labels at 0: map 7 is kMapTypes[6], "Bump".
      for (int map = 1; map <= 8; ++map) {
        const char* url = mapping->getURL(map);
        if (url && *url) material.textures.push_back({kMapTypes[map - 1], url});
      }
    }
    // Pushed from last to first, because the stack then gives back child 0 first.
    for (int i = node->getNbChildren() - 1; i >= 0; --i)
      if (ITCENode* child = node->getChild(static_cast<unsigned>(i))) pending.push_back({child, depth + 1});
  }
}

// A text from the document as the terminal gets it: control characters
// (which a crafted file can carry, escape sequences among them) as \xNN.
std::string shown(const std::string& text) {
  std::string out;
  out.reserve(text.size());
  for (char c : text) {
    // Where char is signed, a UTF-8 byte such as 0xC3 would be negative and pass for a control
    // character without this cast.
    const unsigned char byte = static_cast<unsigned char>(c);
    if (byte < 0x20 || byte == 0x7F) {
      char escaped[5];
      std::snprintf(escaped, sizeof escaped, "\\x%02X", byte);
      out += escaped;
    } else {
      out += c;
    }
  }
  return out;
}

} // namespace

CMaterialListing CMaterialListing::of(COrvMgr* document) {
  CMaterialListing listing;
  TOrvObjectMgr<COrvProperty>* materials = document->getProperties();
  const int count = materials ? materials->getNbObjects() : 0;
  for (int i = 0; i < count; ++i) {
    COrvProperty* property = materials->getOrvObject(i);
    if (!property) continue;
    // The index is the position in the document, so a null entry that is skipped leaves a gap in
    // the numbers.
    Material material{i, property->getName() ? property->getName() : "", std::string(), {}, {}, false};
    if (const COrvUUID* id = property->getId()) material.uuid = uuidText(*id);
    COrvTCE* shader = property->getTCE();
    IRootNode* root = shader ? shader->getRootNode() : nullptr;
    // The walk begins at the root's first child, so the root node itself is not in the list.
    if (root) listTree(root->getTCENode()->getChild(0), material);
    listing.materials.push_back(std::move(material));
  }
  return listing;
}

void CMaterialListing::appendText(std::string& out) const {
  const std::string indent(22, ' ');
  for (const Material& material : materials) {
    line(out, "Material " + std::to_string(material.index), material.uuid + "  " + shown(material.name));
    std::string nodes;
    for (const std::string& node : material.nodes) nodes += (nodes.empty() ? "" : " ") + node;
    if (material.truncated) nodes += " ...";
    out += indent + "nodes: " + (nodes.empty() ? "none" : nodes) + "\n";
    for (const Texture& texture : material.textures) out += indent + texture.type + ": " + shown(texture.url) + "\n";
  }
}

nlohmann::ordered_json CMaterialListing::json() const {
  using Json = nlohmann::ordered_json;
  // An explicit array, so that a document without materials gives [] and not null.
  Json list = Json::array();
  for (const Material& material : materials) {
    Json textures = Json::array();
    for (const Texture& texture : material.textures) textures.push_back({{"type", texture.type}, {"url", texture.url}});
    list.push_back({{"index", material.index},
                    {"name", material.name},
                    {"uuid", material.uuid},
                    {"nodes", material.nodes},
                    {"nodesTruncated", material.truncated},
                    {"textures", textures}});
  }
  return list;
}

} // namespace orvtool
