// The shared library as a client sees it: its exported surface and a document
// driven through the public interfaces only.
#include <gtest/gtest.h>

#if defined(_WIN32)
#include <windows.h>
#else
#include <dlfcn.h>
#endif

#include <array>
#include <cstdint>
#include <fstream>
#include <iterator>
#include <cstdio>
#include <memory>
#include <set>
#include <string>

#include "COrvR.h"
#include "RecordingFeedback.h"

using namespace TdOrv;

namespace {

#if defined(_WIN32)
// The names of the DLL's export table, read from the file's PE32 headers.
std::set<std::string> exportedSymbols() {
  std::set<std::string> names;
  std::ifstream in(ORV_LIBRARY_PATH, std::ios::binary);
  std::string image((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  // Reads a little-endian value and gives 0 beyond the end of the image, so a truncated file leads
  // to zeros instead of a read outside the buffer.
  auto u16 = [&](std::size_t at) { return at + 2 <= image.size() ? unsigned(std::uint8_t(image[at])) | unsigned(std::uint8_t(image[at + 1])) << 8 : 0u; };
  auto u32 = [&](std::size_t at) { return at + 4 <= image.size() ? u16(at) | u16(at + 2) << 16 : 0u; };
  // The field at 0x3C of the DOS header holds the offset of the PE signature.
  const std::size_t pe = u32(0x3C);
  // Any other format gives an empty set, which then fails the comparison. PE32+ keeps its data
  // directories at another offset, so the fixed numbers below would not fit it.
  if (u32(pe) != 0x4550 || u16(pe + 24) != 0x10B) return names;  // "PE\0\0", PE32
  // The signature and COFF header take 24 bytes. The optional header follows, with its size at pe
  // + 20, and then the section table.
  const std::size_t sections = pe + 24 + u16(pe + 20);
  // Turns an address in the loaded image into an offset in the file through the section that
  // covers it. For a section loaded at 0x2000 and stored at 0x600, address 0x2010 becomes 0x610.
  // An address in no section gives the image size, which the readers above answer with 0.
  auto fileOffset = [&](unsigned rva) -> std::size_t {
    for (unsigned i = 0; i < u16(pe + 6); ++i) {
      std::size_t section = sections + 40 * i;
      unsigned start = u32(section + 12), size = u32(section + 8);
      if (rva >= start && rva < start + size) return rva - start + u32(section + 20);
    }
    return image.size();
  };
  // In PE32 the data directories start 96 bytes into the optional header, and the first entry is
  // the export table.
  const std::size_t exports = fileOffset(u32(pe + 24 + 96));
  const unsigned count = u32(exports + 24);
  const std::size_t table = fileOffset(u32(exports + 32));
  // The limit of 1000 ends the loop early if a damaged header gives a huge count.
  for (unsigned i = 0; i < count && i < 1000; ++i) {
    std::size_t at = fileOffset(u32(table + 4 * i));
    if (at >= image.size()) break;
    // Copies up to the zero byte. The terminator of the image string itself stops a name that runs
    // to the end of the file.
    names.insert(std::string(image.c_str() + at));
  }
  return names;
}
#else
// Asks nm for the defined dynamic symbols and keeps the names of the listed global and weak kinds.
// If the command cannot be started the set is empty, so the comparison with the expected names
// fails.
std::set<std::string> exportedSymbols() {
  std::set<std::string> names;
  std::string command = std::string("nm -D --defined-only ") + ORV_LIBRARY_PATH;
  // pclose is the deleter, so the pipe is closed on each way out.
  std::unique_ptr<FILE, int (*)(FILE*)> pipe(popen(command.c_str(), "r"), pclose);
  if (!pipe) return names;
  std::array<char, 512> line{};
  while (fgets(line.data(), line.size(), pipe.get())) {
    std::string text(line.data());
    std::string::size_type last = text.find_last_of(' ');
    if (last == std::string::npos) continue;
    // A line reads address, type letter, name. In "0000000000001139 T orv_get_version" the last
    // space precedes the name and the letter stands directly before it.
    std::string type = text.substr(last - 1, 1);
    if (type == "T" || type == "W" || type == "D" || type == "B" || type == "R" || type == "V")
      names.insert(text.substr(last + 1, text.find_first_of("\r\n") - last - 1));
  }
  return names;
}
#endif

// Compares whole sets, so an additional exported symbol fails the test just as a missing one does.
// Six plain names stand beside six mangled C++ members.
TEST(SharedLibrary, ExportsExactlyTheTwelveEntryPoints) {
  std::set<std::string> expected = {
      "orv_get_version", "orv_get_extended_version", "orv_get_file_type_list", "orv_new_mgr", "orv_check_format",
      "orv_read_preview_image", "_ZN5TdOrv7COrvMgr13getORVVersionEv", "_ZN5TdOrv7COrvMgr21getExtendedOrvVersionEv",
      "_ZN5TdOrv7COrvMgr15getFileTypeListEv",
      "_ZN5TdOrv7COrvMgr10newCOrvMgrENS_11EVersionORVEPNS_12COrvFeedbackEPNS_14COrvExtStorageE",
      "_ZN5TdOrv7COrvMgr11checkFormatEPNS_10COrvStreamEPci", "_ZN5TdOrv7COrvMgr16readPreviewImageEPNS_10COrvStreamE"};
  EXPECT_EQ(exportedSymbols(), expected);
}

TEST(SharedLibrary, PlainNamesBindByName) {
#if defined(_WIN32)
  HMODULE handle = LoadLibraryA(ORV_LIBRARY_PATH);
  ASSERT_NE(handle, nullptr) << "error " << GetLastError();
  auto symbol = [&](const char* name) { return reinterpret_cast<void*>(GetProcAddress(handle, name)); };
#else
  void* handle = dlopen(ORV_LIBRARY_PATH, RTLD_NOW | RTLD_LOCAL);
  ASSERT_NE(handle, nullptr) << dlerror();
  auto symbol = [&](const char* name) { return dlsym(handle, name); };
#endif
  // A looked-up symbol carries no type, so these signatures must agree with the library by hand;
  // the compiler cannot check them.
  auto version = reinterpret_cast<int (*)()>(symbol("orv_get_version"));
  auto factory = reinterpret_cast<COrvMgr* (*)(int, COrvFeedback*, COrvExtStorage*)>(symbol("orv_new_mgr"));
  ASSERT_NE(version, nullptr);
  ASSERT_NE(factory, nullptr);
  EXPECT_EQ(version(), 20);
  OrvTest::RecordingFeedback feedback;
  // A client version above the library's 20 gets no document, only the message. The equal version
  // below is accepted.
  EXPECT_EQ(factory(21, &feedback, nullptr), nullptr);
  EXPECT_EQ(feedback.texts(), std::vector<std::string>{"Client is newer than Orv Library!"});
  COrvMgr* doc = factory(20, nullptr, nullptr);
  ASSERT_NE(doc, nullptr);
  // Must happen before the library is unloaded, because the code that frees the document lives in
  // it.
  doc->release();
#if defined(_WIN32)
  FreeLibrary(handle);
#else
  dlclose(handle);
#endif
}

TEST(SharedLibrary, GeometryThroughPublicInterfaces) {
  OrvTest::RecordingFeedback feedback;
  COrvMgr* doc = COrvMgr::createDocument(&feedback);
  ASSERT_NE(doc, nullptr);
  // Index -1 appends, so point 3 ends up with x = 3.
  for (int i = 0; i < 4; ++i) doc->getPoints()->newOrvObject(-1)->x = i;
  COrvPolygon* p = doc->getPolygons()->newOrvObject(-1);
  for (int i = 0; i < 4; ++i) p->getVertices()->newOrvObject(-1)->point = i;
  // The hole has a vertex list of its own. Its one vertex must not add to the four of the outline.
  p->getHoles()->newOrvObject(-1)->getVertices()->newOrvObject(-1)->point = 2;
  EXPECT_EQ(doc->getPolygons()->getOrvObject(0)->getVertices()->getNbObjects(), 4);
  EXPECT_EQ(doc->getPoints()->getOrvObject(3)->x, 3.0);
  doc->getPolygons()->removeObject(-1);
  // The first call took the only polygon, so this one finds the list empty and reports it, without
  // any other effect expected.
  doc->getPolygons()->removeObject(-1);
  EXPECT_EQ(feedback.texts(), std::vector<std::string>{"removeObject: no more object to remove"});
  delete doc;  // the virtual destructor frees the document like release
}

} // namespace
