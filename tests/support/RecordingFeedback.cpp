/*
 * Stores messages and progress calls in order and answers queries on the message texts by exact or
 * partial match. The number of stored progress calls also decides when progress starts to answer
 * false.
 */
#include "RecordingFeedback.h"

namespace OrvTest {

bool RecordingFeedback::message(TdOrv::COrvMgr* document, const char* text) {
  messages.push_back({document, text ? text : "<null>"});
  return true;
}

bool RecordingFeedback::progress(TdOrv::COrvMgr*, int value, int max) {
  progressCalls.emplace_back(value, max);
  // The current call is already counted: with cancelAtCall 3, calls 1 and 2 answer true and later
  // ones false.
  return cancelAtCall == 0 || static_cast<int>(progressCalls.size()) < cancelAtCall;
}

std::vector<std::string> RecordingFeedback::texts() const {
  std::vector<std::string> out;
  for (const Message& m : messages) out.push_back(m.text);
  return out;
}

bool RecordingFeedback::has(const std::string& text) const {
  for (const Message& m : messages)
    if (m.text == text) return true;
  return false;
}

bool RecordingFeedback::hasContaining(const std::string& part) const {
  for (const Message& m : messages)
    if (m.text.find(part) != std::string::npos) return true;
  return false;
}

void RecordingFeedback::clear() {
  messages.clear();
  // This also restarts the count that cancelAtCall is compared with.
  progressCalls.clear();
}

} // namespace OrvTest
