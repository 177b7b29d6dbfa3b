/*
 * Holds an absolute path as text and edits it name by name without touching the disk. The
 * constructors normalise the path, and the editing methods keep that form, so the last slash
 * always stands before the last name. An illegal location, empty or not starting with a slash, can
 * be built but is refused by the other methods that return a code.
 */
#include "IOLocation.h"

#include "CodePage1252.h"

namespace IO {
namespace {

// Collapses repeated separators and drops a trailing one (the root stays "/").
GS::String normalised(const std::string& path) {
  // For example "//a///b/" becomes "/a/b".
  std::string out;
  for (char c : path) {
    if (c == '/' && !out.empty() && out.back() == '/') continue;
    out += c;
  }
  if (out.size() > 1 && out.back() == '/') out.pop_back();
  return GS::String(out);
}

bool legalName(const Name& name) {
  return !name.IsEmpty() && name.FindFirst('/') < 0 && name != "." && name != "..";
}

} // namespace

Location::Location(const GS::String& path) : mPath(normalised(path.ToStdString())) {}
Location::Location(const char* path) : mPath(normalised(path != nullptr ? path : "")) {}

bool Location::IsLegal() const { return !mPath.IsEmpty() && mPath.ToCStr()[0] == '/'; }

GSErrCode Location::ToPath(GS::String* path) const {
  if (path == nullptr) return IllegalLocation;
  if (!IsLegal()) {
    path->Clear();
    return IllegalLocation;
  }
  *path = mPath;
  return NoError;
}

GSErrCode Location::ToDisplayText(GS::String* text) const { return ToPath(text); }

// The path is held in the host's code page and converted only here, for system calls.
std::string Location::ToFileSystemPath() const { return HostKit::ansiToUtf8(mPath.ToStdString()); }

GSErrCode Location::GetLastLocalName(Name* name) const {
  if (name == nullptr || !IsLegal()) return IllegalLocation;
  Int32 slash = mPath.FindLast('/');
  *name = mPath.GetSubstring(static_cast<USize>(slash + 1), mPath.GetLength());
  // The root has no last name, so "/" gives NoName.
  return name->IsEmpty() ? NoName : NoError;
}

GSErrCode Location::AppendToLocal(const Name& name) {
  if (!IsLegal()) return IllegalLocation;
  if (!legalName(name)) return NoName;
  GS::String path = mPath;
  // "/" plus "b" gives "/b", and "/a" plus "b" gives "/a/b".
  if (path != "/") path += '/';
  path += name;
  mPath = path;
  return NoError;
}

GSErrCode Location::SetLastLocalName(const Name& name) {
  GSErrCode error = DeleteLastLocalName();
  if (error != NoError) return error;
  return AppendToLocal(name);
}

GSErrCode Location::DeleteLastLocalName() {
  if (!IsLegal()) return IllegalLocation;
  if (mPath == "/") return NoName;
  Int32 slash = mPath.FindLast('/');
  // "/a/b" becomes "/a"; for "/a" the slash is at 0 and must be kept, giving "/".
  mPath = slash == 0 ? GS::String("/") : mPath.GetSubstring(0, static_cast<USize>(slash));
  return NoError;
}

} // namespace IO
