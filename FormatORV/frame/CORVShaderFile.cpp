// Reading and writing one material's shader tree as a stand-alone shader
// file: a root holding "Tandrel.Shader", which holds the tree's top node as
// "Node" (no processing instructions).
#include <memory>

#include "CORV.h"
#include "CORVXMLStreams.h"
#include "CNodeSchema.h"
#include "CXMLCursor.h"
#include "CXMLTreeReader.h"
#include "OrvRaise.h"
#include "OrvTreeOps.h"
#include "XCXMLTree.h"

namespace TdOrv {

int CORV::readShader(COrvProperty* property, COrvStream* stream) {
  try {
    if (!stream) raiseNullPointer("read strem is NULL");
    COrvTCE* shader = property ? property->getTCE() : nullptr;
    IRootNode* rootNode = shader ? shader->getRootNode() : nullptr;
    if (!rootNode) raiseError("Can't get root node");
    ITCENode* root = rootNode->getTCENode();

    const int start = stream->getPosition();
    unsigned char first = 0;
    const int got = stream->read(&first, 1);
    stream->setPosition(start);
    TOrvRef<ITCENode> top;
    if (got == 1 && first == '<') {
      CORVXMLReadStream source(stream);
      std::unique_ptr<TandrelXML::XCXMLTree> tree;
      {
        TandrelXML::CXMLTreeReader reader(nullptr);
        tree.reset(reader.Read(&source));
      }
      XIXMLElement* file = findChild(tree->GetRoot(), "Tandrel.Shader");
      if (!file) raiseAssertion("This is not a shader");
      CXMLCursor cursor(this, file);
      top = CNodeSchema::read(cursor.at(cursor.require("Node")), root);
    } else {
      // A legacy shader file: two "!" then one node in the database syntax.
      readLegacyShader(property, stream);
      mReadingLegacyData = false;
      return 0;
    }
    // A node element of the root type makes no node.
    if (!top) raiseAssertion("Can't root's child");
    root->setChild(0, top.get());
    mReadingLegacyData = false;
    return 0;
  } catch (const std::exception& error) {
    message(error.what());
  } catch (...) {
    message("Unknown shader reading error");
  }
  mReadingLegacyData = false;
  return 1;
}

int CORV::writeShader(COrvProperty* property, COrvStream* stream) {
  try {
    if (!property) raiseError("Property is NULL");
    COrvTCE* shader = property->getTCE();
    IRootNode* rootNode = shader ? shader->getRootNode() : nullptr;
    if (!rootNode) raiseError("Property root is NULL");
    const ITCENode* top = rootNode->getTCENode()->getChild(0);
    if (!top) raiseError("Property root's child is NULL");
    if (!stream) raiseNullPointer("write stream is NULL");
    TandrelXML::XCXMLTree tree;
    XIXMLElement* file = addChild(tree.GetRoot(), "Tandrel.Shader");
    CXMLCursor cursor(this, file);
    CNodeSchema::write(cursor, "Node", top);
    CORVXMLWriteStream out(stream);
    tree.GetRoot()->Write(&out);
    return 0;
  } catch (const std::exception& error) {
    message(error.what());
  } catch (...) {
    message("Unknown shader writing error");
  }
  return 2;
}

} // namespace TdOrv
