/*
 * Keeps a list of file types and hands out ids for them, an id being the 1-based position in the
 * list.
 */
#include "FileTypeManager.h"

namespace FTM {

FileType::FileType(const char* description_, const char* extension_, GSType macType_, GSType creator_,
                   Int32 iconId_)
    : description(description_ != nullptr ? description_ : ""),
      extension(extension_ != nullptr ? extension_ : ""),
      macType(macType_),
      creator(creator_),
      iconId(iconId_) {}

FileTypeManager::FileTypeManager(const char* name) : mName(name != nullptr ? name : "") {}
FileTypeManager::~FileTypeManager() = default;

TypeID FileTypeManager::AddType(const FileType& type, GroupID group) {
  // The extension is given without its dot: "txt" is accepted, ".txt" is not.
  if (group != RootGroup || type.extension.empty() || type.extension.find('.') != std::string::npos)
    return UnknownType;
  mTypes.push_back(type);
  return static_cast<TypeID>(mTypes.size());
}

const FileType* FileTypeManager::GetType(TypeID id) const {
  // Id 1 is the first type added; an id out of range gives null.
  if (id < 1 || id > static_cast<TypeID>(mTypes.size())) return nullptr;
  return &mTypes[static_cast<size_t>(id - 1)];
}

} // namespace FTM
