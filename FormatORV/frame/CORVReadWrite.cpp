// Reading and writing the whole document.
#include <cstring>
#include <stdexcept>
#include <string>

#include "CGeometryDBIO.h"
#include "CImageProvider.h"
#include "CORV.h"
#include "CORVProvider.h"
#include "CORVXMLStreams.h"
#include "CCheckORVFile.h"
#include "CXMLCoder.h"
#include "CXMLCursor.h"
#include "CXMLTreeReader.h"
#include "OrvRaise.h"
#include "OrvTreeOps.h"
#include "XCXMLTree.h"

namespace TdOrv {
namespace {

// Used for a new tree and again by write, so a document read with other values in this instruction
// is saved with these.
constexpr const char* kLibraryInstruction = "library=\"2.01\" file=\"5.0\"";
// "TEXT" and "ORV2" read from the most significant byte.
constexpr int kTypeText = 0x54455854;
constexpr int kCreatorOrv2 = 0x4F525632;

// The raise functions give a failure without text the text "exception".
bool hasText(const std::exception& error) {
  // A null or empty text counts as none, so callers can put their own message in its place.
  const char* text = error.what();
  return text && *text && std::strcmp(text, "exception") != 0;
}

// The name and version of an application instruction, so that a document
// read and saved again keeps the program that wrote it.
void scanApplication(const char* data, std::string& name, std::string& version) {
  std::string text = data ? data : "";
  const std::string nameStart = "name=\"", versionStart = "\" version=\"";
  // The name's closing quote comes after its opening one: in `name=" version="
  // version="1.0"` the name is ` version=`, and the same text is written back.
  std::size_t middle = text.find(versionStart, nameStart.size());
  // Text of another form leaves both outputs untouched. For `name="A" version="1.0"` the separator
  // is found at 7, so the name is the one character from 6 and the version the three characters
  // from 18, without the closing quote.
  if (text.rfind(nameStart, 0) != 0 || middle == std::string::npos || text.empty() || text.back() != '"') return;
  name = text.substr(nameStart.size(), middle - nameStart.size());
  version = text.substr(middle + versionStart.size(), text.size() - 1 - middle - versionStart.size());
}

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

// Builds the "Images" element anew from the image collection, so images added or removed since the
// last save are reflected. The new element is moved in front of "Points" when there is one, which
// keeps the order initTree sets up.
void CORV::rebuildImages() {
  deleteFirstChild(mFileNode, "Images");
  XIXMLElement* images = addChild(mFileNode, "Images");
  if (XIXMLElement* points = findChild(mFileNode, "Points")) mFileNode->InsertBefore(images->AsNode(), points->AsNode());
  const TandrelXML::XMLKey& uuidKey = images->GetKey("UUID");
  for (int i = 0; i < mImages.count(); ++i) {
    COrvImage* image = mImages.item(i);
    XIXMLElement* element = addChild(images, "Image");
    // Room for 32 hexadecimal digits and the terminating zero.
    char hex[33];
    CXMLCursor::formatUUID(*image->getUUID(), hex);
    element->AddAttribute(uuidKey, hex);
    element->AddData(new CImageProvider(this, image));
  }
}

// Makes sure the document has at least one object instance; existing ones are left alone. An
// exception from append is swallowed so that it ends in the same message as a null result.
void CORV::ensureModelInstance() {
  if (mObjectInstances.count() > 0) return;
  COrvObjectInstance* instance = nullptr;
  try {
    instance = mObjectInstances.append();
  } catch (...) {
  }
  if (!instance) raiseNullPointer("Can't create instance for the model");
  instance->setClassName("ModelObject");
}

// Reads the stream twice: a first parse only finds the versions, then the source is rewound and
// the tree is built. Returns false, with the old tree still in place, when no library version was
// found; other failures are thrown to read.
bool CORV::readNative(COrvStream* stream, int start) {
  CCheckORVFile check;
  CORVReplayReadStream source(stream, start);
  check.Parse(&source);
  if (check.libraryVersion() == 0) {
    message("Not a valid orv file");
    return false;
  }
  source.rewind(stream);
  mFileVersionMajor = check.fileMajor();
  mFileVersionMinor = check.fileMinor();
  bool legacy = check.libraryVersion() < 2;
  // Set before the tree is built, because data blocks are read during that parse and not by
  // readDocument.
  mReadingLegacyData = legacy;

  TandrelXML::XCXMLTree* tree = nullptr;
  {
    TandrelXML::CXMLTreeReader reader(this);
    tree = reader.Read(&source);
  }
  // The former tree is kept until the new one is complete, so a parse that throws leaves it in
  // place. The three pointers refer to nodes of the deleted tree and are cleared before the
  // search; if "Orv.File" is missing, mFileNode stays null and write refuses the document.
  delete mTree;
  mTree = tree;
  mFileNode = nullptr;
  mApplicationPI = nullptr;
  mLibraryPI = nullptr;
  XIXMLElement* root = mTree->GetRoot();
  mFileNode = findChild(root, "Orv.File");
  if (!mFileNode) raiseNullPointer("mFileNode is NULL");
  for (TandrelXML::XIXMLNode* node = root->GetFirstChild(); node; node = node->GetNext())
    if (TandrelXML::XIXMLPI* pi = node->AsPI()) {
      if (!mApplicationPI && std::strcmp(pi->GetTarget(), "Application") == 0) {
        mApplicationPI = pi;
        // A client that named its program keeps it; else the file's stays.
        if (!mApplicationFromClient) scanApplication(pi->GetData(), mApplicationName, mApplicationVersion);
      }
      if (!mLibraryPI && std::strcmp(pi->GetTarget(), "Orv") == 0) mLibraryPI = pi;
    }
  // These elements held the legacy data blocks. They go before readDocument runs, since "Lights"
  // is also the name of the container it looks for in the current format.
  if (legacy) {
    deleteFirstChild(mFileNode, "Materials");
    deleteFirstChild(mFileNode, "Lights");
    deleteFirstChild(mFileNode, "Options");
  }
  CXMLCoder(this).readDocument(mFileNode);
  // The sunlight step comes before the options step, which tests whether the first heliodon is
  // active.
  if (legacy) {
    fixOldViewEnvironment();
    fixOldSunLight();
    fixOldViewOptions();
  }
  // Indexes are checked once the whole document is in: the materials are
  // elements, read after the data blocks.
  if (!mStorage) checkPolygonIndexes();
  homeGeometryBlocks();
  if (!findChild(mFileNode, "Images")) {
    XIXMLElement* images = addChild(mFileNode, "Images");
    mFileNode->InsertBefore(images->AsNode(), mFileNode->GetFirstElement()->AsNode());
  }
  // Comes after the "Images" step, because the preview is placed in front of that element.
  if (!findChild(mFileNode, "Preview.Image")) {
    XIXMLElement* preview = addChild(mFileNode, "Preview.Image");
    mFileNode->InsertBefore(preview->AsNode(), findChild(mFileNode, "Images")->AsNode());
    preview->AddData(new CImageProvider(this, &mPreviewImage));
  }
  ensureModelInstance();
  return true;
}

// Gives a geometry block whose read flag is set, but not its seen flag, a provider in the tree,
// creating the element if there is none. Without a provider that geometry would have no place in
// the tree that write puts out.
void CORV::homeGeometryBlocks() {
  auto home = [this](const char* name) {
    XIXMLElement* element = findChild(mFileNode, name);
    return element ? element : addChild(mFileNode, name);
  };
  if (mPointsBlockRead && !mPointsBlockSeen) home("Points")->AddData(new CPointsProvider(this));
  if (mPolygonsBlockRead && !mPolygonsBlockSeen) home("Polygons")->AddData(new CPolygonsProvider(this));
}

// Checks polygons against the number of points and of materials, and turns a failure into an error
// naming the item. Documents with an external storage are not checked.
void CORV::checkPolygonIndexes() {
  try {
    CGeometryDBIO::checkIndexes(*mPolygons, mPoints->getNbObjects(), materialCount());
  } catch (const CGeometryItemError& error) {
    raiseError(("Error \"" + std::string(error.what()) + "\" while parsing 'Polygons' data block at " + error.item()).c_str());
  }
}

// Chooses the reader by the first byte: "<" means a native document, anything else, an empty
// stream included, the legacy text form. Returns 0 on success and 1 on failure, with the reason
// sent as a message, and clears mReadingLegacyData on every way out.
int CORV::read(COrvStream* stream) {
  mDataBlockFailed = false;
  mPointsBlockRead = false;
  mPolygonsBlockRead = false;
  mPointsBlockSeen = false;
  mPolygonsBlockSeen = false;
  try {
    if (!stream) raiseNullPointer("read stream is NULL");
    int start = stream->getPosition();
    unsigned char first = 0;
    int got = stream->read(&first, 1);
    // A UTF-8 byte order mark may stand before the XML declaration.
    if (got == 1 && first == 0xEF) {
      unsigned char rest[2] = {0, 0};
      if (stream->read(rest, 2) == 2 && rest[0] == 0xBB && rest[1] == 0xBF) {
        int afterMark = stream->getPosition();
        if (stream->read(&first, 1) == 1 && first == '<') start = afterMark;
      }
      // If "<" followed the mark, start now lies three bytes further on and the byte read again is
      // "<". Otherwise start is unchanged, the byte is 0xEF again and the stream goes to the
      // legacy reader.
      first = 0xEF;
      stream->setPosition(start);
      got = stream->read(&first, 1);
    }
    stream->setPosition(start);
    if (got == 1 && first == '<') {
      if (!readNative(stream, start)) {
        mReadingLegacyData = false;
        return 1;
      }
    } else {
      readLegacy(stream);
    }
    mReadingLegacyData = false;
    return 0;
  } catch (const std::exception& error) {
    // A failed data block has already said why; the parse then ends without text.
    if (hasText(error))
      message(error.what());
    else if (!mDataBlockFailed)
      message("Unknown reading error");
  } catch (...) {
    message("Unknown reading error");
  }
  mReadingLegacyData = false;
  return 1;
}

// Brings the tree up to date first and only then writes it to the stream. Returns 0 on success and
// 2 on failure; a failure while writing can leave part of the document in the stream.
int CORV::write(COrvStream* stream) {
  try {
    if (!stream) raiseNullPointer("write stream is NULL");
    if (!mTree) raiseNullPointer("mTree is NULL");
    if (!mFileNode) raiseNullPointer("mFileNode is NULL");
    rebuildImages();
    CXMLCoder(this).writeDocument(mFileNode);
    // A document read without one of these instructions is saved without it; none is added here.
    if (mApplicationPI) mApplicationPI->SetData(applicationData().c_str());
    if (mLibraryPI) mLibraryPI->SetData(kLibraryInstruction);
    CORVXMLWriteStream out(stream);
    mTree->GetRoot()->Write(&out);
    // Flushed before the status is asked for, so that a loss among the last buffered bytes is
    // noticed too. The file type is set only after that check.
    out.flush();
    // A stream says through its ninth operation that it lost bytes.
    if (stream->queryStatus() == 0) raiseError("The stream could not take the document");
    stream->setFileType(kTypeText, kCreatorOrv2);
    return 0;
  } catch (const std::exception& error) {
    if (!hasText(error)) {
      message("Unknownm exception while writting");
      return 2;
    }
    message(("Error \"" + std::string(error.what()) + "\" while writting").c_str());
  } catch (...) {
    message("Unknownm exception while writting");
  }
  return 2;
}

} // namespace TdOrv
