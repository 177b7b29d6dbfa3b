/*
 * Records the library and file versions from the Orv processing instruction and raises an error on
 * elements, attributes, text or end tags. Instructions with another target change nothing.
 */
#include "CCheckORVFile.h"

#include <cmath>
#include <cstdio>
#include <cstring>

#include "OrvRaise.h"

namespace TdOrv {

bool CCheckORVFile::OnProcessingInstruction(const char* target, const char* data) {
  if (std::strcmp(target, "Orv") != 0) return true;
  double library = 0, file = 0;
  // Both numbers must be read, in this order; one alone changes nothing.
  if (std::sscanf(data ? data : "", "library=\"%lf\" file=\"%lf\"", &library, &file) == 2) {
    // An unlisted library version, such as 1.5, leaves the field unchanged while the file version
    // is still recorded.
    if (library == 1.0 || library == 2.01) mLibraryVersion = library;
    // A file version no int can hold (or not a number) leaves both at 0.
    if (std::isfinite(file) && std::fabs(file) < 2147483647.0) {
      mFileMajor = static_cast<int>(file);
      mFileMinor = static_cast<int>((file - mFileMajor) * 10);
    }
  }
  return false;
}

void* CCheckORVFile::OnStartElement(const char*) { raiseError("XML mais pas ORV"); }
void CCheckORVFile::OnAttribute(const char*, const char*) { raiseError("Impossible"); }
void CCheckORVFile::OnText(const char*) { raiseError("Impossible"); }
void CCheckORVFile::OnEndElement(void*) { raiseError("Impossible"); }

} // namespace TdOrv
