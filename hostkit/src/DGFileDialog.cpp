/*
 * Answers a file dialog from the shared dialog script, logging the filters first and then the
 * chosen path or the cancel.
 */
#include "DGFileDialog.h"

#include "DialogScript.h"

namespace DG {

FileDialog::FileDialog(Type) {}
FileDialog::~FileDialog() = default;

void FileDialog::AddFilter(const FTM::FileTypeManager& manager, FTM::TypeID type) {
  if (const FTM::FileType* fileType = manager.GetType(type)) mFilters.push_back(fileType->extension);
}

bool FileDialog::Invoke() {
  std::string filters;
  for (const std::string& filter : mFilters) filters += (filters.empty() ? "" : ", ") + filter;
  HostKit::dialogLog().push_back("file dialog (" + filters + ")");
  HostKit::DialogScript& script = HostKit::dialogScript();
  // An action of another kind is left in the script for a modal dialog to take.
  if (script.empty() || script.front().kind != HostKit::DialogAction::File) {
    HostKit::dialogLog().push_back("file dialog cancelled: no file action");
    return false;
  }
  HostKit::DialogAction action = script.take();
  // The parser stores "file -" as an empty path; the action is used up all the same.
  if (action.path.empty()) {
    HostKit::dialogLog().push_back("file dialog cancelled");
    return false;
  }
  mSelected = IO::Location(action.path.c_str());
  HostKit::dialogLog().push_back("file " + action.path);
  return true;
}

} // namespace DG
