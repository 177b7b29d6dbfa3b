/*
 * Gives each test a directory of its own and fills it with documents built through the library.
 * SetUp creates the directory and stores its path, path() joins names to it, and TearDown deletes
 * the whole tree. A fixture overriding either method must call the one here, or path() would yield
 * names directly under the root.
 */
#include "OrvToolFixture.h"

#include <stdlib.h>
#if defined(_WIN32)
#include <process.h>

#include <random>
#endif

#include <filesystem>
#include <memory>

namespace OrvToolTest {

void OrvToolFixture::SetUp() {
#if defined(_WIN32)
  // A new folder in the user's temporary folder, a path with backslash separators.
  std::error_code failure;
  std::string base = std::filesystem::temp_directory_path(failure).string();
  ASSERT_FALSE(failure) << failure.message();
  while (!base.empty() && (base.back() == '\\' || base.back() == '/')) base.pop_back();
  std::random_device random;
  for (int attempt = 0; attempt < 100 && mDirectory.empty(); ++attempt) {
    std::string name = base + "\\orvtool-test-" + std::to_string(_getpid()) + "-" + std::to_string(random() % 1000000);
    // create_directory returns false when the name is already taken, which leaves mDirectory empty
    // and leads to another random name.
    if (std::filesystem::create_directory(name, failure)) mDirectory = name;
  }
  ASSERT_FALSE(mDirectory.empty()) << "no temporary folder in " << base;
#else
  char name[] = "/tmp/orvtool-test-XXXXXX";
  ASSERT_NE(mkdtemp(name), nullptr);
  mDirectory = name;
#endif
}

void OrvToolFixture::TearDown() {
  std::error_code ignored;
  if (!mDirectory.empty()) std::filesystem::remove_all(mDirectory, ignored);
}

std::string OrvToolFixture::writeScene(const std::string& name, const SceneContent& content, int extraPoints) {
  // The deleter calls release(), so the document is given back on the early return as well.
  std::unique_ptr<TdOrv::COrvMgr, void (*)(TdOrv::COrvMgr*)> document(buildScene(content),
                                                                      [](TdOrv::COrvMgr* d) { d->release(); });
  EXPECT_NE(document, nullptr);
  if (!document) return path(name);
  addPoints(document.get(), extraPoints);
  EXPECT_EQ(writeDocument(document.get(), path(name)), 0) << "the library could not write " << name;
  return path(name);
}

} // namespace OrvToolTest
