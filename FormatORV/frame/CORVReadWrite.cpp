// Reading and writing the whole document and shader files.
#include <cstring>
#include <stdexcept>
#include <string>

#include "CImageProvider.h"
#include "CORV.h"
#include "CORVProvider.h"
#include "CORVXMLStreams.h"
#include "CXMLCoder.h"
#include "OrvRaise.h"
#include "OrvTreeOps.h"
#include "XCXMLTree.h"

namespace TdOrv {
namespace {

constexpr const char* kLibraryInstruction = "library=\"2.01\" file=\"5.0\"";
// "TEXT" and "ORV2" read from the most significant byte.
constexpr int kTypeText = 0x54455854;
constexpr int kCreatorOrv2 = 0x4F525632;

} // namespace

std::string CORV::applicationData() const {
  return "name=\"" + mApplicationName + "\" version=\"" + mApplicationVersion + "\"";
}

void CORV::initTree() {
  mTree = new TandrelXML::XCXMLTree();
  XIXMLElement* root = mTree->GetRoot();
  root->AddPI("xml", "version=\"1.0\" encoding=\"UTF-8\"");
  mLibraryPI = root->AddPI("Orv", kLibraryInstruction);
  mApplicationPI = root->AddPI("Application", applicationData().c_str());
  mFileNode = addChild(root, "Orv.File");
  addChild(mFileNode, "Preview.Image")->AddData(new CImageProvider(this, &mPreviewImage));
  addChild(mFileNode, "Images");
  addChild(mFileNode, "Points")->AddData(new CPointsProvider(this));
  addChild(mFileNode, "Polygons")->AddData(new CPolygonsProvider(this));
}

void CORV::rebuildImages() {
  deleteFirstChild(mFileNode, "Images");
  XIXMLElement* images = addChild(mFileNode, "Images");
  if (XIXMLElement* points = findChild(mFileNode, "Points")) mFileNode->InsertBefore(images->AsNode(), points->AsNode());
  const TandrelXML::XMLKey& uuidKey = images->GetKey("UUID");
  for (int i = 0; i < mImages.count(); ++i) {
    COrvImage* image = mImages.item(i);
    XIXMLElement* element = addChild(images, "Image");
    char hex[33];
    const unsigned char* bytes = reinterpret_cast<const unsigned char*>(image->getUUID());
    for (int b = 0; b < 16; ++b) std::snprintf(hex + 2 * b, 3, "%02X", bytes[b]);
    element->AddAttribute(uuidKey, hex);
    element->AddData(new CImageProvider(this, image));
  }
}

int CORV::read(COrvStream* stream) {
  try {
    if (!stream) raiseNullPointer("read stream is NULL");
    raiseError("Reading documents is not available in this build");
  } catch (const std::exception& error) {
    message(error.what());
  } catch (...) {
    message("Unknown reading error");
  }
  mReadingLegacyData = false;
  return 1;
}

int CORV::write(COrvStream* stream) {
  try {
    if (!stream) raiseNullPointer("write stream is NULL");
    if (!mTree) raiseNullPointer("mTree is NULL");
    if (!mFileNode) raiseNullPointer("mFileNode is NULL");
    rebuildImages();
    CXMLCoder(this).writeDocument(mFileNode);
    if (mApplicationPI) mApplicationPI->SetData(applicationData().c_str());
    if (mLibraryPI) mLibraryPI->SetData(kLibraryInstruction);
    CORVXMLWriteStream out(stream);
    mTree->GetRoot()->Write(&out);
    stream->setFileType(kTypeText, kCreatorOrv2);
    return 0;
  } catch (const std::exception& error) {
    message(("Error \"" + std::string(error.what()) + "\" while writting").c_str());
  } catch (...) {
    message("Unknownm exception while writting");
  }
  return 2;
}

int CORV::readShader(COrvProperty*, COrvStream* stream) {
  try {
    if (!stream) raiseNullPointer("read strem is NULL");
    raiseError("Shader files are not available in this build");
  } catch (const std::exception& error) {
    message(error.what());
  } catch (...) {
    message("Unknown shader reading error");
  }
  mReadingLegacyData = false;
  return 1;
}

int CORV::writeShader(COrvProperty* property, COrvStream*) {
  try {
    if (!property) raiseError("Property is NULL");
    raiseError("Shader files are not available in this build");
  } catch (const std::exception& error) {
    message(error.what());
  } catch (...) {
    message("Unknown shader writing error");
  }
  return 2;
}

} // namespace TdOrv
