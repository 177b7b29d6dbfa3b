/*
 * Gives each test its own directory under /tmp and turns a SceneContent into a document file
 * inside it. gtest calls SetUp before the test body, so mDirectory is set by the time path() or
 * writeScene() uses it, and TearDown then deletes the whole tree.
 */
#include "OrvToolFixture.h"

#include <stdlib.h>

#include <filesystem>
#include <memory>

namespace OrvToolTest {

void OrvToolFixture::SetUp() {
  char name[] = "/tmp/orvtool-test-XXXXXX";
  ASSERT_NE(mkdtemp(name), nullptr);
  mDirectory = name;
}

void OrvToolFixture::TearDown() {
  std::error_code ignored;
  // mDirectory is still empty when mkdtemp failed, and the error code overload keeps a failed
  // removal from throwing.
  if (!mDirectory.empty()) std::filesystem::remove_all(mDirectory, ignored);
}

std::string OrvToolFixture::writeScene(const std::string& name, const SceneContent& content, int extraPoints) {
  // The deleter calls release(), so the document is given back on the early return too.
  std::unique_ptr<TdOrv::COrvMgr, void (*)(TdOrv::COrvMgr*)> document(buildScene(content),
                                                                      [](TdOrv::COrvMgr* d) { d->release(); });
  EXPECT_NE(document, nullptr);
  if (!document) return path(name);
  addPoints(document.get(), extraPoints);
  EXPECT_EQ(writeDocument(document.get(), path(name)), 0) << "the library could not write " << name;
  return path(name);
}

} // namespace OrvToolTest
