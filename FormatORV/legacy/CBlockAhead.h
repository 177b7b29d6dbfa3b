// Reads the points or polygons of a large data block ahead, on a worker
// thread: the calling thread goes on pulling the block's bytes from the
// number reader and handing over the items, while the worker turns the text
// into items. The worker takes only items made of plain numbers (those the
// quick way of QuickNumber reads, and polygons of the kinds "p", "o" and "h");
// at the first other item, at the end of the block or after the counted
// items it stops, and everything it has not turned into items goes back to
// the number reader, which reads the rest of the block the usual way. So the
// items, messages and failures are those of reading the whole block the
// usual way.
//
// The worker touches nothing but its own buffers: the document, the
// reader and the client are used by the calling thread only.
#pragma once
#include <condition_variable>
#include <cstddef>
#include <deque>
#include <mutex>
#include <thread>
#include <vector>

#include "COrvPolygon.h"
#include "OrvTypes.h"
#include "QuickNumber.h"

namespace TdOrv {

class CNumberReader;

class CBlockAhead {
public:
  enum Kind { kPoints, kPolygons };

  // The items of one piece of text, in block order.
  struct Batch {
    std::vector<COrvVector> points;  // as read, not yet converted
    // Per polygon: the kind character, the material index, the number of
    // contours, then each contour's vertex count; the vertices follow one
    // another in `vertices`.
    std::vector<int> shapes;
    std::vector<COrvVertex> vertices;
    int items = 0;
  };

  // Reads at most `count` items. `chunkSize` is the piece of text handed to
  // the worker at a time.
  CBlockAhead(CNumberReader& reader, Kind kind, int count, int chunkSize = kChunk);
  ~CBlockAhead();
  CBlockAhead(const CBlockAhead&) = delete;
  CBlockAhead& operator=(const CBlockAhead&) = delete;

  // The next items, valid until the next call; none when the worker has
  // stopped. Then the reader holds the rest of the block again.
  const Batch* next();

  static constexpr int kChunk = 1 << 18;
  // A piece of text the worker keeps across chunks (an item still open at
  // the end of one) beyond this makes it stop.
  static constexpr std::size_t kMaxCarry = 1 << 20;

private:
  using Text = std::vector<unsigned char>;

  void work();
  // Turns the text from `p` into one batch of items, handed to the caller
  // when it holds any; `p` ends after the last item read, `produced` counts
  // them. How the first item not read ended.
  QuickNumber::Outcome scan(const unsigned char*& p, const unsigned char* end, int& produced);
  // Reads one chunk from the reader and queues it.
  void feed();
  // Joins the worker and gives what it left, and the chunks it never took,
  // back to the reader.
  void finish();

  CNumberReader& mReader;
  const Kind mKind;
  const int mCount;
  const int mChunkSize;
  bool mSourceDone = false;  // calling thread only
  bool mFinished = false;    // calling thread only
  Batch* mCurrent = nullptr;

  std::mutex mMutex;
  std::condition_variable mToWorker;
  std::condition_variable mToCaller;
  std::deque<Text> mChunks;     // read, not yet taken by the worker
  bool mLastQueued = false;     // no chunk will follow those queued
  std::vector<Text> mSpareTexts;
  std::deque<Batch*> mReady;
  std::vector<Batch*> mSpare;
  std::vector<Batch*> mAll;     // owned
  Text mRest;                   // the worker's unused text when it stopped
  bool mWorkerDone = false;
  bool mStop = false;

  std::thread mWorker;
};

} // namespace TdOrv
