// FTM: the file type manager that feeds the file dialog's filters.
#pragma once
#include <string>
#include <vector>

#include "GSTypes.h"
#include "HostKitExport.h"

namespace FTM {

using TypeID = Int32;
using GroupID = Int32;
constexpr TypeID UnknownType = -1;
constexpr GroupID RootGroup = 0;

struct HOSTKIT_API FileType {
  FileType(const char* description, const char* extension, GSType macType, GSType creator, Int32 iconId = 0);
  std::string description;
  std::string extension;  // without its dot
  GSType macType;
  GSType creator;
  Int32 iconId;
};

class HOSTKIT_API FileTypeManager {
public:
  explicit FileTypeManager(const char* name);
  ~FileTypeManager();

  // UnknownType when the type has no extension or the group is unknown.
  TypeID AddType(const FileType& type, GroupID group = RootGroup);
  const FileType* GetType(TypeID id) const;
  const char* GetName() const { return mName.c_str(); }

private:
  std::string mName;
  std::vector<FileType> mTypes;
};

} // namespace FTM
