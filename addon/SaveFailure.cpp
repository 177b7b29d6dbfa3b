#include "SaveFailure.h"

#include <cstdio>
#include <new>

#include "Cancel.h"
#include "GSException.h"

namespace VEL {
namespace {

// A save runs on the host's thread; one slot per thread keeps saves apart.
thread_local std::string gCause;

} // namespace

void noteSaveFailure(const std::string& cause) {
  try {
    if (gCause.empty()) gCause = cause;
  } catch (...) {
    // Out of memory while noting: the protocol names that instead.
  }
}

std::string takeSaveFailure() {
  std::string cause;
  cause.swap(gCause);
  return cause;
}

void noteCurrentException() {
  try {
    throw;
  } catch (const Cancel&) {
    noteSaveFailure("cancelled");
  } catch (const std::bad_alloc&) {
    noteSaveFailure("out of memory");
  } catch (const GS::OutOfMemoryException&) {
    noteSaveFailure("out of memory");
  } catch (const GS::GSException& e) {
    char id[16];
    std::snprintf(id, sizeof id, "0x%08X", static_cast<unsigned>(e.GetID()));
    noteSaveFailure(std::string(e.GetMessage()) + " (error " + id + ")");
  } catch (const std::exception& e) {
    noteSaveFailure(e.what());
  } catch (...) {
    noteSaveFailure("unknown failure");
  }
}

void checkHostCall(GSErrCode result, const char* call) {
  if (result == NoError) return;
  char text[160];
  std::snprintf(text, sizeof text, "the host call %s failed", call);
  throw GS::GeneralException(text, result);
}

} // namespace VEL
