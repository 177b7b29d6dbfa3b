// libFuzzer target of the legacy token reader and the geometry text. The first
// byte chooses what reads the rest: a mix of tokens and character-level reads
// steered by the tokens, the point and polygon sections of the database, or the
// same sections as data blocks. Geometry that was read is written and read back
// and must keep its structure.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <stdexcept>
#include <string>
#include <vector>

#include "CGeometryDBIO.h"
#include "CNumberReader.h"
#include "COrvStream.h"
#include "CTokenReader.h"
#include "CWriter.h"
#include "IDocument.h"

namespace {

// Reads from borrowed bytes and writes to a separate string, so one class serves as source and as
// sink. The bytes are not copied and must outlive the stream.
class ByteStream final : public TdOrv::COrvStream {
public:
  ByteStream(const char* data, std::size_t size) : mData(data), mSize(size) {}
  bool getName(char*, int) override { return false; }
  TdOrv::COrvStream* openSecondary(const char*, int) override { return nullptr; }
  void release() override {}
  void setFileType(int, int) override {}
  int read(void* buffer, int size) override {
    // Clamped to what is left: asking for 10 bytes with 3 left gives 3, and at the end or for a
    // negative size it gives 0.
    std::size_t n = size < 0 ? 0 : std::min<std::size_t>(static_cast<std::size_t>(size), mSize - mPosition);
    std::memcpy(buffer, mData + mPosition, n);
    mPosition += n;
    return static_cast<int>(n);
  }
  void write(const void* data, int size) override { text.append(static_cast<const char*>(data), static_cast<std::size_t>(size)); }
  int getPosition() override { return static_cast<int>(mPosition); }
  void setPosition(int position) override {
    // The readers only return to positions they have seen.
    if (position < 0 || static_cast<std::size_t>(position) > mSize) std::abort();
    mPosition = static_cast<std::size_t>(position);
  }
  std::string text;

private:
  const char* mData;
  std::size_t mSize;
  std::size_t mPosition = 0;
};

class FuzzDocument final : public TdOrv::IDocument {
public:
  TdOrv::COrvMgr* mgr() override { return nullptr; }
  void message(const char* text) override {
    if (!text) std::abort();
  }
  void reportException(const char*, const std::exception&) override {}
  void reportUnknown(const char*) override {}
  // Checks the callers: reported progress must lie between 0 and max.
  void progress(int value, int max) override {
    if (value < 0 || value > max) std::abort();
  }
  // Swaps the last two coordinates, so (1, 2, 3) becomes (1, 3, 2).
  void convertRead(TdOrv::COrvVector* v) override { std::swap(v->y, v->z); }
  void convertLegacy(TdOrv::COrvVector*) override {}
  bool legacyAxes() const override { return false; }
  bool readingLegacyData() const override { return true; }
  const int* languageValue() const override { return &mLanguage; }
  TdOrv::COrvExtStorage* extStorage() override { return nullptr; }
  // The largest 32-bit int, so no material index held in an int lies above it. Model::place()
  // passes it on to the geometry reader.
  int materialCount() override { return 2147483647; }
  TdOrv::CGeometryPlace geometry() override { return TdOrv::CGeometryPlace(); }

private:
  int mLanguage = 0x656E;
};

// The last byte of each token, modulo 13, picks the next read, so the input itself steers the mix:
// "12" ends in '2' (50) and leads to readYesNo (11), "a" (97) to readLine (6).
void MixedReads(TdOrv::CTokenReader& reader, std::size_t size) {
  TdOrv::CToken token;
  std::string text;
  TdOrv::COrvColor color;
  TdOrv::COrvVector vector;
  // Each round consumes input or ends it; the bound is a guard against a hang.
  for (std::size_t round = 0; round <= size + 1; ++round) {
    // Outside the try below: an error thrown here ends the whole input through the catch in
    // LLVMFuzzerTestOneInput, while one from a chosen read ends only that read.
    reader.readToken(&token);
    if (token.kind() == TdOrv::CToken::kEnd) return;
    const std::string& t = token.text();
    // The cast keeps bytes above 127 from giving a negative remainder, which would match no
    // numbered case. An empty token picks readInt.
    unsigned char pick = t.empty() ? 0 : static_cast<unsigned char>(t.back());
    try {
      switch (pick % 13) {
        case 0: reader.readInt(); break;
        case 1: reader.readDouble(nullptr); break;
        case 2: reader.readColor(&color); break;
        case 3: reader.readSignedColor(&color); break;
        case 4: reader.readVector(&vector); break;
        case 5: reader.readString(&text); break;
        case 6: reader.readLine(&text); break;
        case 7: reader.readText(&text); break;
        case 8: reader.readWord(&text); break;
        case 9: reader.isLineEnd(); break;
        case 10: token.toInt(); token.toDouble(); token.typeCode(); token.isYes(); break;
        case 11: reader.readYesNo(); break;
        // The qualified name calls the version of the base class, where case 8 calls the one of
        // CTokenReader.
        default: reader.CReader::readWord(&text); break;
      }
    } catch (const std::runtime_error&) {
      // A value that does not parse ends only that value here.
    }
  }
  // Reached only when size + 2 rounds did not come to the end token, which is reported as a hang.
  std::abort();
}

struct Model {
  // Both lists take the address of document, so it has to stay declared before them: members are
  // initialised in the order of their declaration.
  Model() : points(&document, 16), polygons(&document, 16) {}
  FuzzDocument document;
  TdOrv::CPointList points;
  TdOrv::CPolygonList polygons;
  // The place only points into this Model, which must therefore outlive each CGeometryDBIO made
  // from it.
  TdOrv::CGeometryPlace place() {
    TdOrv::CGeometryPlace p;
    p.document = &document;
    p.points = &points;
    p.polygons = &polygons;
    p.materialCount = document.materialCount();
    return p;
  }
};

// Kind, material, and every contour's point indexes and flags.
std::vector<long long> Structure(TdOrv::CPolygonList& polygons) {
  // Each contour is preceded by its vertex count, so that contours of different lengths cannot
  // flatten to the same numbers. A plain triangle of material 5 gives 'p', 5, 3 and then three
  // pairs of point and flags, nine numbers in all.
  std::vector<long long> out;
  for (int i = 0; i < polygons.getNbObjects(); ++i) {
    TdOrv::CPolygon* p = polygons.getObject(i);
    int holes = p->holes().getNbObjects();
    // Holes take precedence: a smoothed polygon with holes is recorded as 'h'.
    out.push_back(holes ? 'h' : p->getSmoothed() ? 'o' : 'p');
    out.push_back(p->getPropertyIndex());
    // Contour 0 is the outline and contours 1 to holes are the holes, hence the <= and the c - 1.
    for (int c = 0; c <= holes; ++c) {
      TdOrv::CVertexList& list = c == 0 ? p->vertices() : p->holes().getObject(c - 1)->vertices();
      out.push_back(list.getNbObjects());
      for (int k = 0; k < list.getNbObjects(); ++k) {
        out.push_back(list.data()[k].point);
        out.push_back(list.data()[k].flags);
      }
    }
  }
  return out;
}

void WrittenGeometryReadsBack(Model& model) {
  // Each section in a block of its own, as a document holds them.
  ByteStream pointsSink(nullptr, 0), polygonsSink(nullptr, 0);
  TdOrv::CWriter pointsWriter(&pointsSink, &model.document), polygonsWriter(&polygonsSink, &model.document);
  TdOrv::CGeometryDBIO io(model.place());
  try {
    io.writePoints(pointsWriter);
    io.writePolygons(polygonsWriter);
  } catch (const std::runtime_error&) {
    return;  // a negative material index is refused
  }
  // Read into a fresh Model, so nothing left over from the first one can hide a loss.
  Model again;
  ByteStream pointsSource(pointsSink.text.data(), pointsSink.text.size());
  ByteStream polygonsSource(polygonsSink.text.data(), polygonsSink.text.size());
  TdOrv::CNumberReader pointsReader(&again.document, &pointsSource), polygonsReader(&again.document, &polygonsSource);
  TdOrv::CGeometryDBIO back(again.place());
  // No try surrounds this, here or in the caller: text that the writer produced must be readable,
  // and an exception ends the process as a failure.
  back.readPoints(pointsReader);
  back.readPolygons(polygonsReader);
  // Of the points only the number is compared, not the coordinates; polygons must match in kind,
  // material, indexes and flags.
  if (again.points.getNbObjects() != model.points.getNbObjects() || Structure(again.polygons) != Structure(model.polygons))
    std::abort();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size == 0) return 0;
  const char* text = reinterpret_cast<const char*>(data) + 1;
  ByteStream stream(text, size - 1);
  Model model;
  try {
    // The first byte modulo 3 chooses: 7, for example, gives 1, the database sections. The reader
    // gets only the bytes after it.
    switch (data[0] % 3) {
      case 0: {
        TdOrv::CTokenReader reader(&stream, &model.document);
        MixedReads(reader, size);
        // Returns at once, since the mixed reads leave no geometry in the model to write back.
        return 0;
      }
      case 1: {
        TdOrv::CTokenReader reader(&stream, &model.document);
        // One reader goes through all three sections, so each starts where the one before stopped.
        TdOrv::CGeometryDBIO io(model.place());
        io.readPoints(reader);
        io.readLines(reader);
        io.readPolygons(reader);
        break;
      }
      default: {
        TdOrv::CNumberReader reader(&model.document, &stream);
        TdOrv::CGeometryDBIO io(model.place());
        io.readPoints(reader);
        io.readPolygons(reader);
        break;
      }
    }
  } catch (const std::runtime_error&) {
    // Refusing malformed input is a normal result; whatever was read up to then is not checked.
    return 0;
  }
  WrittenGeometryReadsBack(model);
  return 0;
}
