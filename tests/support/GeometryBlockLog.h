// One read of a "Points" or "Polygons" data block, told as lines of text:
// the outcome, the messages, the read conversions, what the storage or the
// lists received (values as bits) and the bytes the reader has left. Two
// reads that give the same lines behaved alike.
#pragma once
#include <algorithm>
#include <cstring>
#include <sstream>
#include <string>
#include <vector>

#include "CByteLender.h"
#include "CGeometryDBIO.h"
#include "CNumberReader.h"
#include "COrvExtStorage.h"
#include "COrvStream.h"
#include "FakeDocument.h"

namespace OrvTest {

inline std::string describeFloat(float f) {
  unsigned bits;
  std::memcpy(&bits, &f, 4);
  std::ostringstream out;
  out << std::hex << bits;
  return out.str();
}

inline std::string describeList(TdOrv::CVertexList& list) {
  std::ostringstream out;
  for (int v = 0; v < list.getNbObjects(); ++v) {
    const TdOrv::COrvVertex& x = list.data()[v];
    out << ' ' << x.flags << ':' << describeFloat(x.u) << ':' << describeFloat(x.v) << ':' << x.point;
  }
  return out.str();
}

inline std::string describe(TdOrv::CPolygon& p) {
  std::ostringstream out;
  out << (p.getSmoothed() ? 'o' : '-') << p.getPropertyIndex() << " [" << describeList(p.vertices()) << "]";
  for (int h = 0; h < p.holeCount(); ++h) out << " [" << describeList(p.holes().getObject(h)->vertices()) << "]";
  return out.str();
}

inline std::string describe(const TdOrv::COrvVector& v) {
  // The bits, so that a value off by one ulp or a zero's sign shows.
  unsigned long long bits[3];
  std::memcpy(&bits[0], &v.x, 8);
  std::memcpy(&bits[1], &v.y, 8);
  std::memcpy(&bits[2], &v.z, 8);
  std::ostringstream out;
  out << std::hex << bits[0] << ' ' << bits[1] << ' ' << bits[2];
  return out.str();
}

// Everything the storage is given, as text lines in order.
struct BlockRecording : TdOrv::COrvExtStorage {
  void beginPoints(TdOrv::COrvMgr*, int count) override { log.push_back("points " + std::to_string(count)); }
  bool putPoint(TdOrv::COrvMgr*, const TdOrv::COrvVector* p, int index) override {
    log.push_back("point " + std::to_string(index) + " " + describe(*p));
    return index != refuseAt;
  }
  void beginPolygons(TdOrv::COrvMgr*, int count) override { log.push_back("polygons " + std::to_string(count)); }
  bool putPolygon(TdOrv::COrvMgr*, TdOrv::COrvPolygon* p, int index) override {
    log.push_back("polygon " + std::to_string(index) + " " + describe(*static_cast<TdOrv::CPolygon*>(p)));
    return index != refuseAt;
  }
  int getPointCount(TdOrv::COrvMgr*) override { return 0; }
  bool getPoint(TdOrv::COrvMgr*, TdOrv::COrvVector*, int) override { return false; }
  int getPolygonCount(TdOrv::COrvMgr*) override { return 0; }
  bool getPolygon(TdOrv::COrvMgr*, TdOrv::COrvPolygon*, int) override { return false; }
  std::vector<std::string> log;
  int refuseAt = -1;
};

struct Way {
  bool quickLines;    // plain lines several numbers at once, or the number reader alone
  int readerChunk;    // the number reader's buffer
  int lentPiece = 0;  // bytes lent at a time (0: every byte read as a copy)
};

// A block in memory that lends its bytes `piece` at a time, followed by
// digits and blanks that are no part of it; every third lend is refused, so
// that those bytes are read as a copy instead.
class LendingStream : public TdOrv::COrvStream, public TdOrv::CByteLender {
public:
  LendingStream(const std::string& text, int piece) : mText(text), mPiece(piece > 0 ? piece : 1) {}
  bool getName(char*, int) override { return false; }
  TdOrv::COrvStream* openSecondary(const char*, int) override { return nullptr; }
  void release() override {}
  void setFileType(int, int) override {}
  int read(void* buffer, int size) override {
    const std::size_t n = std::min(static_cast<std::size_t>(size), mText.size() - mAt);
    std::memcpy(buffer, mText.data() + mAt, n);
    mAt += n;
    return static_cast<int>(n);
  }
  void write(const void*, int) override {}
  int getPosition() override { return static_cast<int>(mAt); }
  void setPosition(int) override {}
  int lend(const unsigned char** bytes) override {
    if (mAt == mText.size()) return 0;
    if (++mLends % 3 == 0) return -1;
    const std::size_t n = std::min(static_cast<std::size_t>(mPiece), mText.size() - mAt);
    mLent.assign(mText, mAt, n);
    mLent.append(kPadding, '7');
    for (std::size_t k = n + 1; k < mLent.size(); k += 5) mLent[k] = ' ';
    mAt += n;
    *bytes = reinterpret_cast<const unsigned char*>(mLent.data());
    return static_cast<int>(n);
  }

private:
  std::string mText;
  std::size_t mPiece;
  std::size_t mAt = 0;
  int mLends = 0;
  std::string mLent;
};

// Reads `text` as a "Points" or "Polygons" block and tells what happened.
inline std::vector<std::string> readBlock(const std::string& text, bool polygons, bool storage, const Way& way,
                                          int refuseAt = -1) {
  OrvTest::FakeDocument document;
  document.legacy = true;  // the read conversion exchanges y and z
  TdOrv::CPointList points(&document, 1024);
  TdOrv::CPolygonList polygonList(&document, 1024);
  BlockRecording recording;
  recording.refuseAt = refuseAt;
  TdOrv::CGeometryPlace place;
  place.document = &document;
  place.points = &points;
  place.polygons = &polygonList;
  place.storage = storage ? &recording : nullptr;
  place.quickLines = way.quickLines;
  LendingStream stream(text, way.lentPiece);
  TdOrv::CNumberReader reader(&document, &stream, way.readerChunk, way.lentPiece > 0 ? &stream : nullptr);
  TdOrv::CGeometryDBIO io(place);
  std::vector<std::string> log;
  try {
    if (polygons)
      io.readPolygons(reader);
    else
      io.readPoints(reader);
    log.push_back("done");
  } catch (const TdOrv::CGeometryItemError& error) {
    log.push_back(std::string("failed: ") + error.what() + " at " + error.item());
  } catch (const std::exception& error) {
    log.push_back(std::string("failed: ") + error.what());
  }
  for (const std::string& m : document.messages) log.push_back("message " + m);
  log.push_back("conversions " + std::to_string(document.conversions));
  log.insert(log.end(), recording.log.begin(), recording.log.end());
  for (int i = 0; i < points.getNbObjects(); ++i) log.push_back("listed point " + describe(*points.getObject(i)));
  for (int i = 0; i < polygonList.getNbObjects(); ++i)
    log.push_back("listed polygon " + describe(*polygonList.getObject(i)));
  std::string rest;
  for (int c = reader.nextByte(); c != -1; c = reader.nextByte()) rest.push_back(static_cast<char>(c));
  log.push_back("rest '" + rest + "'");
  return log;
}

} // namespace OrvTest
