// Reads a document and lists its materials (with the node types of their
// shader trees and texture URLs) and its lights.
//
//   inspect DOCUMENT.orv
#include <cstdio>
#include <string>

#include "COrvDocument.h"
#include "COrvR.h"

using namespace TdOrv;

namespace {

// Library messages go to stderr, which keeps them out of the listing on stdout.
class PrintingFeedback : public COrvFeedback {
public:
  bool message(COrvMgr*, const char* text) override {
    std::fprintf(stderr, "library: %s\n", text);
    return true;
  }
  bool progress(COrvMgr*, int, int) override { return true; }
};

const char* nodeTypeName(ENodeType type) {
  static const char* const names[] = {"root", "mapping", "leaf", "chess", "turbulence", "Fresnel", "glazing", "custom"};
  int index = static_cast<int>(type);
  // The range is checked before indexing; 8 is the length of the table, so a type outside 0 to 7
  // prints as "unknown".
  return index >= 0 && index < 8 ? names[index] : "unknown";
}

// The node types of a tree, depth first: "mapping(leaf chess)".
std::string treeText(const ITCENode* node) {
  if (!node) return "";
  std::string text = nodeTypeName(node->getType());
  int children = node->getNbChildren();
  std::string inner;
  for (int i = 0; i < children; ++i) {
    std::string child = treeText(node->getChild(static_cast<unsigned>(i)));
    // Each real node yields at least its type name, so an empty text can only come from a null
    // child; skipping it avoids a double blank in the list.
    if (child.empty()) continue;
    inner += (inner.empty() ? "" : " ") + child;
  }
  return inner.empty() ? text : text + "(" + inner + ")";
}

} // namespace

// Returns 2 for wrong usage, 1 when the document cannot be made or read, and 0 after a full
// listing.
int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: inspect DOCUMENT.orv\n");
    return 2;
  }
  // Declared before the document because locals are destroyed in reverse order: the feedback is
  // still alive while the document goes away.
  PrintingFeedback feedback;
  COrvDocumentPtr doc = makeDocument(&feedback);
  std::string error;
  if (!doc || readFile(doc.get(), argv[1], &error) != 0) {
    std::fprintf(stderr, "cannot read %s %s\n", argv[1], error.c_str());
    return 1;
  }
  TOrvObjectMgr<COrvProperty>* materials = doc->getProperties();
  std::printf("%d materials\n", materials->getNbObjects());
  for (int i = 0; i < materials->getNbObjects(); ++i) {
    COrvProperty* material = materials->getOrvObject(i);
    COrvColor diffuse{};
    material->getDiffuse(&diffuse);
    const IRootNode* root = material->getTCE() ? material->getTCE()->getRootNode() : nullptr;
    const char* texture = material->getTextureURL();
    // The string made by treeText lives until the whole printf statement ends, so its c_str()
    // stays valid for the call. The texture takes two arguments: a null or empty URL prints
    // neither the label nor a name.
    std::printf("  %d \"%s\" diffuse %d %d %d, shader %s%s%s\n", i, material->getName(), diffuse.red, diffuse.green,
                diffuse.blue, root ? treeText(const_cast<IRootNode*>(root)->getTCENode()).c_str() : "none",
                texture && *texture ? ", texture " : "", texture ? texture : "");
  }
  TOrvObjectMgr<COrvLight>* lights = doc->getLights();
  std::printf("%d lights\n", lights->getNbObjects());
  for (int i = 0; i < lights->getNbObjects(); ++i) {
    COrvLight* light = lights->getOrvObject(i);
    const COrvVector* at = light->getPosition();
    std::printf("  %d \"%s\" type %d, power %g, at (%g, %g, %g)\n", i, light->getName(), light->getType(),
                light->getPower(), at->x, at->y, at->z);
  }
  return 0;
}
