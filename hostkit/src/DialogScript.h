// The user's actions for the host's dialogs, one a line ("#" starts a comment):
//   click N          clicks button item N
//   check N [on|off] sets (or toggles) check box item N
//   radio N          selects radio button item N
//   popup N K        selects entry K (1-based) of popup item N
//   file PATH        the file the next file dialog picks ("file -" cancels it)
// A modal dialog whose actions run out is closed as cancelled.
#pragma once
#include <deque>
#include <string>
#include <vector>

#include "GSTypes.h"
#include "HostKitExport.h"

namespace HostKit {

struct DialogAction {
  enum Kind { Click, Check, Radio, PopUp, File } kind = Click;
  Int32 item = 0;
  Int32 value = -1;     // Check: 1 on, 0 off, -1 toggle; PopUp: the entry
  std::string path;     // File: the path, empty when cancelled
  int line = 0;
};

class HOSTKIT_API DialogScript {
public:
  // Replaces the actions; false with a message naming the line.
  bool parse(const std::string& text, std::string& error);
  void clear() { mActions.clear(); }
  bool empty() const { return mActions.empty(); }
  const DialogAction& front() const { return mActions.front(); }
  DialogAction take();
  size_t size() const { return mActions.size(); }

private:
  std::deque<DialogAction> mActions;
};

HOSTKIT_API DialogScript& dialogScript();
// What the dialogs did with the actions: opened, played, ignored and closed.
HOSTKIT_API std::vector<std::string>& dialogLog();
HOSTKIT_API bool loadDialogScript(const std::string& path, std::string& error);

} // namespace HostKit
