// A test with its own temporary directory, removed afterwards.
#pragma once
#include <gtest/gtest.h>

#include <string>

#include "TestDocument.h"

namespace OrvToolTest {

class OrvToolFixture : public ::testing::Test {
protected:
  void SetUp() override;
  void TearDown() override;

  // `name` in the test's directory, joined with the system's separator.
  std::string path(const std::string& name) const { return mDirectory + kSeparator + name; }
#if defined(_WIN32)
  static constexpr const char* kSeparator = "\\";
#else
  static constexpr const char* kSeparator = "/";
#endif
  // Builds the scene, writes it to `name` and returns its path; the test
  // fails when the library cannot write it.
  std::string writeScene(const std::string& name, const SceneContent& content = SceneContent(), int extraPoints = 0);

private:
  std::string mDirectory;
};

} // namespace OrvToolTest
