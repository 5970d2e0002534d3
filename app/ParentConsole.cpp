#include "app/ParentConsole.h"

#ifdef _WIN32
#include <cstdio>

#include <windows.h>

namespace {

// True when the handle already leads somewhere: a redirection given by the parent.
bool Leads(DWORD which) {
    HANDLE handle = ::GetStdHandle(which);
    return handle && handle != INVALID_HANDLE_VALUE && ::GetFileType(handle) != FILE_TYPE_UNKNOWN;
}

}  // namespace

void ParentConsole::Attach() {
    const bool out = Leads(STD_OUTPUT_HANDLE), err = Leads(STD_ERROR_HANDLE);
    if ((out && err) || !::AttachConsole(ATTACH_PARENT_PROCESS)) return;
    // NOTE: only the streams without a redirection of their own are pointed at the console.
    if (!out) std::freopen("CONOUT$", "w", stdout);
    if (!err) std::freopen("CONOUT$", "w", stderr);
}
#else
void ParentConsole::Attach() {}
#endif
