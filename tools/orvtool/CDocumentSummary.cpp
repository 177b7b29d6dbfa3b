/*
 * Gathers what a report shows about an open document into a plain value, then lays it out as
 * aligned text. CDocumentSummary::of does the gathering: it queries the document's collections,
 * walks the XML tree of native documents for their instructions, and lets the material, scene and
 * view summaries collect their own parts. text() then works from the stored fields and takes no
 * document. Missing collections and null entries are tolerated throughout the gathering here, and
 * count as nothing or are skipped.
 */
#include "CDocumentSummary.h"

#include <cstdio>

#include "COrvPolygon.h"
#include "IOrvAnimation.h"
#include "IOrvImage.h"
#include "TandrelXML.h"
#include "UuidText.h"

namespace orvtool {
namespace {

using namespace TdOrv;

// Takes a null collection as empty, so the callers can pass a getter's result straight in.
template <class I>
long long countOf(TOrvObjectMgr<I>* collection) {
  return collection ? collection->getNbObjects() : 0;
}

// The value of `name="..."` in the data of a processing instruction.
std::string attributeOf(const std::string& data, const std::string& name) {
  // The quote is part of the search text, so the value starts right after it: in library="5.1" the
  // opening takes 9 characters and the value runs from there to the next quote. A missing
  // attribute or closing quote gives an empty string.
  std::string opening = name + "=\"";
  std::string::size_type start = data.find(opening);
  if (start == std::string::npos) return std::string();
  start += opening.size();
  std::string::size_type end = data.find('"', start);
  return end == std::string::npos ? std::string() : data.substr(start, end - start);
}

// The application instruction holds name="NAME" version="VERSION" with both
// texts inserted unescaped, so the name ends at the last `" version="`.
void parseApplication(const std::string& data, CDocumentSummary& summary) {
  const std::string head = "name=\"";
  const std::string middle = "\" version=\"";
  std::string::size_type split = data.rfind(middle);
  // The size tests keep one quote from serving twice. In name=" version="1" the split is at 5,
  // inside the 6-character head, and is refused. In name="A" version=" the final quote is the one
  // that opens the version: 18 characters where at least 19 are needed.
  if (data.compare(0, head.size(), head) == 0 && split != std::string::npos && split >= head.size() &&
      data.size() >= split + middle.size() + 1 && data.back() == '"') {
    summary.applicationName = data.substr(head.size(), split - head.size());
    summary.applicationVersion = data.substr(split + middle.size(), data.size() - split - middle.size() - 1);
  } else {
    // Data of another shape is kept whole as the name, with the version left unset, so the report
    // still shows it.
    summary.applicationName = data;
  }
  summary.hasApplication = true;
}

// The "Application" and "Orv" processing instructions stand among the root's
// children; the root is reached from the application data element, the one
// element of the tree a client is handed.
void readInstructions(COrvMgr* document, CDocumentSummary& summary) {
  try {
    TandrelXML::XIXMLElement* root = document->getApplicationData("orvtool");
    if (!root) return;
    while (TandrelXML::XIXMLElement* up = root->AsNode()->GetParent()) root = up;
    // The first instruction of each kind counts; later ones with the same target are passed over.
    bool application = false, format = false;
    for (TandrelXML::XIXMLNode* node = root->GetFirstChild(); node; node = node->GetNext()) {
      TandrelXML::XIXMLPI* instruction = node->AsPI();
      if (!instruction || !instruction->GetTarget()) continue;
      std::string target = instruction->GetTarget();
      std::string data = instruction->GetData() ? instruction->GetData() : "";
      if (target == "Application" && !application) {
        parseApplication(data, summary);
        application = true;
      } else if (target == "Orv" && !format) {
        summary.libraryVersion = attributeOf(data, "library");
        format = true;
      }
    }
  } catch (...) {
    // The instructions are informative; a tree that cannot be walked leaves them out.
  }
}

// Adds to `holes` and `vertices` without resetting them, so the caller must start both at zero.
void gatherGeometry(COrvMgr* document, CDocumentSummary& summary, long long& holes, long long& vertices) {
  TOrvObjectMgr<COrvVector>* points = document->getPoints();
  const int pointCount = points ? points->getNbObjects() : 0;
  for (int i = 0; i < pointCount; ++i) {
    const COrvVector* p = points->getOrvObject(i);
    if (!p) continue;
    // The first point sets both corners; starting from zeros would pull the origin into the box.
    // Points (5,5,5) and (7,4,6) give (5,4,5) and (7,5,6). Without points hasBoundingBox stays
    // unset and the report says "none".
    if (!summary.hasBoundingBox) {
      summary.min = summary.max = *p;
      summary.hasBoundingBox = true;
      continue;
    }
    if (p->x < summary.min.x) summary.min.x = p->x;
    if (p->y < summary.min.y) summary.min.y = p->y;
    if (p->z < summary.min.z) summary.min.z = p->z;
    if (p->x > summary.max.x) summary.max.x = p->x;
    if (p->y > summary.max.y) summary.max.y = p->y;
    if (p->z > summary.max.z) summary.max.z = p->z;
  }
  TOrvObjectMgr<COrvPolygon>* polygons = document->getPolygons();
  const int polygonCount = polygons ? polygons->getNbObjects() : 0;
  for (int i = 0; i < polygonCount; ++i) {
    COrvPolygon* polygon = polygons->getOrvObject(i);
    if (!polygon) continue;
    // Vertices of the outer contour and of the holes go into one total: a square with a triangular
    // hole adds 7 vertices and 1 hole.
    vertices += countOf(polygon->getVertices());
    TOrvObjectMgr<COrvPolygon::COrvHole>* polygonHoles = polygon->getHoles();
    const int holeCount = polygonHoles ? polygonHoles->getNbObjects() : 0;
    holes += holeCount;
    for (int h = 0; h < holeCount; ++h) {
      COrvPolygon::COrvHole* hole = polygonHoles->getOrvObject(h);
      if (hole) vertices += countOf(hole->getVertices());
    }
  }
}

std::string vectorText(const COrvVector& v) {
  char text[128];
  std::snprintf(text, sizeof text, "(%g, %g, %g)", v.x, v.y, v.z);
  return text;
}

void line(std::string& out, const std::string& label, const std::string& value) {
  char head[64];
  // The padding to 22 columns must match the 22 spaces put after each newline below. A label of 22
  // characters or more would run into its value, and one beyond 63 is cut by the buffer.
  std::snprintf(head, sizeof head, "%-22s", label.c_str());
  out += head;
  // Continuation lines of a value that spans several lines stay aligned.
  for (char c : value) {
    out += c;
    if (c == '\n') out += std::string(22, ' ');
  }
  out += '\n';
}

} // namespace

CDocumentSummary CDocumentSummary::of(const std::string& file, bool native, COrvMgr* document) {
  CDocumentSummary summary;
  summary.file = file;
  summary.native = native;
  document->getFileVersion(&summary.fileMajor, &summary.fileMinor);
  // A legacy options file leaves the tree of a new document in place: its
  // instructions say nothing about the file.
  if (native) readInstructions(document, summary);
  if (const char* language = document->getLanguage()) summary.language = language;
  // The number of comments is not asked for: the first null ends the list.
  for (int i = 0;; ++i) {
    const char* comment = document->getComment(i);
    if (!comment) break;
    summary.comments.push_back(comment);
  }
  if (const char* url = document->getURL()) summary.url = url;

  long long holes = 0, vertices = 0;
  gatherGeometry(document, summary, holes, vertices);

  TOrvObjectMgr<IOrvImage>* images = document->getImages();
  const int imageCount = images ? images->getNbObjects() : 0;
  for (int i = 0; i < imageCount; ++i) {
    IOrvImage* image = images->getOrvObject(i);
    if (!image) continue;
    // The entry keeps the image's position in the collection, so the numbers in the report stay
    // right when a null entry is skipped. The size starts at 0 by 0, which text() prints as "no
    // pixels" if getImage leaves it so.
    Image entry = {i, std::string(), 0, 0};
    if (const COrvUUID* uuid = image->getUUID()) entry.uuid = uuidText(*uuid);
    image->getImage(&entry.width, &entry.height, nullptr);
    summary.images.push_back(entry);
  }
  if (IOrvImage* preview = document->getPreviewImage()) preview->getImage(&summary.previewWidth, &summary.previewHeight, nullptr);

  // Panorama nodes and links belong to the first panorama; asking for them
  // without one would report a bad index. Camera paths are counted over
  // every animation.
  const long long animations = countOf(document->getAnimations());
  long long cameraPaths = 0;
  for (int a = 0; a < animations; ++a)
    if (IOrvAnimation* animation = document->getAnimations()->getOrvObject(a))
      cameraPaths += countOf(animation->getCameraPaths());
  const long long panoramas = countOf(document->getPanoramas());
  // May be null, in which case the working window views and billboards below are reported as 0.
  COrvMgrEx* extended = document->getMgrEx(ORV_EXTENDED_VERSION_CURRENT);
  // text() prints the counts in this order, using the second field as label, so moving a row moves
  // its line in the report.
  summary.counts = {
      {"points", "Points", countOf(document->getPoints())},
      {"polygons", "Polygons", countOf(document->getPolygons())},
      {"holes", "Holes", holes},
      {"vertices", "Vertices", vertices},
      {"materials", "Materials", countOf(document->getProperties())},
      {"images", "Images", imageCount},
      {"lights", "Lights", countOf(document->getLights())},
      {"lightGroups", "Light groups", countOf(document->getLightsGroups())},
      {"cameras", "Cameras", countOf(document->getCameras())},
      {"animations", "Animations", animations},
      {"cameraPaths", "Camera paths", cameraPaths},
      {"heliodons", "Heliodons", countOf(document->getHeliodons())},
      {"panoramas", "Panoramas", panoramas},
      {"panoramaNodes", "Panorama nodes", panoramas > 0 ? countOf(document->getPanoNodes()) : 0},
      {"panoramaLinks", "Panorama links", panoramas > 0 ? countOf(document->getPanoLinks()) : 0},
      {"viewObjects", "View objects", countOf(document->getViewObjects())},
      {"parallelViews", "Parallel views", countOf(document->getParallelViews())},
      {"workingWindowViews", "Working window views", extended ? countOf(extended->getWorkingWindow()) : 0},
      {"billboards", "Billboards", extended ? countOf(extended->getBBMgrData()) : 0},
      {"objectInstances", "Object instances", countOf(document->getObjectInstances())},
  };
  summary.materials = CMaterialListing::of(document);
  summary.scene = CSceneSummary::of(document);
  summary.views = CViewsSummary::of(document);
  return summary;
}

// The order of the calls is the order of the lines. Library version, application and URL are left
// out when the document has none, whereas the language line is always written, even if empty.
std::string CDocumentSummary::text() const {
  std::string out;
  line(out, "File", file);
  line(out, "Format", native ? "native document" : "legacy document");
  line(out, "File version", std::to_string(fileMajor) + "." + std::to_string(fileMinor));
  if (!libraryVersion.empty()) line(out, "Library version", libraryVersion);
  // The revision comes from the library in use, not from the document, unlike the lines above it.
  line(out, "Read by", "COrvR interface revision " + std::to_string(COrvMgr::getORVVersion()));
  if (hasApplication) line(out, "Application", applicationName + (applicationVersion.empty() ? "" : " " + applicationVersion));
  line(out, "Language", language);
  if (!url.empty()) line(out, "URL", url);
  for (std::size_t i = 0; i < comments.size(); ++i) line(out, "Comment " + std::to_string(i), comments[i]);
  for (const Count& count : counts) line(out, count.label, std::to_string(count.value));
  line(out, "Bounding box", hasBoundingBox ? vectorText(min) + " - " + vectorText(max) : "none");
  // The width alone decides whether a size is shown, here and for each image below.
  line(out, "Preview image",
       previewWidth > 0 ? std::to_string(previewWidth) + " x " + std::to_string(previewHeight) : "none");
  for (const Image& image : images) {
    std::string size =
        image.width > 0 ? std::to_string(image.width) + " x " + std::to_string(image.height) : "no pixels";
    line(out, "Image " + std::to_string(image.index), image.uuid + "  " + size);
  }
  materials.appendText(out);
  out += scene.text();
  out += views.text();
  return out;
}

} // namespace orvtool
