#pragma once
// The file store of the system being built for: what the hosts, tools and tests use for
// the real disk.
#ifdef _WIN32
#include "backend/win32/Win32FileStore.h"
namespace backend {
using NativeFileStore = Win32FileStore;
}
#else
#include "backend/posix/PosixFileStore.h"
namespace backend {
using NativeFileStore = PosixFileStore;
}
#endif
