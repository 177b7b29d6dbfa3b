// Large documents side by side with the best parsers and writers, as one
// table: a mesh of N points and N four-vertex polygons written and read by the
// library (document model and external storage) and by peers from Debian's
// packages on the same file or the same mesh as OBJ:
//   pugixml + fast_float   the same document into flat arrays
//   tinyobjloader, Open Asset Import Library   the same mesh as OBJ
//   std::to_chars OBJ writer   the same mesh written from flat arrays
//   pugixml, libxml2       the XML benchmark's document as a tree
//   strtod, std::from_chars, fast_float   the coordinates of a points block
//   memcpy                 the document's bytes read from the file and copied:
//                          the ceiling of any reader
// and velhost saving a host model of as many quads through the add-on, with
// the share of the run that is the host stand-in's own (loading the model
// and the add-on: `velhost types`).
// Every case runs in a process of its own (this program started again with
// the case's name), so that its peak resident memory (getrusage) is its own;
// each is run several rounds and the median time is given. Ratios are peer
// time / our time: above 1 we are faster.
//
//   bench_peers [count [rounds [dir]]]     the table (defaults 1000000 3 /tmp)
//   bench_peers --case NAME count dir      one case; prints its seconds
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <charconv>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include <libxml/parser.h>
#include <assimp/Importer.hpp>
#include <assimp/scene.h>
#include <fast_float/fast_float.h>
#include <pugixml.hpp>
#include <tiny_obj_loader.h>

#include "BenchHostModel.h"
#include "BenchProcess.h"
#include "COrvR.h"
#include "CNumberReader.h"
#include "CXMLTreeReader.h"
#include "XmlBenchDocument.h"

using namespace TdOrv;

namespace {

// ---- The mesh: the same values for every writer --------------------------

COrvVector meshPoint(int i) { return {i * 0.5, (i % 1000) * 1.25, i * 0.001}; }
// Polygon i takes points i to i + 3 and wraps at the end, so each index stays below count: with
// 1000 points, polygon 998 has the corners 998, 999, 0 and 1.
int meshVertex(int polygon, int corner, int count) { return (polygon + corner) % count; }

// The count is part of the name, so the scaling runs at other sizes do not overwrite the main
// files. The read cases open what the write case of the same count and folder left there.
std::string orvPath(const std::string& dir, int count) { return dir + "/peers_" + std::to_string(count) + ".orv"; }
std::string objPath(const std::string& dir, int count) { return dir + "/peers_" + std::to_string(count) + ".obj"; }

// Closes its file when destroyed. release() deletes the object, so it suits only an instance made
// with new; the cases here keep theirs on the stack and let the scope end close the file.
class FileStream : public COrvStream {
public:
  FileStream(const char* path, const char* mode) : mFile(std::fopen(path, mode)) {}
  ~FileStream() override {
    if (mFile) std::fclose(mFile);
  }
  // Has to be asked before the stream is used, because the other methods hand mFile to stdio
  // without a test.
  bool ok() const { return mFile != nullptr; }
  bool getName(char*, int) override { return false; }
  COrvStream* openSecondary(const char*, int) override { return nullptr; }
  void release() override { delete this; }
  void setFileType(int, int) override {}
  // A short count, or 0, tells the reader that the file has ended.
  int read(void* buffer, int size) override {
    return static_cast<int>(std::fread(buffer, 1, static_cast<size_t>(size), mFile));
  }
  void write(const void* data, int size) override { std::fwrite(data, 1, static_cast<size_t>(size), mFile); }
  int getPosition() override { return static_cast<int>(std::ftell(mFile)); }
  void setPosition(int position) override { std::fseek(mFile, position, SEEK_SET); }

private:
  FILE* mFile;
};

// Flat arrays: what the peers read into.
struct FlatMesh {
  std::vector<double> xyz;
  // There is no closing entry: a polygon's vertices end where the next polygon's begin, or at the
  // end of `vertices` for the last one.
  std::vector<int> firstVertex;  // per polygon, into `vertices`
  std::vector<int> vertices;
  std::vector<int> materials;
  size_t points() const { return xyz.size() / 3; }
  size_t polygons() const { return firstVertex.size(); }
};

// An external storage keeping the geometry in flat arrays.
class FlatStorage : public COrvExtStorage {
public:
  // The count serves only to reserve room. If it is zero or negative the arrays simply grow as
  // values arrive.
  void beginPoints(COrvMgr*, int count) override {
    if (count > 0) mesh.xyz.reserve(3 * static_cast<size_t>(count));
  }
  // The index is ignored; points are stored in the order in which they arrive.
  bool putPoint(COrvMgr*, const COrvVector* p, int) override {
    mesh.xyz.insert(mesh.xyz.end(), {p->x, p->y, p->z});
    return true;
  }
  void beginPolygons(COrvMgr*, int count) override {
    if (count > 0) {
      mesh.firstVertex.reserve(static_cast<size_t>(count));
      mesh.materials.reserve(static_cast<size_t>(count));
      // Four per polygon fits the quads of this mesh; polygons with more vertices only make the
      // array grow.
      mesh.vertices.reserve(4 * static_cast<size_t>(count));
    }
  }
  bool putPolygon(COrvMgr*, COrvPolygon* p, int) override {
    // The start is taken before the vertices are added. For the third quad of the mesh it is 8.
    mesh.firstVertex.push_back(static_cast<int>(mesh.vertices.size()));
    mesh.materials.push_back(p->getPropertyIndex());
    TOrvObjectMgr<COrvVertex>* list = p->getVertices();
    int n = list->getNbObjects();
    // The point indexes are copied out one by one, so nothing of the polygon object is kept after
    // the call.
    for (int v = 0; v < n; ++v) mesh.vertices.push_back(list->getOrvObject(v)->point);
    return true;
  }
  // The storage is only filled here, by a read, and serves nothing back: it reports no points and
  // no polygons.
  int getPointCount(COrvMgr*) override { return 0; }
  bool getPoint(COrvMgr*, COrvVector*, int) override { return false; }
  int getPolygonCount(COrvMgr*) override { return 0; }
  bool getPolygon(COrvMgr*, COrvPolygon*, int) override { return false; }
  FlatMesh mesh;
};

// Declared ahead of its definition among the driver's functions because readMemcpy needs it.
long fileSize(const std::string& path);

double seconds(std::chrono::steady_clock::time_point start) {
  return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

// ---- The cases -------------------------------------------------------------
// Each returns the seconds of the measured part, or a negative number when it
// failed (or its result does not hold the mesh).

double writeOurs(int count, const std::string& dir) {
  // The document is built before the clock starts, so only its writing is measured.
  COrvMgr* doc = COrvMgr::createDocument(nullptr, nullptr);
  doc->getProperties()->newOrvObject(-1);
  TOrvObjectMgr<COrvVector>* points = doc->getPoints();
  TOrvObjectMgr<COrvPolygon>* polygons = doc->getPolygons();
  for (int i = 0; i < count; ++i) *points->newOrvObject(-1) = meshPoint(i);
  for (int i = 0; i < count; ++i) {
    TOrvObjectMgr<COrvVertex>* vertices = polygons->newOrvObject(-1)->getVertices();
    for (int v = 0; v < 4; ++v) vertices->newOrvObject(-1)->point = meshVertex(i, v, count);
  }
  auto start = std::chrono::steady_clock::now();
  int result;
  {
    // The inner block destroys the stream, and so closes the file, before the clock is read. What
    // stdio still holds in its buffer is thus flushed within the measured time.
    FileStream stream(orvPath(dir, count).c_str(), "wb");
    // A file that cannot be opened becomes a nonzero result, which ends as -1 like a failed write.
    result = stream.ok() ? doc->write(&stream) : 1;
  }
  double elapsed = seconds(start);
  doc->release();
  return result == 0 ? elapsed : -1;
}

// The OBJ of the same mesh, from flat arrays, with std::to_chars and one
// large buffer: the fastest plain writer of such text.
double writeObj(int count, const std::string& dir) {
  // Both arrays are filled before the clock starts, as writeOurs fills its document, so both
  // writers are timed from data that is ready in memory.
  std::vector<double> xyz(3 * static_cast<size_t>(count));
  std::vector<int> vertices(4 * static_cast<size_t>(count));
  for (int i = 0; i < count; ++i) {
    COrvVector p = meshPoint(i);
    xyz[3 * i] = p.x, xyz[3 * i + 1] = p.y, xyz[3 * i + 2] = p.z;
    for (int v = 0; v < 4; ++v) vertices[4 * static_cast<size_t>(i) + v] = meshVertex(i, v, count);
  }
  auto start = std::chrono::steady_clock::now();
  FILE* file = std::fopen(objPath(dir, count).c_str(), "wb");
  if (!file) return -1;
  std::vector<char> buffer(1 << 16);
  size_t used = 0;
  // Makes sure that n bytes are free, writing the buffer out and starting again at its front if
  // not. With 65,500 of the 65,536 bytes used, a request for 128 flushes first.
  auto room = [&](size_t n) {
    if (used + n > buffer.size()) {
      std::fwrite(buffer.data(), 1, used, file);
      used = 0;
    }
  };
  for (int i = 0; i < count; ++i) {
    // A shortest-form double takes at most 24 characters, so a point line needs no more than 1 + 3
    // x 25 + 1 = 77. That is why the result of to_chars is used without a look at its error code.
    room(128);
    char* at = buffer.data() + used;
    char* end = buffer.data() + buffer.size();
    *at++ = 'v';
    for (int c = 0; c < 3; ++c) {
      *at++ = ' ';
      at = std::to_chars(at, end, xyz[3 * static_cast<size_t>(i) + c]).ptr;
    }
    *at++ = '\n';
    // Takes over the end of the finished line, from which the next call of room() counts.
    used = static_cast<size_t>(at - buffer.data());
  }
  for (int i = 0; i < count; ++i) {
    // A face line has four indexes of at most ten digits, each after a blank: 1 + 4 x 11 + 1 = 46
    // characters at most.
    room(64);
    char* at = buffer.data() + used;
    char* end = buffer.data() + buffer.size();
    *at++ = 'f';
    for (int v = 0; v < 4; ++v) {
      *at++ = ' ';
      // OBJ counts vertices from 1, the mesh from 0.
      at = std::to_chars(at, end, vertices[4 * static_cast<size_t>(i) + v] + 1).ptr;
    }
    *at++ = '\n';
    used = static_cast<size_t>(at - buffer.data());
  }
  // Writes the last part, which no further call of room() would flush.
  std::fwrite(buffer.data(), 1, used, file);
  // Closing flushes stdio's own buffer, so it belongs to the measured time, and its result tells
  // whether that last write succeeded.
  bool ok = std::fclose(file) == 0;
  return ok ? seconds(start) : -1;
}

double readOurs(int count, const std::string& dir) {
  // Creating the document and opening and closing the file are inside the measured time; checking
  // the counts and releasing the document are not.
  auto start = std::chrono::steady_clock::now();
  COrvMgr* doc = COrvMgr::createDocument(nullptr, nullptr);
  int result;
  {
    FileStream stream(orvPath(dir, count).c_str(), "rb");
    result = stream.ok() ? doc->read(&stream) : 1;
  }
  double elapsed = seconds(start);
  // A read that reports success but holds another number of points or polygons counts as failed,
  // so a partial read cannot show up as a fast one.
  bool whole = result == 0 && doc->getPoints()->getNbObjects() == count && doc->getPolygons()->getNbObjects() == count;
  doc->release();
  return whole ? elapsed : -1;
}

double readOursStorage(int count, const std::string& dir) {
  auto start = std::chrono::steady_clock::now();
  // Declared before the document that is given its address, and still alive when that document is
  // released below.
  FlatStorage storage;
  COrvMgr* doc = COrvMgr::createDocument(nullptr, &storage);
  int result;
  {
    FileStream stream(orvPath(dir, count).c_str(), "rb");
    result = stream.ok() ? doc->read(&stream) : 1;
  }
  double elapsed = seconds(start);
  doc->release();
  // The counts are taken from the storage's arrays, since that is where putPoint and putPolygon
  // put the geometry.
  bool whole = result == 0 && storage.mesh.points() == static_cast<size_t>(count) &&
               storage.mesh.polygons() == static_cast<size_t>(count);
  return whole ? elapsed : -1;
}

// The data-block syntax parsed with fast_float: counts, then the values.
struct BlockScanner {
  // The next character to read; `end` is one past the last, and the scanner does not look beyond
  // it.
  const char* at;
  const char* end;
  void blanks() {
    while (at < end && (*at == ' ' || *at == '\n' || *at == '\t' || *at == '\r')) ++at;
  }
  // from_chars does not skip leading blanks, so they are stepped over first. On failure `at` stays
  // at the text that could not be read.
  bool number(double& out) {
    blanks();
    auto r = fast_float::from_chars(at, end, out);
    if (r.ec != std::errc()) return false;
    at = r.ptr;
    return true;
  }
  bool integer(int& out) {
    blanks();
    auto r = std::from_chars(at, end, out);
    if (r.ec != std::errc()) return false;
    at = r.ptr;
    return true;
  }
  // Only looks at the next character and leaves `at` on it, so the caller can test for an optional
  // letter and steps over it itself. Gives -1 at the end of the text.
  int letter() {
    blanks();
    return at < end ? *at : -1;
  }
};

// Reads the number of points and then three values for each: "2 0 0 0 1 0 0" gives two points in
// six doubles. Text that ends early fails; text after the last value is ignored.
bool scanPoints(const char* text, size_t size, FlatMesh& mesh) {
  BlockScanner s{text, text + size};
  int count;
  if (!s.integer(count) || count < 0) return false;
  mesh.xyz.resize(3 * static_cast<size_t>(count));
  for (double& value : mesh.xyz)
    if (!s.number(value)) return false;
  return true;
}

// A polygon is a letter, a material, for 'h' a number of contours, and then for each contour its
// vertex count and vertices. "p 0 4 7 8 9 10" adds material 0 and the points 7, 8, 9 and 10.
bool scanPolygons(const char* text, size_t size, FlatMesh& mesh) {
  BlockScanner s{text, text + size};
  int count;
  if (!s.integer(count) || count < 0) return false;
  mesh.firstVertex.reserve(static_cast<size_t>(count));
  mesh.materials.reserve(static_cast<size_t>(count));
  mesh.vertices.reserve(4 * static_cast<size_t>(count));
  for (int i = 0; i < count; ++i) {
    int kind = s.letter();
    if (kind != 'p' && kind != 'o' && kind != 'h') return false;
    ++s.at;
    // 'p' and 'o' carry no contour count and have exactly one contour; only 'h' replaces the 1.
    int material, contours = 1;
    if (!s.integer(material) || (kind == 'h' && !s.integer(contours))) return false;
    // Noted once per polygon, before its contours. The vertices of all contours of an 'h' follow
    // each other without a mark between them.
    mesh.firstVertex.push_back(static_cast<int>(mesh.vertices.size()));
    mesh.materials.push_back(material);
    for (int c = 0; c < contours; ++c) {
      int n;
      if (!s.integer(n)) return false;
      for (int v = 0; v < n; ++v) {
        // Both letters are optional and come in this order. The two numbers after 'M' are read
        // only to get past them: "IM 0.5 0.25 12" stores just the point 12.
        if (s.letter() == 'I') ++s.at;
        if (s.letter() == 'M') {
          ++s.at;
          double u, w;
          if (!s.number(u) || !s.number(w)) return false;
        }
        int point;
        if (!s.integer(point)) return false;
        mesh.vertices.push_back(point);
      }
    }
  }
  return true;
}

double readPugiFastFloat(int count, const std::string& dir) {
  auto start = std::chrono::steady_clock::now();
  // The tree owns the text that p and q point to below, so it has to live until both blocks are
  // scanned.
  pugi::xml_document tree;
  if (!tree.load_file(orvPath(dir, count).c_str())) return -1;
  pugi::xml_node file = tree.child("Orv.File");
  // pugixml answers a missing element with an empty node whose value is an empty string. The scan
  // then finds no count and the case returns -1, so no separate test is needed here.
  pugi::xml_node points = file.child("Points").first_child();
  pugi::xml_node polygons = file.child("Polygons").first_child();
  FlatMesh mesh;
  const char* p = points.value();
  const char* q = polygons.value();
  // The strlen calls go over both blocks once more, within the measured time.
  if (!scanPoints(p, std::strlen(p), mesh) || !scanPolygons(q, std::strlen(q), mesh)) return -1;
  double elapsed = seconds(start);
  return mesh.points() == static_cast<size_t>(count) && mesh.polygons() == static_cast<size_t>(count) ? elapsed : -1;
}

// The ceiling: the document's bytes read from the file in one piece and
// copied once more, as a parser's buffer would take them.
double readMemcpy(int count, const std::string& dir) {
  // Found before the clock starts, so that opening the file to measure it is not timed. A missing
  // or empty file ends the case here, which also keeps got - 1 below from going under zero.
  long size = fileSize(orvPath(dir, count));
  if (size <= 0) return -1;
  auto start = std::chrono::steady_clock::now();
  FILE* file = std::fopen(orvPath(dir, count).c_str(), "rb");
  if (!file) return -1;
  std::unique_ptr<char[]> bytes(new char[static_cast<size_t>(size)]), copy(new char[static_cast<size_t>(size)]);
  size_t got = std::fread(bytes.get(), 1, static_cast<size_t>(size), file);
  std::fclose(file);
  std::memcpy(copy.get(), bytes.get(), got);
  double elapsed = seconds(start);
  // Looking at the last copied byte makes the result depend on the copy, so the memcpy is not left
  // without a use. The size is compared first, so the index is valid.
  return got == static_cast<size_t>(size) && copy[got - 1] == '\n' ? elapsed : -1;
}

double readTinyObj(int count, const std::string& dir) {
  auto start = std::chrono::steady_clock::now();
  tinyobj::ObjReaderConfig config;
  // Otherwise each quad would be split into two triangles and the face count below would be twice
  // the expected one.
  config.triangulate = false;
  tinyobj::ObjReader reader;
  if (!reader.ParseFromFile(objPath(dir, count), config)) return -1;
  // The clock stops before the faces are counted, so the check costs the peer nothing.
  double elapsed = seconds(start);
  size_t faces = 0;
  for (const auto& shape : reader.GetShapes()) faces += shape.mesh.num_face_vertices.size();
  return reader.GetAttrib().vertices.size() == 3 * static_cast<size_t>(count) && faces == static_cast<size_t>(count)
             ? elapsed
             : -1;
}

double readAssimp(int count, const std::string& dir) {
  auto start = std::chrono::steady_clock::now();
  Assimp::Importer importer;
  // With flags of 0 no post-processing steps are asked for, so quads are not triangulated. The
  // importer owns the scene and frees it when the function ends, after the time was taken.
  const aiScene* scene = importer.ReadFile(objPath(dir, count), 0);
  double elapsed = seconds(start);
  if (!scene) return -1;
  // The faces may be spread over several meshes, so they are added up.
  size_t faces = 0;
  for (unsigned m = 0; m < scene->mNumMeshes; ++m) faces += scene->mMeshes[m]->mNumFaces;
  return faces == static_cast<size_t>(count) ? elapsed : -1;
}

// The XML benchmark's document, parsed in memory a few times; the best time.
class MemoryReadStream : public TandrelXML::CXMLReadStream {
public:
  // Keeps a reference only; the text must outlive the stream.
  explicit MemoryReadStream(const std::string& text) : mText(text) {}
  int Read(void* buffer, int length) override {
    size_t n = std::min(mText.size() - mPos, static_cast<size_t>(length));
    std::memcpy(buffer, mText.data() + mPos, n);
    mPos += n;
    return static_cast<int>(n);
  }

private:
  const std::string& mText;
  size_t mPos = 0;
};

// Reads each data block to its end and drops it, so that xmlOurs measures the tree and not the
// parsing of numbers. A read shorter than the buffer ends the loop: 2,500 bytes come as 1024, 1024
// and 452. A block of exactly 1024 bytes takes a second read that returns 0.
class SkipBlocks : public TandrelXML::IXMLCDataReader {
public:
  bool ReadCData(TandrelXML::XIXMLElement*, TandrelXML::CXMLReadStream* stream) override {
    char buffer[1024];
    while (stream->Read(buffer, sizeof buffer) == static_cast<int>(sizeof buffer)) {
    }
    return true;
  }
};

// Gives the shortest round, or -1 as soon as one round fails. What `run` creates is also destroyed
// inside it, so the three XML cases all include freeing their tree.
double bestOf(int rounds, const std::function<bool()>& run) {
  double best = -1;
  for (int r = 0; r < rounds; ++r) {
    auto start = std::chrono::steady_clock::now();
    if (!run()) return -1;
    double s = seconds(start);
    if (best < 0 || s < best) best = s;
  }
  return best;
}

double xmlOurs(int, const std::string&) {
  // Fetched before bestOf starts its clock, so preparing the text is not part of a round. The
  // count and folder are there only to match the signature in Case.
  const std::string& doc = XmlBenchDocument();
  SkipBlocks blocks;
  return bestOf(10, [&] {
    TandrelXML::CXMLTreeReader reader(&blocks);
    MemoryReadStream stream(doc);
    std::unique_ptr<TandrelXML::XCXMLTree> tree(reader.Read(&stream));
    return tree->GetRoot()->GetFirstElement() != nullptr;
  });
}

double xmlPugi(int, const std::string&) {
  const std::string& doc = XmlBenchDocument();
  return bestOf(10, [&] {
    pugi::xml_document tree;
    // load_buffer parses a copy of its own and leaves the text as it is, so all ten rounds read
    // the same document.
    return static_cast<bool>(tree.load_buffer(doc.data(), doc.size()));
  });
}

double xmlLibxml2(int, const std::string&) {
  const std::string& doc = XmlBenchDocument();
  return bestOf(10, [&] {
    // XML_PARSE_HUGE lifts libxml2's built-in size limits, which a large document could otherwise
    // hit; XML_PARSE_NONET forbids network access.
    xmlDocPtr tree = xmlReadMemory(doc.data(), static_cast<int>(doc.size()), "bench.xml", nullptr,
                                   XML_PARSE_NONET | XML_PARSE_HUGE);
    bool ok = tree && xmlDocGetRootElement(tree);
    // Unlike the other two parsers' trees, this one is not freed by a destructor, so it is done by
    // hand before the round ends.
    xmlFreeDoc(tree);
    return ok;
  });
}

// The coordinates of the points block, read by the library's number reader
// and by strtod; also counts the values that are not strtod's (the nearest).
class TextStream : public COrvStream {
public:
  // Made anew for each round, since the reading position starts at 0 only in a new stream. The
  // text is referenced, not copied.
  explicit TextStream(const std::string& text) : mText(text) {}
  bool getName(char*, int) override { return false; }
  COrvStream* openSecondary(const char*, int) override { return nullptr; }
  void release() override {}
  void setFileType(int, int) override {}
  int read(void* buffer, int size) override {
    size_t n = std::min(mText.size() - mPos, static_cast<size_t>(size));
    std::memcpy(buffer, mText.data() + mPos, n);
    mPos += n;
    return static_cast<int>(n);
  }
  void write(const void*, int) override {}
  int getPosition() override { return static_cast<int>(mPos); }
  void setPosition(int position) override { mPos = static_cast<size_t>(position); }

private:
  const std::string& mText;
  size_t mPos = 0;
};

// Coordinates with six decimals, as documents hold them.
const std::string& numberText(int count) {
  // Built by the first call; later calls return the same text whatever count they pass. This holds
  // because each case runs in its own process and uses one count.
  static std::string text;
  if (text.empty()) {
    char line[96];
    for (int i = 0; i < count; ++i) {
      std::snprintf(line, sizeof line, "%.6f %.6f %.6f\n", i * 0.37 - 1234.5, i * 1e-3 + 0.1, -i * 7.0 / 3.0);
      text += line;
    }
  }
  return text;
}

// The second number that a case prints, which the driver receives as Measure::extra. numbersOurs
// counts its mismatches in it, runVelhost puts the peak memory of velhost there in kilobytes, and
// the other cases leave it at 0.
long gNotNearest = 0;

double numbersOurs(int count, const std::string&) {
  const std::string& text = numberText(count / 4);
  // Each line holds three values, so a count of 1,000,000 means 250,000 lines and 750,000 values.
  // The driver's summary uses the same formula for its total.
  std::vector<double> values(3 * static_cast<size_t>(count / 4));
  double best = bestOf(3, [&] {
    // Each round starts with a new stream and a new reader, at the front of the text.
    TextStream stream(text);
    CNumberReader reader(nullptr, &stream);
    for (double& v : values) v = reader.readDouble(nullptr);
    return true;
  });
  // The comparison runs after the timing, over the values of the last round. strtod leaves `end`
  // behind the value just read, which is where the next one starts; a difference in the last bit
  // already counts.
  const char* at = text.c_str();
  for (double v : values) {
    char* end;
    if (std::strtod(at, &end) != v) ++gNotNearest;
    at = end;
  }
  return best;
}

double numbersStrtod(int count, const std::string&) {
  const std::string& text = numberText(count / 4);
  std::vector<double> values(3 * static_cast<size_t>(count / 4));
  return bestOf(3, [&] {
    // strtod skips leading blanks itself and relies on the terminating zero, so no search for the
    // next value is needed here.
    const char* at = text.c_str();
    for (double& v : values) {
      char* end;
      v = std::strtod(at, &end);
      at = end;
    }
    return true;
  });
}

// The same text through std::from_chars and fast_float, each value at its
// blanks; both give the nearest double.
template <class Parse>
double numbersWith(int count, Parse parse) {
  const std::string& text = numberText(count / 4);
  std::vector<double> values(3 * static_cast<size_t>(count / 4));
  // A value that cannot be parsed makes the round false, and the case then reports -1 instead of a
  // time.
  return bestOf(3, [&] {
    const char* at = text.data();
    const char* end = at + text.size();
    for (double& v : values) {
      while (at < end && (*at == ' ' || *at == '\n')) ++at;
      // `parse` returns the place after the value, or null when it failed. The blanks are skipped
      // above because neither parser used here does so itself.
      at = parse(at, end, v);
      if (!at) return false;
    }
    return true;
  });
}

double numbersFromChars(int count, const std::string&) {
  // Turns the result of from_chars into the single pointer that numbersWith expects.
  return numbersWith(count, [](const char* at, const char* end, double& v) -> const char* {
    auto r = std::from_chars(at, end, v);
    return r.ec == std::errc() ? r.ptr : nullptr;
  });
}

double numbersFastFloat(int count, const std::string&) {
  return numbersWith(count, [](const char* at, const char* end, double& v) -> const char* {
    auto r = fast_float::from_chars(at, end, v);
    return r.ec == std::errc() ? r.ptr : nullptr;
  });
}

// velhost with the add-on on the host model of `count` quads (written by the
// driver): loading only (`types`) and the whole save. Reports the child's
// peak resident kilobytes besides the seconds.
std::string hostModelPath(const std::string& dir, int count) {
  // The count here must be that of the model actually written, which the driver rounds up to whole
  // bodies.
  return dir + "/peers_" + std::to_string(count) + ".json";
}

double runVelhost(std::vector<std::string> arguments) {
  BenchProcess::Run run = BenchProcess::run(std::move(arguments));
  // Goes back from megabytes to kilobytes, as the driver divides by 1024 again: 512.5 MB travels
  // as 524,800.
  gNotNearest = static_cast<long>(run.peakMb * 1024.0);
  return run.ok ? run.seconds : -1;
}

// Does the loading without a save, so that the driver can subtract its time from that of
// velhostSave.
double velhostLoad(int count, const std::string& dir) {
  return runVelhost({VELHOST_PATH, "types", "--addon", ADDON_PATH, "--model", hostModelPath(dir, count)});
}

double velhostSave(int count, const std::string& dir) {
  // The driver removes this output once the measuring is over.
  return runVelhost({VELHOST_PATH, "save", "--addon", ADDON_PATH, "--model", hostModelPath(dir, count), "--type",
                     "1", "--out", dir + "/peers_" + std::to_string(count) + "_velhost.orv"});
}

// Nothing: the resident memory of the program itself.
double baseline(int, const std::string&) { return 0.0; }

// One entry for each name that may follow --case. `run` gets the count and the folder and returns
// seconds, negative on failure.
struct Case {
  const char* name;
  double (*run)(int, const std::string&);
};

// The names have to match those the driver passes as text. With an unknown name the child exits
// with 2, and the measure stays at -1.
const Case kCases[] = {
    {"write-ours", writeOurs},         {"write-obj", writeObj},       {"read-ours", readOurs},
    {"read-ours-storage", readOursStorage}, {"read-pugixml-fastfloat", readPugiFastFloat},
    {"read-tinyobjloader", readTinyObj}, {"read-assimp", readAssimp},  {"xml-ours", xmlOurs},
    {"xml-pugixml", xmlPugi},          {"numbers-ours", numbersOurs}, {"numbers-strtod", numbersStrtod},
    {"read-memcpy", readMemcpy},       {"xml-libxml2", xmlLibxml2},   {"numbers-fromchars", numbersFromChars},
    {"numbers-fastfloat", numbersFastFloat}, {"velhost-load", velhostLoad}, {"velhost-save", velhostSave},
    {"baseline", baseline},
};

// ---- The driver -------------------------------------------------------------

struct Measure {
  // Stays negative until a child has ended well and its output was read, so a default Measure
  // means failure.
  double seconds = -1;
  double peakMB = 0;
  long extra = 0;  // what the case reports besides its time
};

// Starts this program again for a single case, with its standard output going into a pipe. It
// reads the output to its end, waits for the child and takes the peak memory from the usage that
// wait4 returns for that child.
Measure runChild(const char* self, const std::string& name, int count, const std::string& dir) {
  int fds[2];
  Measure m;
  if (pipe(fds) != 0) return m;
  pid_t pid = fork();
  if (pid == 0) {
    // From here on the printf of the case writes into the pipe, also after the exec, which keeps
    // open descriptors.
    dup2(fds[1], STDOUT_FILENO);
    close(fds[0]);
    std::string countText = std::to_string(count);
    execl(self, self, "--case", name.c_str(), countText.c_str(), dir.c_str(), static_cast<char*>(nullptr));
    // Reached only if execl failed. _exit leaves the stdio buffers copied from the parent
    // unflushed, which exit would write a second time, and the nonzero code makes the parent
    // report a failure.
    _exit(127);
  }
  // The parent has to give up its own write end, or the read loop would never see the end of the
  // pipe. Reading comes before waiting, so a child cannot block on a full pipe while the parent
  // waits for it.
  close(fds[1]);
  std::string out;
  char buffer[256];
  ssize_t n;
  while ((n = ::read(fds[0], buffer, sizeof buffer)) > 0) out.append(buffer, static_cast<size_t>(n));
  close(fds[0]);
  int status = 0;
  struct rusage usage {};
  wait4(pid, &status, 0, &usage);
  // Reads the line that main prints for --case, such as "0.123456 42". After a signal or a nonzero
  // exit the output is ignored and the seconds stay at -1.
  if (WIFEXITED(status) && WEXITSTATUS(status) == 0) std::sscanf(out.c_str(), "%lf %ld", &m.seconds, &m.extra);
  // Linux gives ru_maxrss in kilobytes.
  m.peakMB = usage.ru_maxrss / 1024.0;
  return m;
}

// Sorts the rounds by time and returns the middle one whole, so memory and extra belong to the
// same run as the time. With an even number it is the later of the two middle ones: index 2 of 4.
// The first failed round is returned at once.
Measure median(const char* self, const std::string& name, int count, const std::string& dir, int rounds) {
  std::vector<Measure> all;
  for (int r = 0; r < rounds; ++r) {
    Measure m = runChild(self, name, count, dir);
    if (m.seconds < 0) return m;
    all.push_back(m);
  }
  std::sort(all.begin(), all.end(), [](const Measure& a, const Measure& b) { return a.seconds < b.seconds; });
  return all[all.size() / 2];
}

// Gives 0 for a file that cannot be opened; readMemcpy takes that as a failure.
long fileSize(const std::string& path) {
  FILE* f = std::fopen(path.c_str(), "rb");
  if (!f) return 0;
  std::fseek(f, 0, SEEK_END);
  long size = std::ftell(f);
  std::fclose(f);
  return size;
}

void row(const char* goal, const char* oursName, const Measure& ours, const char* peerName, const Measure& peer,
         const char* target) {
  // A case of 0.5 s against a peer's 0.8 s gives 1.60x. If either one failed the ratio is printed
  // as 0.00x. The target is only printed beside it, not compared.
  double ratio = ours.seconds > 0 && peer.seconds > 0 ? peer.seconds / ours.seconds : 0;
  std::printf("%-38s %9.3f %8.1f   %-26s %9.3f %8.1f  %7.2fx  %s\n", goal, ours.seconds, ours.peakMB, peerName,
              peer.seconds, peer.peakMB, ratio, target);
  (void)oursName;
}

} // namespace

int main(int argc, char** argv) {
  // The child's side of runChild. It has to come before the filter below, which drops arguments
  // starting with two dashes and would take --case away.
  if (argc == 5 && std::strcmp(argv[1], "--case") == 0) {
    for (const Case& c : kCases)
      if (c.name == std::string(argv[2])) {
        double s = c.run(std::atoi(argv[3]), argv[4]);
        // The format runChild scans: the seconds and then the extra number. It is printed even on
        // failure, but the exit code 1 then makes the parent ignore it.
        std::printf("%.6f %ld\n", s, gNotNearest);
        return s < 0 ? 1 : 0;
      }
    return 2;
  }
  // Arguments of Google Benchmark (from `./run bench`) are not ours.
  std::vector<std::string> args;
  for (int i = 1; i < argc; ++i)
    if (std::strncmp(argv[i], "--", 2) != 0) args.push_back(argv[i]);
  // atoi gives 0 for text that is not a number, which the test below turns into the usage message.
  int count = args.size() > 0 ? std::atoi(args[0].c_str()) : 1000000;
  int rounds = args.size() > 1 ? std::atoi(args[1].c_str()) : 3;
  std::string dir = args.size() > 2 ? args[2] : "/tmp";
  if (count < 1000 || rounds < 1) {
    std::fprintf(stderr, "usage: bench_peers [count>=1000 [rounds [dir]]]\n");
    return 2;
  }
  const char* self = "/proc/self/exe";
  char selfPath[4096];
  // readlink does not add a terminating zero, so one byte is kept free for it. If the link cannot
  // be read, the /proc path itself is used to start the children.
  ssize_t len = readlink(self, selfPath, sizeof selfPath - 1);
  if (len > 0) {
    selfPath[len] = 0;
    self = selfPath;
  }

  auto m = [&](const char* name) { return median(self, name, count, dir, rounds); };
  // The two writing cases come first because they create the files that the reading cases open.
  Measure writeOursM = m("write-ours");
  Measure writeObjM = m("write-obj");
  Measure readOursM = m("read-ours");
  Measure readStorageM = m("read-ours-storage");
  Measure pugiM = m("read-pugixml-fastfloat");
  Measure tinyM = m("read-tinyobjloader");
  Measure assimpM = m("read-assimp");
  Measure xmlOursM = m("xml-ours");
  Measure xmlPugiM = m("xml-pugixml");
  Measure numbersOursM = m("numbers-ours");
  Measure numbersStrtodM = m("numbers-strtod");
  Measure memcpyM = m("read-memcpy");
  Measure xmlLibxml2M = m("xml-libxml2");
  Measure fromCharsM = m("numbers-fromchars");
  Measure fastFloatM = m("numbers-fastfloat");
  // Rounds up to whole bodies, so the model may hold more quads than asked for. If a body had
  // 10,000, a count of 25,000 would give 3 bodies and 30,000 quads; file names and figures for
  // velhost use that number.
  int bodies = (count + BenchHostModel::kPolygonsPerBody - 1) / BenchHostModel::kPolygonsPerBody;
  int quads = bodies * BenchHostModel::kPolygonsPerBody;
  bool haveModel = BenchHostModel::write(hostModelPath(dir, quads), bodies);
  // Without a model the cases are not started, and the default Measure marks them as failed.
  Measure velhostLoadM = haveModel ? median(self, "velhost-load", quads, dir, rounds) : Measure();
  Measure velhostSaveM = haveModel ? median(self, "velhost-save", quads, dir, rounds) : Measure();
  // The peak of velhost itself, not of the program that started it.
  velhostLoadM.peakMB = velhostLoadM.extra / 1024.0;
  velhostSaveM.peakMB = velhostSaveM.extra / 1024.0;

  std::printf("\n%d points + %d quads: document %.1f MB, OBJ %.1f MB; median of %d rounds, each case its own process\n",
              count, count, fileSize(orvPath(dir, count)) / 1e6, fileSize(objPath(dir, count)) / 1e6, rounds);
  std::printf("%-38s %9s %8s   %-26s %9s %8s  %8s  %s\n", "goal", "ours s", "peak MB", "peer", "peer s", "peak MB",
              "ratio", "target");
  // A failed case does not stop the table: its row shows -1.000 seconds.
  row("read into the document model", "read-ours", readOursM, "pugixml + fast_float", pugiM, ">= 1.0x");
  row("read into the document model", "read-ours", readOursM, "tinyobjloader (OBJ)", tinyM, ">= 3.0x");
  row("read into the document model", "read-ours", readOursM, "Assimp (OBJ)", assimpM, "");
  row("read through an external storage", "read-ours-storage", readStorageM, "pugixml + fast_float", pugiM,
      ">= 1.5x");
  row("write from the document model", "write-ours", writeOursM, "std::to_chars OBJ writer", writeObjM, ">= 1.0x");
  row("read into the document model", "read-ours", readOursM, "memcpy of the bytes (ceiling)", memcpyM, "");
  row("read through an external storage", "read-ours-storage", readStorageM, "memcpy of the bytes (ceiling)", memcpyM,
      "");
  row("XML tree reader (XML bench document)", "xml-ours", xmlOursM, "pugixml", xmlPugiM, ">= 0.5x");
  row("XML tree reader (XML bench document)", "xml-ours", xmlOursM, "libxml2", xmlLibxml2M, "");
  row("number reader (points text)", "numbers-ours", numbersOursM, "strtod", numbersStrtodM, ">= 4.0x");
  row("number reader (points text)", "numbers-ours", numbersOursM, "std::from_chars", fromCharsM, "");
  row("number reader (points text)", "numbers-ours", numbersOursM, "fast_float", fastFloatM, "");
  // For this case the extra number is the count of values that differ from strtod's.
  std::printf("numbers not the nearest double (not strtod's): %ld of %d\n", numbersOursM.extra, 3 * (count / 4));
  // One run is enough, since only its memory is used: it is taken off the peaks below to leave
  // what the reading itself needed.
  Measure base = runChild(self, "baseline", count, dir);
  // The megabytes of ru_maxrss are turned into bytes and divided by the count. A peak of 170 MB
  // less 8 MB for the program gives 169.9 bytes for each point and quad at a count of 1,000,000.
  std::printf("memory while reading into the document model: %.1f bytes per point + quad (peak %.1f MB less the "
              "program's own %.1f MB; %.1f with it; target <= 170); with an external storage %.1f MB\n",
              (readOursM.peakMB - base.peakMB) * 1048576.0 / count, readOursM.peakMB, base.peakMB,
              readOursM.peakMB * 1048576.0 / count, readStorageM.peakMB);

  // Both runs are needed, as the share and the difference mean nothing with a failed one. Loading
  // in 0.3 s and saving in 1.2 s gives a share of 25% and 0.9 s for the export.
  if (velhostLoadM.seconds > 0 && velhostSaveM.seconds > 0)
    std::printf("velhost save of %d quads: %.3f s (peak %.1f MB); loading the model and the add-on %.3f s (peak "
                "%.1f MB): the stand-in's own share %.0f%% (target under 33%%); the export's own %.3f s\n",
                quads, velhostSaveM.seconds, velhostSaveM.peakMB, velhostLoadM.seconds, velhostLoadM.peakMB,
                100.0 * velhostLoadM.seconds / velhostSaveM.seconds, velhostSaveM.seconds - velhostLoadM.seconds);
  else
    std::printf("velhost save of %d quads: failed\n", quads);
  // These removals ignore their results, so a file that was not created does no harm.
  std::remove(hostModelPath(dir, quads).c_str());
  std::remove((dir + "/peers_" + std::to_string(quads) + "_velhost.orv").c_str());
  std::remove((dir + "/._peers_" + std::to_string(quads) + "_velhost.orv").c_str());

  // Linear in time and memory: the same read at a tenth and at four times the size.
  std::printf("\nscaling of the read into the document model (one round each):\n");
  std::printf("%10s %10s %12s %14s %14s\n", "count", "seconds", "peak MB", "net B / item", "ns / item");
  // With the default count these are 100,000, 1,000,000 and 4,000,000. The middle size takes over
  // the medians measured above; the other two get one run each.
  for (int n : {count / 10, count, count * 4}) {
    // The smallest size a user may ask for applies here too: with a count of 5000, the tenth is
    // left out.
    if (n < 1000) continue;
    // The file of this size does not exist yet, so it is written before the read below; a failed
    // write shows as a failed row.
    Measure w = n == count ? writeOursM : runChild(self, "write-ours", n, dir);
    Measure r = n == count ? readOursM : runChild(self, "read-ours", n, dir);
    if (w.seconds < 0 || r.seconds < 0) {
      std::printf("%10d failed\n", n);
      continue;
    }
    // Where time and memory grow in line with the size, the last two columns stay about the same
    // from row to row. For example, 0.4 s for 1,000,000 items is 400 ns each.
    std::printf("%10d %10.3f %12.1f %14.1f %14.1f\n", n, r.seconds, r.peakMB, (r.peakMB - base.peakMB) * 1048576.0 / n,
                r.seconds * 1e9 / n);
    // The file of the main count is left for the removal after the loop.
    if (n != count) {
      std::remove(orvPath(dir, n).c_str());
    }
  }
  std::remove(orvPath(dir, count).c_str());
  std::remove(objPath(dir, count).c_str());
  return 0;
}
