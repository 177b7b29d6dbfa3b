// Platform services: code page, raise texts, system error text, diagnostics.
#include <gtest/gtest.h>

#include <cerrno>
#include <stdexcept>
#include <string>

#if defined(_WIN32)
#include <windows.h>
#endif

#include "Diagnostics.h"
#include "OrvPlatform.h"
#include "OrvRaise.h"

using namespace TdOrv;

namespace {

// Exercises the platform layer through its visible results: code page conversion in both
// directions, the texts of raised errors, the routing of diagnostics to sinks and the clock. Error
// texts are collected by raised(), which runs a raising function and returns the message it threw.
// The diagnostics test relies on scope: a sink receives texts while its guard lives, and the one
// before it takes over again afterwards.
TEST(CodePage, Windows1252ToUtf8AndBack) {
  struct Case {
    std::string ansi;
    std::string utf8;
  } cases[] = {
      {"plain", "plain"},
      {"\x80", "\xE2\x82\xAC"},            // euro sign
      {"caf\xE9", "caf\xC3\xA9"},          // e acute
      {"\x9F", "\xC5\xB8"},                // Y diaeresis
      {"\x81", "\xC2\x81"},                // undefined byte keeps its value
      {"\xFF", "\xC3\xBF"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(Platform::ansiToUtf8(c.ansi), c.utf8);
    EXPECT_EQ(Platform::utf8ToAnsi(c.utf8), c.ansi);
  }
  // The three bytes spell one character, so one question mark stands for all of them.
  EXPECT_EQ(Platform::utf8ToAnsi("\xE4\xB8\xAD"), "?") << "outside the code page";
  EXPECT_EQ(Platform::utf8ToAnsi("\xC3"), "?") << "truncated sequence";
}

std::string raised(void (*raise)()) {
  try {
    raise();
  } catch (const std::runtime_error& e) {
    return e.what();
  }
  // Reached only when the function returns normally; an exception not derived from
  // std::runtime_error passes through and fails the test.
  return "<nothing raised>";
}

TEST(Raise, MessageForms) {
  EXPECT_EQ(raised([] { raiseError("plain"); }), "plain");
  EXPECT_EQ(raised([] { raiseError(nullptr); }), "exception");
  EXPECT_EQ(raised([] { raiseAssertion("Invalid application tag"); }), "Invalid application tag (assertion failed)");
  EXPECT_EQ(raised([] { raiseNullPointer("mTree is NULL"); }), "mTree is NULL (pointer is NULL)");
  EXPECT_EQ(raised([] { raiseNullPointer(nullptr); }), "exception (pointer is NULL)");
  EXPECT_EQ(raised([] { raiseFormatted("%d items", 3); }), "3 items");
#if defined(_WIN32)
  // The system's message table: its text (without the table's line break), or
  // the number for a code it has no text for.
  std::string notFound = raised([] {
    // Set inside the lambda, directly before the raise, so that no other call can change the error
    // code in between.
    SetLastError(ERROR_FILE_NOT_FOUND);
    raiseSystemError("open");
  });
  // Longer than "open ()" means that the parentheses hold some text; the wording itself isn't
  // compared, as it depends on the system's language.
  ASSERT_GT(notFound.size(), std::string("open ()").size()) << notFound;
  EXPECT_EQ(notFound.compare(0, 6, "open ("), 0) << notFound;
  EXPECT_EQ(notFound.back(), ')');
  EXPECT_EQ(notFound.find_first_of("\r\n"), std::string::npos) << notFound;
  EXPECT_EQ(notFound.find("error #"), std::string::npos) << notFound;
  EXPECT_EQ(raised([] {
              SetLastError(99999);
              raiseSystemError("x");
            }),
            "x (error #99999)");
#else
  // The same order matters for errno: it is set right before the call that turns it into text.
  EXPECT_EQ(raised([] {
              errno = ENOENT;
              raiseSystemError("open");
            }),
            "open (No such file or directory)");
  EXPECT_EQ(raised([] {
              errno = 99999;
              raiseSystemError("x");
            }),
            "x (error #99999)");
#endif
  std::string longText(5000, 'a');
  // Static, because a lambda that captures nothing is the only kind that converts to the plain
  // function pointer raised() takes.
  static std::string* text = &longText;
  // A formatted message is cut, not refused: of 5000 characters 2047 remain.
  EXPECT_EQ(raised([] { raiseFormatted("%s", text->c_str()); }).size(), 2047u);
}

// Records each text with its level in front, as in "1:two 2", or throws when told to, standing in
// for a sink that breaks.
struct Sink : IDiagnosticSink {
  std::vector<std::string> texts;
  bool fail = false;
  void report(int level, const char* text) override {
    if (fail) throw std::runtime_error("sink failed");
    texts.push_back(std::to_string(level) + ":" + text);
  }
};

TEST(Diagnostics, ScopedSinksRestoreAndSwallowFailures) {
  emitDiagnostic(0, "dropped");  // no sink: nothing happens
  // Declared before the guards and outside their scope, so both sinks outlive the guards that
  // point to them and can be read at the end.
  Sink outer, inner;
  {
    CScopedDiagnosticSink a(&outer, true);
    emitDiagnostic(0, "one");
    {
      // While this guard lives "two 2" goes to the inner sink alone; when its scope ends, "three"
      // reaches the outer one again.
      CScopedDiagnosticSink b(&inner);
      emitDiagnosticf(1, "two %d", 2);
    }
    emitDiagnostic(0, "three");
    // From here the outer sink throws before it records, so "swallowed" must be missing from its
    // texts and the exception must not reach the caller.
    outer.fail = true;
    EXPECT_NO_THROW(emitDiagnostic(0, "swallowed"));
  }
  emitDiagnostic(0, "dropped again");
  EXPECT_EQ(outer.texts, (std::vector<std::string>{"0:one", "0:three"}));
  EXPECT_EQ(inner.texts, (std::vector<std::string>{"1:two 2"}));
}

TEST(Clock, IsMonotonic) {
  long long a = Platform::clockMilliseconds();
  long long b = Platform::clockMilliseconds();
  // Equal values are allowed, since both calls can fall in the same millisecond.
  EXPECT_LE(a, b);
}

} // namespace
