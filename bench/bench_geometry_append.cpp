// Appending 1,000,000 points and 1,000,000 four-vertex polygons through the
// public interfaces, against a plain std::vector of the same records.
#include <benchmark/benchmark.h>

#include <malloc.h>

#include <cstdio>
#include <vector>

#include "COrvR.h"

using namespace TdOrv;

namespace {

constexpr int kCount = 1000000;

// Heap bytes in use: unlike the resident size it does not hide memory that the
// allocator kept from an earlier iteration.
long heapBytesInUse() { return static_cast<long>(mallinfo2().uordblks + mallinfo2().hblkhd); }

// Creating, filling and releasing the document are all timed. The heap counter is read while the
// document is still alive; each iteration overwrites it, so the last one is reported.
void OrvPoints(benchmark::State& state) {
  for (auto _ : state) {
    long before = heapBytesInUse();
    COrvMgr* doc = COrvMgr::createDocument();
    TOrvObjectMgr<COrvVector>* points = doc->getPoints();
    for (int i = 0; i < kCount; ++i) {
      COrvVector* p = points->newOrvObject(-1);
      p->x = i;
      p->y = i * 0.5;
      p->z = 1.0;
    }
    state.counters["bytes/point"] = static_cast<double>(heapBytesInUse() - before) / kCount;
    doc->release();
  }
  state.SetItemsProcessed(state.iterations() * kCount);
}

// Nothing is reserved, so the time includes the moves at each growth, and bytes/point includes the
// spare capacity left at the end. The vector is freed inside the iteration, as the document is in
// OrvPoints.
void BaselineVectorPoints(benchmark::State& state) {
  for (auto _ : state) {
    long before = heapBytesInUse();
    std::vector<COrvVector> points;
    for (int i = 0; i < kCount; ++i) points.push_back({static_cast<double>(i), i * 0.5, 1.0});
    benchmark::DoNotOptimize(points.data());
    state.counters["bytes/point"] = static_cast<double>(heapBytesInUse() - before) / kCount;
  }
  state.SetItemsProcessed(state.iterations() * kCount);
}

void OrvPolygons(benchmark::State& state) {
  for (auto _ : state) {
    long before = heapBytesInUse();
    COrvMgr* doc = COrvMgr::createDocument();
    TOrvObjectMgr<COrvPolygon>* polygons = doc->getPolygons();
    for (int i = 0; i < kCount; ++i) {
      COrvPolygon* p = polygons->newOrvObject(-1);
      TOrvObjectMgr<COrvVertex>* vertices = p->getVertices();
      // Polygon i refers to the points i to i + 3. The document holds no points here; the indices
      // are merely stored.
      for (int v = 0; v < 4; ++v) vertices->newOrvObject(-1)->point = i + v;
    }
    state.counters["bytes/polygon"] = static_cast<double>(heapBytesInUse() - before) / kCount;
    doc->release();
  }
  state.SetItemsProcessed(state.iterations() * kCount);
}

// Each polygon owns a separate heap block for its vertices, while the empty hole list needs none.
struct PlainPolygon {
  bool smoothed;
  int material;
  std::vector<COrvVertex> vertices;
  std::vector<std::vector<COrvVertex>> holes;
};

void BaselineVectorPolygons(benchmark::State& state) {
  for (auto _ : state) {
    long before = heapBytesInUse();
    std::vector<PlainPolygon> polygons;
    for (int i = 0; i < kCount; ++i) {
      polygons.push_back({false, 0, {}, {}});
      // The four vertices are pushed one at a time into an empty vector, so its regrowth is part
      // of the baseline.
      for (int v = 0; v < 4; ++v) polygons.back().vertices.push_back({i + v, 0, 0.0f, 0.0f});
    }
    benchmark::DoNotOptimize(polygons.data());
    state.counters["bytes/polygon"] = static_cast<double>(heapBytesInUse() - before) / kCount;
  }
  state.SetItemsProcessed(state.iterations() * kCount);
}

} // namespace

// A fixed count of three iterations replaces the library's own choice by running time, so all four
// cases do equal work.
BENCHMARK(OrvPoints)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BaselineVectorPoints)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(OrvPolygons)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BaselineVectorPolygons)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK_MAIN();
