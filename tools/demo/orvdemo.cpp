// Demonstration: saves a host model through the host stand-in (velhost) and
// the add-on as a native scene document (or, with --legacy, as a 4.0 options
// file and geometry database), then reads it back through the library's
// public interfaces and prints what it holds.
//
//   orvdemo [--legacy] [MODEL.json [OUTPUT]]
//
// Without arguments the sample house is saved into the build folder.
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "COrvR.h"
#include "TandrelXML.h"

using namespace TdOrv;

namespace {

const int kListed = 24;  // points and polygons listed before the rest are counted only

// Handed to createDocument in main, so what the library has to say appears indented among the
// demo's own output. It is declared before the document and the document is released before main
// returns, so it outlives its user.
class PrintingFeedback : public COrvFeedback {
public:
  bool message(COrvMgr*, const char* text) override {
    std::printf("  library says: %s\n", text);
    return true;
  }
  bool progress(COrvMgr*, int, int) override { return true; }
};

// A file read from disk; a legacy options file opens its database, named in
// it, from the same folder.
class ReadStream : public COrvStream {
public:
  // A constructor cannot return a failed open, so the result stays in mFile. Check ok() before
  // handing the stream on: read, getPosition and setPosition pass mFile to the C library as it is.
  explicit ReadStream(const std::string& path) : mPath(path), mFile(std::fopen(path.c_str(), "rb")) {}
  ~ReadStream() override {
    if (mFile) std::fclose(mFile);
  }
  bool ok() const { return mFile != nullptr; }
  // Gives the last component of the path. Without a slash, find_last_of yields npos and adding 1
  // wraps to 0, so the whole path is the name. The terminator needs room too: an 8-character name
  // is refused for a buffer of 8 and fits one of 9.
  bool getName(char* buffer, int size) override {
    const std::string name = mPath.substr(mPath.find_last_of('/') + 1);
    if (buffer == nullptr || size <= 0 || name.size() >= static_cast<size_t>(size)) return false;
    std::memcpy(buffer, name.c_str(), name.size() + 1);
    return true;
  }
  // Only mode 0 and names without a slash are accepted, which keeps the second file in the first
  // one's folder. The slash stays in the prefix: "/tmp/a.opt" asked for "b.dat" opens
  // "/tmp/b.dat". The result is a heap object that ends through release(); a failed open is
  // deleted here and reported as null.
  COrvStream* openSecondary(const char* name, int mode) override {
    if (name == nullptr || mode != 0 || std::strchr(name, '/') != nullptr) return nullptr;
    std::string::size_type slash = mPath.find_last_of('/');
    ReadStream* other = new ReadStream((slash == std::string::npos ? "" : mPath.substr(0, slash + 1)) + name);
    if (other->ok()) return other;
    delete other;
    return nullptr;
  }
  // Fits only a stream made with new, as in openSecondary. The one in main lives on the stack and
  // is closed by its destructor.
  void release() override { delete this; }
  void setFileType(int, int) override {}
  int read(void* buffer, int size) override {
    return static_cast<int>(std::fread(buffer, 1, static_cast<size_t>(size), mFile));
  }
  void write(const void*, int) override {}
  int getPosition() override { return static_cast<int>(std::ftell(mFile)); }
  void setPosition(int position) override { std::fseek(mFile, position, SEEK_SET); }

private:
  std::string mPath;
  FILE* mFile;
};

// Cuts the folder first, so a dot in a folder name cannot be taken for the extension.
// "models/house.json" gives "house", "a.tar.gz" gives "a.tar", and ".json" stays whole because its
// only dot is at position 0.
std::string baseName(const std::string& path) {
  std::string::size_type slash = path.find_last_of('/');
  std::string name = slash == std::string::npos ? path : path.substr(slash + 1);
  std::string::size_type dot = name.find_last_of('.');
  return dot == std::string::npos || dot == 0 ? name : name.substr(0, dot);
}

// Runs a program with its arguments, showing the command line; true when it exits 0.
bool runProgram(std::vector<std::string> arguments) {
  std::printf("$");
  for (const std::string& argument : arguments) std::printf(" %s", argument.c_str());
  std::printf("\n");
  // Without the flush, the command line could appear after the child's output when stdout is a
  // pipe or a file, where it is buffered.
  std::fflush(stdout);
  // These pointers lead into the strings of `arguments`, taken by value so that they are writable
  // and stay alive until execv. The strings must not be changed from here on. execv finds the end
  // of the list by the null entry.
  std::vector<char*> argv;
  for (std::string& argument : arguments) argv.push_back(&argument[0]);
  argv.push_back(nullptr);
  pid_t child = fork();
  if (child < 0) return false;
  // execv returns only when it failed. The child then leaves with _exit, which neither runs the
  // parent's exit handlers nor flushes its copied stdio buffers; the parent sees status 127 and
  // returns false.
  if (child == 0) {
    execv(argv[0], argv.data());
    std::fprintf(stderr, "orvdemo: cannot run %s: %s\n", argv[0], std::strerror(errno));
    _exit(127);
  }
  int status = 0;
  if (waitpid(child, &status, 0) != child) return false;
  // WEXITSTATUS has a meaning only after a normal exit, so a child ended by a signal is caught by
  // the first test and counts as failed.
  return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

// Runs velhost's "save" of model to document, in the add-on's native type or
// as a legacy scene with the options the host's settings give (4.0); true
// when it wrote the document.
bool saveThroughHost(const std::string& model, const std::string& document, bool legacy) {
  // Each argument is a string of its own and no shell is involved, so paths with spaces need no
  // quoting. The first entry is also the program that runProgram starts.
  std::vector<std::string> arguments = {ORVDEMO_VELHOST, "save", "--addon", ORVDEMO_ADDON, "--model", model,
                                        "--type", legacy ? "2" : "1", "--out", document};
  if (legacy) arguments.push_back("--no-dialog");
  return runProgram(arguments);
}

// The application name and version the document was written by, from its
// "Application" processing instruction (name="..." version="...").
std::string applicationOf(COrvMgr* document) {
  // The application data element is just a foothold in the tree: the loop below climbs its parents
  // to the root, whose direct children are then searched.
  TandrelXML::XIXMLElement* root = document->getApplicationData("orvdemo");
  if (!root) return "(none)";
  while (TandrelXML::XIXMLElement* up = root->AsNode()->GetParent()) root = up;
  for (TandrelXML::XIXMLNode* node = root->GetFirstChild(); node; node = node->GetNext()) {
    TandrelXML::XIXMLPI* instruction = node->AsPI();
    if (!instruction || !instruction->GetTarget() || std::strcmp(instruction->GetTarget(), "Application") != 0)
      continue;
    std::string data = instruction->GetData() ? instruction->GetData() : "";
    const std::string head = "name=\"", middle = "\" version=\"";
    // The last separator is taken, so a name that itself contains quotes is not cut short. For
    // name="Ab" version="1.2" the split is at 8: the name is the 2 characters from 6, the version
    // the 23 - 8 - 11 - 1 = 3 characters from 19.
    std::string::size_type split = data.rfind(middle);
    // Data of another shape is returned whole. Empty data already fails the comparison with the
    // head, so back() is not reached on an empty string.
    if (data.compare(0, head.size(), head) != 0 || split == std::string::npos || data.back() != '"') return data;
    return data.substr(head.size(), split - head.size()) + ", version " +
           data.substr(split + middle.size(), data.size() - split - middle.size() - 1);
  }
  return "(none)";
}

// Serves outer contours and holes alike. Vertices print as indices into the point list of
// printDocument; u and v are shown only when the mapped flag is set.
void printContour(TOrvObjectMgr<COrvVertex>* vertices) {
  for (int v = 0; v < vertices->getNbObjects(); ++v) {
    const COrvVertex* vertex = vertices->getOrvObject(v);
    std::printf(" %d", vertex->point);
    if (vertex->flags & ORV_VERTEX_MAPPED) std::printf("(%g,%g)", vertex->u, vertex->v);
  }
}

void printDocument(COrvMgr* doc, const std::string& path) {
  int major = 0, minor = 0;
  doc->getFileVersion(&major, &minor);
  std::printf("\nDocument %s (file version %d.%d)\n", path.c_str(), major, minor);
  std::printf("  application: %s\n", applicationOf(doc).c_str());

  TOrvObjectMgr<COrvVector>* points = doc->getPoints();
  std::printf("  points: %d (centimetres)\n", points->getNbObjects());
  // With 30 points, those numbered 0 to 23 are listed and the line after the loop says "... 6
  // more".
  for (int i = 0; i < points->getNbObjects() && i < kListed; ++i) {
    const COrvVector* p = points->getOrvObject(i);
    std::printf("    %3d: (%g, %g, %g)\n", i, p->x, p->y, p->z);
  }
  if (points->getNbObjects() > kListed) std::printf("    ... %d more\n", points->getNbObjects() - kListed);

  TOrvObjectMgr<COrvPolygon>* polygons = doc->getPolygons();
  int holes = 0;
  // Holes are summed over the whole collection beforehand, because the listing below stops after
  // kListed polygons.
  for (int i = 0; i < polygons->getNbObjects(); ++i) holes += polygons->getOrvObject(i)->getHoles()->getNbObjects();
  std::printf("  polygons: %d with %d holes; materials: %d\n", polygons->getNbObjects(), holes,
              doc->getProperties()->getNbObjects());
  std::printf("    (point indices; (u,v) where a vertex has texture coordinates)\n");
  for (int i = 0; i < polygons->getNbObjects() && i < kListed; ++i) {
    COrvPolygon* polygon = polygons->getOrvObject(i);
    std::printf("    %3d: material %d:", i, polygon->getPropertyIndex());
    printContour(polygon->getVertices());
    for (int h = 0; h < polygon->getHoles()->getNbObjects(); ++h) {
      std::printf(" | hole:");
      printContour(polygon->getHoles()->getOrvObject(h)->getVertices());
    }
    std::printf("\n");
  }
  if (polygons->getNbObjects() > kListed) std::printf("    ... %d more\n", polygons->getNbObjects() - kListed);
}

// Turns a null text into an empty one, since neither std::string nor printf's %s may be given a
// null pointer.
std::string text(const char* value) { return value != nullptr ? value : ""; }

std::string colorText(const COrvColor* color) {
  if (color == nullptr) return "(none)";
  char buffer[32];
  std::snprintf(buffer, sizeof buffer, "(%d, %d, %d)", color->red, color->green, color->blue);
  return buffer;
}

// %g yields at most 13 characters a number, as in -1.23457e-308, so three of them with the
// punctuation take 45 and fit the buffer.
std::string vectorText(const COrvVector* v) {
  if (v == nullptr) return "(none)";
  char buffer[96];
  std::snprintf(buffer, sizeof buffer, "(%g, %g, %g)", v->x, v->y, v->z);
  return buffer;
}

void printMaterials(COrvMgr* doc) {
  TOrvObjectMgr<COrvProperty>* materials = doc->getProperties();
  std::printf("  materials: %d (diffuse and specular colours, texture)\n", materials->getNbObjects());
  for (int i = 0; i < materials->getNbObjects(); ++i) {
    COrvProperty* m = materials->getOrvObject(i);
    COrvColor diffuse, specular;
    // The two colours are printed only if their getter returned true; otherwise "(none)" stands in
    // their place.
    bool hasDiffuse = m->getDiffuse(&diffuse), hasSpecular = m->getSpecular(&specular);
    std::string url = text(m->getTextureURL());
    // The temporary strings behind these c_str() calls live until the end of the whole printf
    // statement, so the pointers stay valid while it runs. Without a URL the word "texture" is
    // dropped as well.
    std::printf("    %3d: \"%s\" diffuse %s specular %s%s%s\n", i, text(m->getName()).c_str(),
                hasDiffuse ? colorText(&diffuse).c_str() : "(none)", hasSpecular ? colorText(&specular).c_str() : "(none)",
                url.empty() ? "" : " texture ", url.c_str());
  }
}

void printLights(COrvMgr* doc) {
  static const char* kinds[] = {"point", "spot", "parallel"};
  TOrvObjectMgr<COrvLight>* lights = doc->getLights();
  std::printf("  lights: %d (centimetres)\n", lights->getNbObjects());
  for (int i = 0; i < lights->getNbObjects(); ++i) {
    COrvLight* l = lights->getOrvObject(i);
    // The type is an index into kinds, so it is checked against 0 to 2 first; a value such as 3
    // prints as "other".
    int type = l->getType();
    std::printf("    %3d: \"%s\" %s colour %s at %s towards %s\n", i, text(l->getName()).c_str(),
                type >= 0 && type <= 2 ? kinds[type] : "other", colorText(l->getColor()).c_str(),
                vectorText(l->getPosition()).c_str(), vectorText(l->getTarget()).c_str());
  }
}

void printHeliodons(COrvMgr* doc) {
  TOrvObjectMgr<COrvHeliodon>* heliodons = doc->getHeliodons();
  std::printf("  heliodons: %d\n", heliodons->getNbObjects());
  for (int i = 0; i < heliodons->getNbObjects(); ++i) {
    COrvHeliodon* h = heliodons->getOrvObject(i);
    const COrvPlace* place = h->getPlace();
    const COrvTime* time = h->getTime();
    // The date is printed month first and padded to two digits: 21 June, five past nine, reads
    // "06/21 09:05".
    std::printf("    %3d: \"%s\" latitude %d longitude %d time zone %d%s, %02d/%02d %02d:%02d, north %g\n", i,
                text(h->getName()).c_str(), place->getLatitude(), place->getLongitude(), place->getTimeZone(),
                place->getDaylight() ? " (daylight saving)" : "", time->getMonth(), time->getDay(), time->getHour(),
                time->getMinute(), h->getNorthAngle());
  }
}

void printCameras(COrvMgr* doc) {
  TOrvObjectMgr<COrvCamera>* cameras = doc->getCameras();
  std::printf("  cameras: %d (centimetres)\n", cameras->getNbObjects());
  for (int i = 0; i < cameras->getNbObjects(); ++i) {
    COrvCamera* c = cameras->getOrvObject(i);
    std::printf("    %3d: \"%s\"%s at %s towards %s, focal %g\n", i, text(c->getName()).c_str(),
                c->isCurrent() ? " (current)" : "", vectorText(c->getPosition()).c_str(),
                vectorText(c->getTarget()).c_str(), c->getFocal());
  }
  TOrvObjectMgr<COrvViewObject>* objects = doc->getViewObjects();
  std::printf("  view objects: %d\n", objects->getNbObjects());
  for (int i = 0; i < objects->getNbObjects(); ++i) {
    COrvViewObject* o = objects->getOrvObject(i);
    std::printf("    %3d: \"%s\" centre %s radius %g\n", i, text(o->getName()).c_str(), vectorText(o->getCenter()).c_str(),
                o->getRadius());
  }
}

} // namespace

// Exit status 0 means saved, read back and drawn (or help shown), 1 that one of these steps
// failed, 2 that there were too many names. Saving comes first because the later steps work on the
// file it writes.
int main(int argc, char** argv) {
  std::vector<std::string> names;
  bool legacy = false;
  for (int i = 1; i < argc; ++i) {
    if (std::strcmp(argv[i], "--legacy") == 0) legacy = true;
    else names.push_back(argv[i]);
  }
  // Help is looked for in the first name only. As --legacy is taken out beforehand, "--legacy
  // --help" still prints the usage.
  if (names.size() > 2 || (!names.empty() && (names[0] == "-h" || names[0] == "--help"))) {
    std::printf("usage: orvdemo [--legacy] [MODEL.json [OUTPUT]]\n"
                "Saves the host model (default: the sample house) through velhost and the add-on as a native\n"
                "document (with --legacy: a 4.0 options file with its geometry database), reads it back\n"
                "through the library and prints its points, polygons, materials, lights, heliodons, cameras\n"
                "and view objects, and draws it into a PNG picture beside it.\n");
    return names.size() > 2 ? 2 : 0;
  }
  std::string model = !names.empty() ? names[0] : ORVDEMO_SAMPLE;
  // Without an OUTPUT the document is named after the model: "models/house.json" becomes
  // "house.orv" in the output folder, or "house.opt" with --legacy.
  std::string document = names.size() > 1 ? names[1]
                                           : std::string(ORVDEMO_OUTPUT_DIR) + "/" + baseName(model) +
                                                 (legacy ? ".opt" : ".orv");
  if (!saveThroughHost(model, document, legacy)) {
    std::fprintf(stderr, "orvdemo: the save did not write %s\n", document.c_str());
    return 1;
  }

  PrintingFeedback feedback;
  COrvMgr* doc = COrvMgr::createDocument(&feedback);
  if (!doc) return 1;
  // Starting from failure lets a file that did not open take the same error path as one that
  // read() rejects; 0 is the success value. The inner block closes the file as soon as reading is
  // over.
  int result = 1;
  {
    ReadStream stream(document);
    if (stream.ok()) result = doc->read(&stream);
  }
  if (result != 0) {
    std::fprintf(stderr, "orvdemo: the library could not read %s\n", document.c_str());
    doc->release();
    return 1;
  }
  printDocument(doc, document);
  printMaterials(doc);
  printLights(doc);
  printHeliodons(doc);
  printCameras(doc);
  doc->release();

  // And a look at it: the document drawn from its camera.
  std::string::size_type dot = document.find_last_of('.');
  // Replaces the extension, but only if the last dot belongs to the file name. "out/house.orv"
  // gives "out/house.png"; in "out.d/house" a slash follows the dot, so the result is
  // "out.d/house.png".
  std::string picture = (dot == std::string::npos || document.find('/', dot) != std::string::npos
                             ? document
                             : document.substr(0, dot)) +
                        ".png";
  std::printf("\n");
  if (!runProgram({ORVDEMO_ORVTOOL, "render", document, picture, "--size", "1024x768"})) {
    std::fprintf(stderr, "orvdemo: the document could not be drawn\n");
    return 1;
  }
  std::printf("The picture of the document is %s\n", picture.c_str());
  return 0;
}
