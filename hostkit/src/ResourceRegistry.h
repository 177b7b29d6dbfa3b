// The host's view of the resource modules: which one an add-on opened last
// (while it was being loaded).
#pragma once
#include "HostKitExport.h"
#include "RSResources.h"

HOSTKIT_API GSResModule RSLastOpenedModule();
