// DG: the system file dialog for opening a file, with filters from a file type
// manager. Here its answer is the next "file" action of the dialog script.
#pragma once
#include <vector>

#include "FileTypeManager.h"
#include "HostKitExport.h"
#include "IOLocation.h"

namespace DG {

class HOSTKIT_API FileDialog {
public:
  enum Type { OpenFile };
  explicit FileDialog(Type type = OpenFile);
  ~FileDialog();

  void AddFilter(const FTM::FileTypeManager& manager, FTM::TypeID type);
  // True when the user picked a file.
  bool Invoke();
  const IO::Location& GetSelectedFile() const { return mSelected; }
  // The extensions offered, in order.
  const std::vector<std::string>& GetFilters() const { return mFilters; }

private:
  std::vector<std::string> mFilters;
  IO::Location mSelected;
};

} // namespace DG
