/*
 * Shows an update message and never returns, so callers need no fallback result.
 */
#include "TOrvFrontier.h"

#include "OrvPlatform.h"

namespace TdOrv {

void obsoleteLibraryCalled() {
  Platform::messageBoxAndExit("ORV Library is obsolete", "Please update ORV Library and relaunch the application.");
}

} // namespace TdOrv
