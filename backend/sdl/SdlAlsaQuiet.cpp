#include "backend/sdl/SdlAlsaQuiet.h"

#if defined(__linux__) && !defined(__EMSCRIPTEN__)
#include <dlfcn.h>

#include <cstdarg>
#include <cstdio>
#include <mutex>
#include <string>

#include "engine/Log.h"
#endif

namespace backend {

#if defined(__linux__) && !defined(__EMSCRIPTEN__)
namespace {

// ALSA's error handler, as its header declares it.
using AlsaErrorHandler = void (*)(const char* file, int line, const char* function, int err, const char* fmt, ...);
using SetHandler = int (*)(AlsaErrorHandler);

void ToLog(const char* /*file*/, int /*line*/, const char* /*function*/, int /*err*/, const char* fmt, ...) {
    char text[512];
    va_list args;
    va_start(args, fmt);
    std::vsnprintf(text, sizeof text, fmt, args);
    va_end(args);
    engine::Log::Debug(std::string("ALSA: ") + text);
}

}  // namespace

void SdlAlsaQuiet::Install() {
    static std::once_flag once;
    std::call_once(once, [] {
        // NOTE: the library SDL loads for its ALSA driver is this same one, so the handler
        // set here is the one its tries report through. It stays loaded for the process.
        void* alsa = dlopen("libasound.so.2", RTLD_NOW | RTLD_GLOBAL);
        if (!alsa) return;
        if (auto set = reinterpret_cast<SetHandler>(dlsym(alsa, "snd_lib_error_set_handler"))) set(&ToLog);
    });
}
#else
void SdlAlsaQuiet::Install() {}
#endif

}  // namespace backend
