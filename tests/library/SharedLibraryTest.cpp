// The shared library as a client sees it: its exported surface and a document
// driven through the public interfaces only.
#include <gtest/gtest.h>

#include <dlfcn.h>

#include <array>
#include <cstdio>
#include <memory>
#include <set>
#include <string>

#include "COrvR.h"
#include "RecordingFeedback.h"

using namespace TdOrv;

namespace {

// Runs nm on the library and collects the names of its defined dynamic symbols. If the pipe cannot
// be opened the set is empty, which makes the comparison in the test fail instead of passing
// unnoticed.
std::set<std::string> exportedSymbols() {
  std::set<std::string> names;
  std::string command = std::string("nm -D --defined-only ") + ORV_LIBRARY_PATH;
  // The deleter is pclose, so the pipe is closed and the child process reaped on every way out.
  std::unique_ptr<FILE, int (*)(FILE*)> pipe(popen(command.c_str(), "r"), pclose);
  if (!pipe) return names;
  std::array<char, 512> line{};
  while (fgets(line.data(), line.size(), pipe.get())) {
    std::string text(line.data());
    std::string::size_type last = text.find_last_of(' ');
    if (last == std::string::npos) continue;
    // A line ends in the type letter, a space and the name, as in "0000000000001130 T
    // orv_get_version". The character just before the last space is therefore the type.
    std::string type = text.substr(last - 1, 1);
    if (type == "T" || type == "W" || type == "D" || type == "B" || type == "R" || type == "V")
      names.insert(text.substr(last + 1, text.find_first_of("\r\n") - last - 1));
  }
  return names;
}

TEST(SharedLibrary, ExportsExactlyTheTwelveEntryPoints) {
  // Whole sets are compared, so an added export fails as surely as a lost one. The mangled names
  // encode the parameter types: changing a signature of one of these methods changes its name here
  // too.
  std::set<std::string> expected = {
      "orv_get_version", "orv_get_extended_version", "orv_get_file_type_list", "orv_new_mgr", "orv_check_format",
      "orv_read_preview_image", "_ZN5TdOrv7COrvMgr13getORVVersionEv", "_ZN5TdOrv7COrvMgr21getExtendedOrvVersionEv",
      "_ZN5TdOrv7COrvMgr15getFileTypeListEv",
      "_ZN5TdOrv7COrvMgr10newCOrvMgrENS_11EVersionORVEPNS_12COrvFeedbackEPNS_14COrvExtStorageE",
      "_ZN5TdOrv7COrvMgr11checkFormatEPNS_10COrvStreamEPci", "_ZN5TdOrv7COrvMgr16readPreviewImageEPNS_10COrvStreamE"};
  EXPECT_EQ(exportedSymbols(), expected);
}

TEST(SharedLibrary, PlainNamesBindByName) {
  void* handle = dlopen(ORV_LIBRARY_PATH, RTLD_NOW | RTLD_LOCAL);
  ASSERT_NE(handle, nullptr) << dlerror();
  // dlsym returns an untyped pointer, so the compiler cannot check these signatures against the
  // library. They must be kept in step by hand.
  auto version = reinterpret_cast<int (*)()>(dlsym(handle, "orv_get_version"));
  auto factory = reinterpret_cast<COrvMgr* (*)(int, COrvFeedback*, COrvExtStorage*)>(dlsym(handle, "orv_new_mgr"));
  ASSERT_NE(version, nullptr);
  ASSERT_NE(factory, nullptr);
  EXPECT_EQ(version(), 20);
  OrvTest::RecordingFeedback feedback;
  // Asking for 21 from a library at version 20 gives null and one message. Version 20 works even
  // with no feedback object.
  EXPECT_EQ(factory(21, &feedback, nullptr), nullptr);
  EXPECT_EQ(feedback.texts(), std::vector<std::string>{"Client is newer than Orv Library!"});
  COrvMgr* doc = factory(20, nullptr, nullptr);
  ASSERT_NE(doc, nullptr);
  // The document's code lives in the library, so it must be released before the handle is closed.
  doc->release();
  dlclose(handle);
}

TEST(SharedLibrary, GeometryThroughPublicInterfaces) {
  OrvTest::RecordingFeedback feedback;
  COrvMgr* doc = COrvMgr::createDocument(&feedback);
  ASSERT_NE(doc, nullptr);
  for (int i = 0; i < 4; ++i) doc->getPoints()->newOrvObject(-1)->x = i;
  COrvPolygon* p = doc->getPolygons()->newOrvObject(-1);
  for (int i = 0; i < 4; ++i) p->getVertices()->newOrvObject(-1)->point = i;
  // A hole has its own vertex list, so the outer polygon still counts 4 vertices afterwards.
  p->getHoles()->newOrvObject(-1)->getVertices()->newOrvObject(-1)->point = 2;
  EXPECT_EQ(doc->getPolygons()->getOrvObject(0)->getVertices()->getNbObjects(), 4);
  EXPECT_EQ(doc->getPoints()->getOrvObject(3)->x, 3.0);
  // The first call removes the only polygon. The second finds the list empty and reports that
  // through the feedback.
  doc->getPolygons()->removeObject(-1);
  doc->getPolygons()->removeObject(-1);
  EXPECT_EQ(feedback.texts(), std::vector<std::string>{"removeObject: no more object to remove"});
  delete doc;  // the virtual destructor frees the document like release
}

} // namespace
