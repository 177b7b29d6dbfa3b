// Writing and reading a native document of N points and N four-vertex
// polygons through a file stream, with and without an external storage.
// Each case runs in a child process so that its peak resident memory is its
// own; the I/O floor is `cp` of the same file.
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <algorithm>
#include <cstring>
#include <string>
#include <utility>

#include "COrvR.h"
#include "CXMLTreeReader.h"

using namespace TdOrv;

namespace {

// Puts a C file behind the library's stream interface. The object owns mFile and closes it when
// destroyed. Since release deletes the object, it may be called only on one made with new; runCase
// keeps its stream on the stack and lets the scope end it.
class FileStream : public COrvStream {
public:
  FileStream(const char* path, const char* mode) : mFile(std::fopen(path, mode)) {}
  ~FileStream() override {
    if (mFile) std::fclose(mFile);
  }
  bool ok() const { return mFile != nullptr; }
  bool getName(char*, int) override { return false; }
  COrvStream* openSecondary(const char*, int) override { return nullptr; }
  void release() override { delete this; }
  void setFileType(int, int) override {}
  int read(void* buffer, int size) override { return static_cast<int>(std::fread(buffer, 1, static_cast<size_t>(size), mFile)); }
  void write(const void* data, int size) override { std::fwrite(data, 1, static_cast<size_t>(size), mFile); }
  int getPosition() override { return static_cast<int>(std::ftell(mFile)); }
  void setPosition(int position) override { std::fseek(mFile, position, SEEK_SET); }

private:
  FILE* mFile;
};

// Generates the geometry on demand and checks nothing: the storage holds no list.
class GridStorage : public COrvExtStorage {
public:
  explicit GridStorage(int count) : mCount(count) {}
  void beginPoints(COrvMgr*, int) override {}
  // Keeps a running sum instead of the point, so memory does not grow with the number of points
  // read.
  bool putPoint(COrvMgr*, const COrvVector* p, int) override {
    sum += p->x;
    return true;
  }
  void beginPolygons(COrvMgr*, int) override {}
  bool putPolygon(COrvMgr*, COrvPolygon* p, int) override {
    sum += p->getVertices()->getNbObjects();
    return true;
  }
  int getPointCount(COrvMgr*) override { return mCount; }
  // Computed from the index alone, so repeated calls agree: point 1500 is (750, 625, 1.5).
  bool getPoint(COrvMgr*, COrvVector* out, int i) override {
    *out = {i * 0.5, (i % 1000) * 1.25, i * 0.001};
    return true;
  }
  int getPolygonCount(COrvMgr*) override { return mCount; }
  bool getPolygon(COrvMgr*, COrvPolygon* out, int i) override {
    // Joins four consecutive points, wrapping at the end so that each index stays below mCount:
    // with 100000 points the last polygon uses 99999, 0, 1 and 2.
    for (int v = 0; v < 4; ++v) out->getVertices()->newOrvObject(-1)->point = (i + v) % mCount;
    return true;
  }
  double sum = 0;

private:
  int mCount;
};

double seconds(std::chrono::steady_clock::time_point start) {
  return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

// Answers 0 for a file that cannot be opened, which the table then shows as 0.0 MB/s.
long fileSize(const std::string& path) {
  FILE* f = std::fopen(path.c_str(), "rb");
  if (!f) return 0;
  std::fseek(f, 0, SEEK_END);
  long size = std::ftell(f);
  std::fclose(f);
  return size;
}

// Runs one case; returns its seconds (negative on failure).
double runCase(bool write, bool storage, int count, const std::string& path) {
  // Serves both variants: as the document's external storage, or as the source of the points and
  // polygons copied into its lists, so the geometry is the same. It is declared before the
  // document and outlives its release.
  GridStorage grid(count);
  COrvMgr* doc = COrvMgr::createDocument(nullptr, storage ? &grid : nullptr);
  if (write && !storage) {
    doc->getProperties()->newOrvObject(-1);
    TOrvObjectMgr<COrvVector>* points = doc->getPoints();
    TOrvObjectMgr<COrvPolygon>* polygons = doc->getPolygons();
    // The lists are filled before the clock starts, so this case times the writing alone.
    for (int i = 0; i < count; ++i) {
      COrvVector p;
      grid.getPoint(doc, &p, i);
      *points->newOrvObject(-1) = p;
      grid.getPolygon(doc, polygons->newOrvObject(-1), i);
    }
  } else if (write) {
    // No geometry is added here; the document has to ask the storage for it, and what that costs
    // during the write is timed.
    doc->getProperties()->newOrvObject(-1);
  }
  auto start = std::chrono::steady_clock::now();
  int result;
  {
    // The inner scope closes the file before the clock is read, so flushing the stream's buffer is
    // part of the time. Closing does not force the data onto the disk.
    FileStream stream(path.c_str(), write ? "wb" : "rb");
    result = write ? doc->write(&stream) : doc->read(&stream);
  }
  double elapsed = seconds(start);
  // Released after the time is taken, so tearing the document down is not measured.
  doc->release();
  return result == 0 ? elapsed : -1;
}

// One case's result: seconds is negative when the case failed, and peakKb is the child's
// ru_maxrss, which Linux counts in kilobytes.
struct Measure {
  double seconds;
  long peakKb;
};

// Forks a child that runs the case and sends its seconds back through a pipe, while the parent
// takes the peak memory from wait4. The document is built only in the child, so the memory of one
// case does not carry over to the next.
Measure inChild(bool write, bool storage, int count, const std::string& path) {
  int pipeFd[2];
  if (pipe(pipeFd) != 0) return {-1, 0};
  pid_t pid = fork();
  if (pid == 0) {
    double s = runCase(write, storage, count, path);
    // The global qualifier is needed because the parameter named write hides the system call.
    if (::write(pipeFd[1], &s, sizeof s) != sizeof s) _exit(2);
    // Leaves without flushing stdio: table lines still buffered at the fork would otherwise be
    // printed a second time by the child.
    _exit(0);
  }
  double s = -1;
  // A double is smaller than PIPE_BUF, so it arrives in one piece; a short read counts as a
  // failure.
  if (::read(pipeFd[0], &s, sizeof s) != sizeof s) s = -1;
  int status = 0;
  struct rusage usage {};
  // Reports the usage of this child alone, where getrusage with RUSAGE_CHILDREN would give the
  // largest peak of the children waited for so far.
  wait4(pid, &status, 0, &usage);
  close(pipeFd[0]);
  close(pipeFd[1]);
  return {s, usage.ru_maxrss};
}

// ---- a scene of views and lights ---------------------------------------------

// Bytes in memory, for the scene cases: no file system in the timings.
class MemoryStream : public COrvStream {
public:
  explicit MemoryStream(std::string bytes = std::string()) : mBytes(std::move(bytes)) {}
  bool getName(char*, int) override { return false; }
  COrvStream* openSecondary(const char*, int) override { return nullptr; }
  void release() override { delete this; }
  void setFileType(int, int) override {}
  int read(void* buffer, int size) override {
    // Hands out what is left: with 10 bytes remaining a request for 64 returns 10, and the next
    // one 0.
    std::size_t count = std::min(static_cast<std::size_t>(size), mBytes.size() - mPosition);
    std::memcpy(buffer, mBytes.data() + mPosition, count);
    mPosition += count;
    return static_cast<int>(count);
  }
  // Appends at the end whatever mPosition is; only read and setPosition move that. runScene
  // therefore writes to one stream and reads from another.
  void write(const void* data, int size) override { mBytes.append(static_cast<const char*>(data), static_cast<std::size_t>(size)); }
  int getPosition() override { return static_cast<int>(mPosition); }
  void setPosition(int position) override { mPosition = static_cast<std::size_t>(position); }
  const std::string& bytes() const { return mBytes; }

private:
  std::string mBytes;
  std::size_t mPosition = 0;
};

// Feeds a string to the XML reader without copying it. Only a reference is held, so the string
// must outlive the stream.
class TextStream : public TandrelXML::CXMLReadStream {
public:
  explicit TextStream(const std::string& text) : mText(text) {}
  int Read(void* buffer, int length) override {
    // mPosition grows only by the clamped count, so it cannot pass the size and the subtraction
    // cannot wrap.
    std::size_t count = std::min(static_cast<std::size_t>(length), mText.size() - mPosition);
    std::memcpy(buffer, mText.data() + mPosition, count);
    mPosition += count;
    return static_cast<int>(count);
  }

private:
  const std::string& mText;
  std::size_t mPosition = 0;
};

// Skips the data blocks: the bare tree parse builds elements only.
class SkipCData : public TandrelXML::IXMLCDataReader {
public:
  bool ReadCData(TandrelXML::XIXMLElement*, TandrelXML::CXMLReadStream*) override { return true; }
};

// 1,000 cameras, 1,000 camera paths of 100 keys each (a path's keys are its
// camera's moves) and 1,000 lights in two groups.
void fillScene(COrvMgr* doc) {
  IOrvLightsGroup* group = doc->getLightsGroups()->newOrvObject(-1);
  COrvUUID second{0x01020304u, 0x0506, 0x0708, {9, 10, 11, 12, 13, 14, 15, 16}};
  // The same ID is put into each light's group list below, which is what ties the lights to this
  // group.
  group->setID(second);
  // Relies on a new document already holding an animation; none is created here.
  IOrvAnimation* animation = doc->getAnimations()->getOrvObject(0);
  for (int i = 0; i < 1000; ++i) {
    COrvCamera* camera = doc->getCameras()->newOrvObject(-1);
    camera->setName("Camera");
    camera->setPosition({i * 1.0, i * 2.0, 160});
    IOrvCameraPath* path = animation->getCameraPaths()->newOrvObject(-1);
    for (int k = 0; k < 100; ++k) {
      *path->getPoints()->newOrvObject(-1) = {k * 10.0, i * 1.0, 160};
      // Each key is added together with a path point, so both lists end up with 100 entries.
      COrvCamKey* key = path->getCamKeys()->newOrvObject(-1);
      key->setPitch(k % 360);
      key->setTarget({k * 1.0, i * 1.0, 0});
    }
    COrvLight* light = doc->getLights()->newOrvObject(-1);
    light->setName("Light");
    light->setPosition({i * 3.0, i * 4.0, 250});
    *light->getLightsGroups()->newOrvObject(-1) = second;
  }
}

// 100 panoramas of 20 nodes, each node linked to the next one.
void fillPanoramas(COrvMgr* doc) {
  for (int i = 0; i < 100; ++i) {
    // Uses the panorama a new document already has for the first round, so that the total is 100
    // and not 101.
    IOrvPanorama* panorama = i == 0 ? doc->getPanoramas()->getOrvObject(0) : doc->getPanoramas()->newOrvObject(-1);
    panorama->setName("Panorama");
    for (int n = 0; n < 20; ++n) {
      IOrvPanoNode* node = panorama->getPanoNodes()->newOrvObject(-1);
      node->setPosition({n * 100.0, i * 100.0, 160});
      // The first node has no predecessor, so 20 nodes give 19 links, from 0-1 to 18-19.
      if (n == 0) continue;
      COrvPanoLink* link = panorama->getPanoLinks()->newOrvObject(-1);
      link->setIndex1(n - 1);
      link->setIndex2(n);
    }
  }
}

// Writes the filled scene to memory, reads it into a second document, then parses the same bytes
// without building a model, so that the cost of the entities can be told from that of the XML. It
// runs in the calling process and reports no peak memory.
void runScene() {
  COrvMgr* doc = COrvMgr::createDocument();
  fillScene(doc);
  fillPanoramas(doc);
  MemoryStream written;
  auto start = std::chrono::steady_clock::now();
  int writeResult = doc->write(&written);
  double writeSeconds = seconds(start);
  doc->release();
  // Refers to the buffer inside written, which has to stay alive and unchanged through the parses
  // below.
  const std::string& bytes = written.bytes();

  COrvMgr* back = COrvMgr::createDocument();
  // Copies the bytes, which is why it is built before the clock is restarted.
  MemoryStream input(bytes);
  start = std::chrono::steady_clock::now();
  int readResult = back->read(&input);
  double readSeconds = seconds(start);
  // Counted before the release; the printed numbers show whether the entities came back.
  const int cameras = back->getCameras()->getNbObjects(), lights = back->getLights()->getNbObjects();
  const int panoramas = back->getPanoramas()->getNbObjects();
  back->release();

  // The best of three bare parses of the same bytes into the toolkit's tree.
  double parseSeconds = 1e9;
  // Reader and stream are made anew each time, because a TextStream that has been read stays at
  // its end.
  for (int run = 0; run < 3; ++run) {
    SkipCData skip;
    TandrelXML::CXMLTreeReader reader(&skip);
    TextStream text(bytes);
    start = std::chrono::steady_clock::now();
    // The tree is deleted inside the timed stretch, so the baseline includes freeing it.
    delete reader.Read(&text);
    parseSeconds = std::min(parseSeconds, seconds(start));
  }
  std::printf("\nscene: 1000 cameras, 1000 paths x 100 keys, 1000 lights, 100 panoramas x 20 nodes; %.1f MB; "
              "write %d, read %d (%d cameras, %d lights, %d panoramas)\n",
              bytes.size() / 1e6, writeResult, readResult, cameras, lights, panoramas);
  std::printf("%-28s %10s %10s\n", "case", "seconds", "MB/s");
  for (auto [name, s] : {std::pair<const char*, double>{"write", writeSeconds}, {"read (model)", readSeconds},
                         {"bare tree parse (baseline)", parseSeconds}})
    std::printf("%-28s %10.3f %10.1f\n", name, s, s > 0 ? bytes.size() / 1e6 / s : 0.0);
  // With 0.6 s for the read and 0.2 s for the parse this prints 3.00x and 2.00x.
  std::printf("read / bare parse: %.2fx; entity reading beyond the parse: %.2fx of the parse\n",
              readSeconds / parseSeconds, (readSeconds - parseSeconds) / parseSeconds);
}

} // namespace

// With --scene only the scene case runs; otherwise the first argument is the folder for the files,
// and the scene follows the table.
int main(int argc, char** argv) {
  if (argc > 1 && std::string(argv[1]) == "--scene") {
    runScene();
    return 0;
  }
  std::string dir = argc > 1 ? argv[1] : "/tmp";
  std::printf("%-10s %-8s %-8s %10s %10s %12s %10s\n", "count", "storage", "op", "seconds", "MB/s", "peak RSS MB", "x cp");
  for (int count : {100000, 1000000}) {
    for (bool storage : {false, true}) {
      std::string path = dir + "/bench_document_" + std::to_string(count) + (storage ? "_ext" : "") + ".orv";
      // The write comes first because the copy and the read below both use the file it leaves.
      Measure written = inChild(true, storage, count, path);
      double mb = fileSize(path) / 1e6;
      auto start = std::chrono::steady_clock::now();
      std::string copy = path + ".copy";
      int rc = std::system(("cp '" + path + "' '" + copy + "'").c_str());
      // A failed copy gives 0, and the last column then shows 0.0 instead of dividing by it.
      double cpSeconds = rc == 0 ? seconds(start) : 0;
      std::remove(copy.c_str());
      Measure readBack = inChild(false, storage, count, path);
      // A failed case shows as -1.000 seconds at 0.0 MB/s.
      for (auto [name, m] : {std::pair<const char*, Measure>{"write", written}, {"read", readBack}})
        std::printf("%-10d %-8s %-8s %10.3f %10.1f %12.1f %10.1f\n", count, storage ? "yes" : "no", name, m.seconds,
                    m.seconds > 0 ? mb / m.seconds : 0.0, m.peakKb / 1024.0,
                    cpSeconds > 0 ? m.seconds / cpSeconds : 0.0);
      std::remove(path.c_str());
    }
  }
  // Run last, so the children forked above do not inherit the scene's memory.
  runScene();
  return 0;
}
