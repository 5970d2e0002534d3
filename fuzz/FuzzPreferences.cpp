// The preferences file: read, queried the way the game queries it, then changed once so the
// writer runs on whatever the reader kept.
#include <cstdlib>

#include "engine/Log.h"
#include "engine/Preferences.h"
#include "fuzz/MemoryFileStore.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const bool quiet = (engine::Log::SetSink({}), true);
    (void)quiet;
    fuzzing::MemoryFileStore files;
    const std::string folder = "/data";
    files.Put(folder + "/" + engine::Preferences::kFileName, std::string(reinterpret_cast<const char*>(data), size));
    engine::Preferences prefs(files, folder);
    for (const char* key : {"Sound", "Vibration", "LeftHand", "AllKnife", "HighStage", "HighScore"})
        (void)prefs.GetInt(key, 1);
    (void)prefs.GetString("Offline");
    prefs.SetInt("HighScore", prefs.GetInt("HighScore") + 1);
    // Whatever the reader kept must survive its own writer.
    engine::Preferences again(files, folder);
    if (again.GetInt("HighScore") != prefs.GetInt("HighScore")) std::abort();
    engine::Log::TakeLines();
    engine::Log::ClearHistory();
    return 0;
}
