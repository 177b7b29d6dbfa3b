#include "IOLocation.h"

#include <cctype>
#include <string>

#include "CodePage1252.h"

namespace IO {
namespace {

#ifdef _WIN32
// Windows: names are separated by "\" ("/" is taken for it); a path is
// absolute from a drive ("C:\") or a server share ("\\server\share").
constexpr char kSeparator = '\\';
bool isSeparator(char c) { return c == '\\' || c == '/'; }

// The length of the root ("C:\", "\\server\share"), 0 for a relative path.
std::size_t rootLength(const std::string& path) {
  if (path.size() >= 3 && std::isalpha(static_cast<unsigned char>(path[0])) && path[1] == ':' && path[2] == kSeparator)
    return 3;
  if (path.size() >= 3 && path[0] == kSeparator && path[1] == kSeparator && path[2] != kSeparator) {
    std::string::size_type share = path.find(kSeparator, 2);
    if (share == std::string::npos || share + 1 >= path.size() || path[share + 1] == kSeparator) return 0;
    std::string::size_type end = path.find(kSeparator, share + 1);
    return end == std::string::npos ? path.size() : end;
  }
  return 0;
}
#else
constexpr char kSeparator = '/';
bool isSeparator(char c) { return c == '/'; }
std::size_t rootLength(const std::string& path) { return !path.empty() && path[0] == '/' ? 1 : 0; }
#endif

// Collapses repeated separators and drops a trailing one (the root keeps its own).
GS::String normalised(const std::string& path) {
  std::string out;
  for (std::size_t i = 0; i < path.size(); ++i) {
    char c = isSeparator(path[i]) ? kSeparator : path[i];
#ifdef _WIN32
    if (c == kSeparator && i == 1 && out.size() == 1 && out[0] == kSeparator) {  // "\\server"
      out += c;
      continue;
    }
#endif
    if (c == kSeparator && !out.empty() && out.back() == kSeparator) continue;
    out += c;
  }
  if (out.size() > 1 && out.back() == kSeparator && out.size() > rootLength(out)) out.pop_back();
  return GS::String(out);
}

bool legalName(const Name& name) {
  if (name.IsEmpty() || name == "." || name == "..") return false;
  for (const char* p = name.ToCStr(); *p != '\0'; ++p)
    if (isSeparator(*p)) return false;
  return true;
}

} // namespace

Location::Location(const GS::String& path) : mPath(normalised(path.ToStdString())) {}
Location::Location(const char* path) : mPath(normalised(path != nullptr ? path : "")) {}

bool Location::IsLegal() const { return rootLength(mPath.ToStdString()) > 0; }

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

#ifdef _WIN32
// The ANSI forms of the Windows calls take the path as it is.
std::string Location::ToFileSystemPath() const { return mPath.ToStdString(); }
#else
std::string Location::ToFileSystemPath() const { return HostKit::ansiToUtf8(mPath.ToStdString()); }
#endif

GSErrCode Location::GetLastLocalName(Name* name) const {
  if (name == nullptr || !IsLegal()) return IllegalLocation;
  if (mPath.GetLength() <= rootLength(mPath.ToStdString())) return NoName;
  Int32 slash = mPath.FindLast(kSeparator);
  *name = mPath.GetSubstring(static_cast<USize>(slash + 1), mPath.GetLength());
  return name->IsEmpty() ? NoName : NoError;
}

GSErrCode Location::AppendToLocal(const Name& name) {
  if (!IsLegal()) return IllegalLocation;
  if (!legalName(name)) return NoName;
  GS::String path = mPath;
  if (path.GetLength() > rootLength(path.ToStdString()) || path.ToCStr()[path.GetLength() - 1] != kSeparator)
    path += kSeparator;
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
  const std::size_t root = rootLength(mPath.ToStdString());
  if (mPath.GetLength() <= root) return NoName;
  Int32 slash = mPath.FindLast(kSeparator);
  mPath = static_cast<std::size_t>(slash) < root ? mPath.GetSubstring(0, static_cast<USize>(root))
                                                  : mPath.GetSubstring(0, static_cast<USize>(slash));
  return NoError;
}

} // namespace IO
