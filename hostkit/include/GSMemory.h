// The host's memory blocks (handles and pointers) and byte services.
#pragma once
#include "GSTypes.h"
#include "HostKitExport.h"

enum BMFlags : Int32 { ALLOCATE_CLEAR = 1 };

// A relocatable block; null when it cannot be had.
HOSTKIT_API GSHandle BMAllocateHandle(GSSize nBytes, Int32 flags, Int32 reserved);
HOSTKIT_API GSHandle BMReallocHandle(GSHandle handle, GSSize nBytes, Int32 flags, Int32 reserved);
HOSTKIT_API GSSize BMGetHandleSize(GSConstHandle handle);
// Frees the block and clears the handle; a null handle is ignored.
HOSTKIT_API void BMKillHandle(GSHandle* handle);

HOSTKIT_API GSPtr BMAllocatePtr(GSSize nBytes, Int32 flags, Int32 reserved);
HOSTKIT_API void BMKillPtr(GSPtr* pointer);

// Blocks still allocated (handles and pointers), for leak checks.
HOSTKIT_API Int32 BMLiveBlockCount();

HOSTKIT_API void BNCopyMemory(void* destination, const void* source, GSSize nBytes);
HOSTKIT_API void BNClear(void* destination, GSSize nBytes);
