// A COrvFeedback that records every message and progress call, and can
// answer false to progress from a given call on.
#pragma once
#include <string>
#include <utility>
#include <vector>

#include "COrvFeedback.h"

namespace OrvTest {

class RecordingFeedback : public TdOrv::COrvFeedback {
public:
  struct Message {
    TdOrv::COrvMgr* document;
    std::string text;
  };

  bool message(TdOrv::COrvMgr* document, const char* text) override;
  bool progress(TdOrv::COrvMgr* document, int value, int max) override;

  // Progress calls from this 1-based call on answer false (0: never).
  int cancelAtCall = 0;

  std::vector<Message> messages;
  std::vector<std::pair<int, int>> progressCalls;

  std::vector<std::string> texts() const;
  bool has(const std::string& text) const;
  bool hasContaining(const std::string& part) const;
  void clear();
};

} // namespace OrvTest
