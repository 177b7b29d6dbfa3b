#include "CBlockAhead.h"

#include <cstdint>
#include <cstring>
#include <memory>

#include "CNumberReader.h"
#include "QuickNumber.h"

namespace TdOrv {
namespace {

using QuickNumber::kOther;
using QuickNumber::kRead;
using QuickNumber::kSpanEnd;
using QuickNumber::Outcome;

// Chunks queued ahead of the worker.
constexpr std::size_t kMaxQueued = 4;
// Zero bytes behind the text: QuickNumber reads eight bytes at a time.
constexpr std::size_t kPadding = 16;
// Room in front of a chunk's text for the item left open at the end of the
// one before, so that the chunk is parsed where it lies.
constexpr std::size_t kHeadroom = 4096;

const unsigned char* skipBlanks(const unsigned char* p, const unsigned char* end) {
  while (p < end && QuickNumber::isBlank(*p)) ++p;
  return p;
}

// One point: three numbers.
Outcome scanPoint(const unsigned char*& at, const unsigned char* end, CBlockAhead::Batch& batch) {
  const unsigned char* p = at;
  // Read straight into the record: parts kept aside and copied together
  // would be read back before they are written.
  COrvVector& out = batch.points.emplace_back();
  bool point;
  Outcome o;
  if ((o = QuickNumber::readDouble(p, end, &out.x, &point)) != kRead ||
      (o = QuickNumber::readDouble(p, end, &out.y, &point)) != kRead ||
      (o = QuickNumber::readDouble(p, end, &out.z, &point)) != kRead) {
    batch.points.pop_back();
    return o;
  }
  at = p;
  return kRead;
}

// One vertex list: the count, then per vertex ["I"] ["M" u v] point.
Outcome scanVertexList(const unsigned char*& at, const unsigned char* end, CBlockAhead::Batch& batch) {
  const unsigned char* p = at;
  int count;
  Outcome o = QuickNumber::readInt(p, end, &count);
  if (o != kRead) return o;
  if (count < 0) return kOther;
  // A list cannot have more vertices than its text has bytes.
  if (static_cast<std::size_t>(count) > static_cast<std::size_t>(end - p)) return kSpanEnd;
  batch.shapes.push_back(count);
  const std::size_t first = batch.vertices.size();
  batch.vertices.resize(first + static_cast<std::size_t>(count));
  COrvVertex* out = batch.vertices.data() + first;
  for (int i = 0; i < count; ++i, ++out) {
    while (p < end && QuickNumber::isBlank(*p)) ++p;
    if (p == end) return kSpanEnd;
    std::uint32_t flags = 0;
    float u = 0.0f, v = 0.0f;
    if (*p == 'I') {
      flags |= ORV_VERTEX_I;
      ++p;
      while (p < end && QuickNumber::isBlank(*p)) ++p;
      if (p == end) return kSpanEnd;
    }
    if (*p == 'M') {
      flags |= ORV_VERTEX_MAPPED;
      ++p;
      double mapU, mapV;
      bool point;
      if ((o = QuickNumber::readDouble(p, end, &mapU, &point)) != kRead) return o;
      if ((o = QuickNumber::readDouble(p, end, &mapV, &point)) != kRead) return o;
      u = static_cast<float>(mapU);
      v = static_cast<float>(mapV);
    }
    int index;
    if ((o = QuickNumber::readInt(p, end, &index)) != kRead) return o;
    out->point = index;
    out->flags = flags;
    out->u = u;
    out->v = v;
  }
  at = p;
  return kRead;
}

// One polygon: the kind, the material, for "h" the contours, the lists.
// Nothing of it stays in the batch unless it was read whole.
Outcome scanPolygon(const unsigned char*& at, const unsigned char* end, CBlockAhead::Batch& batch) {
  const std::size_t shapes = batch.shapes.size();
  const std::size_t vertices = batch.vertices.size();
  const unsigned char* p = skipBlanks(at, end);
  Outcome o = kSpanEnd;
  if (p < end) {
    const int kind = *p++;
    int material = 0, contours = 1;
    if (kind != 'p' && kind != 'o' && kind != 'h') {
      o = kOther;  // reported by the usual reader
    } else if ((o = QuickNumber::readInt(p, end, &material)) == kRead &&
               (kind != 'h' || (o = QuickNumber::readInt(p, end, &contours)) == kRead)) {
      if (contours < 1) {
        o = kOther;
      } else {
        batch.shapes.push_back(kind);
        batch.shapes.push_back(material);
        batch.shapes.push_back(contours);
        for (int c = 0; c < contours && o == kRead; ++c) o = scanVertexList(p, end, batch);
      }
    }
  }
  if (o != kRead) {
    batch.shapes.resize(shapes);
    batch.vertices.resize(vertices);
    return o;
  }
  at = p;
  return kRead;
}

} // namespace

CBlockAhead::CBlockAhead(CNumberReader& reader, Kind kind, int count, int chunkSize)
    : mReader(reader), mKind(kind), mCount(count), mChunkSize(chunkSize > 0 ? chunkSize : kChunk) {
  try {
    mWorker = std::thread([this] { work(); });
  } catch (...) {
    // No thread to be had: the usual reader reads the whole block.
    mWorkerDone = true;
  }
}

CBlockAhead::~CBlockAhead() {
  if (!mFinished) {
    // Unwinding: the worker is stopped where it is; the block has failed.
    {
      std::lock_guard<std::mutex> lock(mMutex);
      mStop = true;
    }
    mToWorker.notify_all();
    if (mWorker.joinable()) mWorker.join();
  }
  for (Batch* batch : mAll) delete batch;
}

void CBlockAhead::feed() {
  Text chunk;
  {
    std::lock_guard<std::mutex> lock(mMutex);
    if (!mSpareTexts.empty()) {
      chunk.swap(mSpareTexts.back());
      mSpareTexts.pop_back();
    }
  }
  chunk.resize(kHeadroom + static_cast<std::size_t>(mChunkSize) + kPadding);
  int filled = 0;
  while (filled < mChunkSize) {
    int got = mReader.readRaw(chunk.data() + kHeadroom + filled, mChunkSize - filled);
    if (got <= 0) {
      mSourceDone = true;
      break;
    }
    filled += got;
  }
  chunk.resize(kHeadroom + static_cast<std::size_t>(filled) + kPadding);
  std::memset(chunk.data() + kHeadroom + filled, 0, kPadding);
  {
    std::lock_guard<std::mutex> lock(mMutex);
    if (filled > 0) mChunks.push_back(std::move(chunk));
    if (mSourceDone) mLastQueued = true;
  }
  mToWorker.notify_one();
}

const CBlockAhead::Batch* CBlockAhead::next() {
  std::unique_lock<std::mutex> lock(mMutex);
  if (mCurrent) {
    mSpare.push_back(mCurrent);
    mCurrent = nullptr;
  }
  for (;;) {
    // The worker is kept in text first; items are handed over while it has
    // enough to go on with.
    const bool room = !mSourceDone && !mWorkerDone && mChunks.size() < kMaxQueued;
    if (room && (mReady.empty() || mChunks.size() < kMaxQueued / 2)) {
      lock.unlock();
      feed();
      lock.lock();
      continue;
    }
    if (!mReady.empty()) {
      mCurrent = mReady.front();
      mReady.pop_front();
      return mCurrent;
    }
    if (mWorkerDone) break;
    mToCaller.wait(lock, [this] {
      return !mReady.empty() || mWorkerDone || (!mSourceDone && mChunks.size() < kMaxQueued);
    });
  }
  lock.unlock();
  finish();
  return nullptr;
}

void CBlockAhead::finish() {
  if (mFinished) return;
  mFinished = true;
  if (mWorker.joinable()) mWorker.join();
  Text back;
  back.swap(mRest);
  for (Text& chunk : mChunks)
    back.insert(back.end(), chunk.begin() + kHeadroom, chunk.end() - static_cast<std::ptrdiff_t>(kPadding));
  mChunks.clear();
  if (!back.empty()) mReader.giveBack(back.data(), back.size());
}

Outcome CBlockAhead::scan(const unsigned char*& p, const unsigned char* end, int& produced) {
  Batch* batch = nullptr;
  {
    std::lock_guard<std::mutex> lock(mMutex);
    if (!mSpare.empty()) {
      batch = mSpare.back();
      mSpare.pop_back();
    }
  }
  if (!batch) {
    std::unique_ptr<Batch> made(new Batch);
    std::lock_guard<std::mutex> lock(mMutex);
    mAll.push_back(made.get());
    batch = made.release();
  }
  batch->points.clear();
  batch->shapes.clear();
  batch->vertices.clear();
  batch->items = 0;
  const unsigned char* at = p;
  Outcome o = at < end ? kRead : kSpanEnd;
  try {
    while (at < end && produced + batch->items < mCount) {
      o = mKind == kPoints ? scanPoint(at, end, *batch) : scanPolygon(at, end, *batch);
      if (o != kRead) break;
      ++batch->items;
    }
  } catch (...) {
    std::lock_guard<std::mutex> lock(mMutex);
    mSpare.push_back(batch);
    throw;
  }
  {
    std::lock_guard<std::mutex> lock(mMutex);
    if (batch->items > 0)
      mReady.push_back(batch);
    else
      mSpare.push_back(batch);
  }
  if (batch->items > 0) mToCaller.notify_one();
  produced += batch->items;
  p = at;
  return o;
}

void CBlockAhead::work() {
  Text text;             // the open item carried over, then the chunk
  std::size_t used = 0;  // valid bytes of `text`
  int produced = 0;
  Text rest;             // set when the worker fails
  bool failed = false;
  try {
    bool last = false;
    while (!last && produced < mCount) {
      Text chunk;
      {
        std::unique_lock<std::mutex> lock(mMutex);
        mToWorker.wait(lock, [this] { return mStop || !mChunks.empty() || mLastQueued; });
        if (mStop) break;
        if (!mChunks.empty()) {
          chunk.swap(mChunks.front());
          mChunks.pop_front();
        } else {
          last = true;
        }
      }
      mToCaller.notify_one();  // room for another chunk
      // The text to parse: the open item, then the chunk. It is put in front
      // of the chunk when it fits there, else the chunk goes behind it.
      unsigned char* begin = text.data();
      std::size_t length = used;
      bool inChunk = false;
      if (!chunk.empty()) {
        const std::size_t size = chunk.size() - kHeadroom - kPadding;
        if (used <= kHeadroom) {
          begin = chunk.data() + kHeadroom - used;
          if (used > 0) std::memcpy(begin, text.data(), used);
          length = used + size;
          inChunk = true;
        } else {
          try {
            text.resize(used + size + kPadding);
          } catch (...) {
            // The chunk goes back unread with the rest.
            std::lock_guard<std::mutex> lock(mMutex);
            mChunks.push_front(std::move(chunk));
            throw;
          }
          std::memcpy(text.data() + used, chunk.data() + kHeadroom, size);
          std::memset(text.data() + used + size, 0, kPadding);
          begin = text.data();
          length = used + size;
        }
      }

      const unsigned char* p = begin;
      Outcome o = kSpanEnd;
      try {
        o = scan(p, begin + length, produced);
      } catch (...) {
        // Out of memory: the usual reader takes over from the last item
        // handed over, which is where this text begins.
        rest.assign(begin, begin + length);
        failed = true;
        break;
      }

      // What is left: an item open at the end of the text, carried into the
      // next chunk; or where the worker stops.
      const std::size_t consumed = static_cast<std::size_t>(p - begin);
      const std::size_t left = length - consumed;
      if (inChunk) {
        if (text.size() < left + kPadding) text.resize(left + kPadding);
        if (left > 0) std::memcpy(text.data(), p, left);
        std::lock_guard<std::mutex> lock(mMutex);
        mSpareTexts.push_back(std::move(chunk));
      } else {
        if (consumed > 0) std::memmove(text.data(), text.data() + consumed, left);
        if (!chunk.empty()) {
          std::lock_guard<std::mutex> lock(mMutex);
          mSpareTexts.push_back(std::move(chunk));
        }
      }
      used = left;
      if (o == kOther || used > kMaxCarry) break;
    }
  } catch (...) {
    // Out of memory: the usual reader takes over from the last whole item.
  }
  std::lock_guard<std::mutex> lock(mMutex);
  if (failed)
    mRest.swap(rest);
  else
    mRest.assign(text.begin(), text.begin() + static_cast<std::ptrdiff_t>(used));
  mWorkerDone = true;
  mToCaller.notify_one();
}

} // namespace TdOrv
