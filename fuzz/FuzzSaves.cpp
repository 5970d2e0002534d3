// Each save-file loader: the input is the file on disk (and, on a second pass, its previous
// copy too), loaded as the game loads it at start. The last choice is a run's file, read
// as the records screen reads it before it offers WATCH.
#include "engine/Log.h"
#include "fuzz/FuzzInput.h"
#include "fuzz/MemoryFileStore.h"
#include "game/data/RunFile.h"
#include "game/data/SaveChallenge.h"
#include "game/data/SaveItem.h"
#include "game/data/SaveIventory.h"
#include "game/data/SaveKnife.h"
#include "game/data/SaveLevel.h"
#include "game/data/SaveSystem.h"

namespace {

template <class T>
void Load(std::string_view text) {
    const std::string path = "/data/save.fun";
    {
        fuzzing::MemoryFileStore files;
        files.Put(path, std::string(text));
        SaveSystem(files).LoadData<T>(path);
    }
    // A bad file with the same bytes as its previous copy: the fallback path.
    fuzzing::MemoryFileStore files;
    files.Put(path, std::string(text));
    files.Put(SaveSystem::BackupPath(path), std::string(text));
    SaveSystem saves(files);
    if (auto record = saves.LoadData<T>(path)) saves.SaveData(*record, path);
}

void ReadRun(std::string_view bytes) {
    std::string text, error;
    RunClaim claim;
    if (RunFile::Unpack(bytes, text, error)) RunFile::ReadClaim(text, claim, error);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const bool quiet = (engine::Log::SetSink({}), true);
    (void)quiet;
    const fuzzing::FuzzInput in = fuzzing::FuzzInput::Split(data, size, 6);
    switch (in.choice) {
        case 0: Load<SaveKnife>(in.text); break;
        case 1: Load<SaveItem>(in.text); break;
        case 2: Load<SaveChallenge>(in.text); break;
        case 3: Load<SaveIventory>(in.text); break;
        case 4: Load<SaveLevel>(in.text); break;
        default: ReadRun(in.text); break;
    }
    engine::Log::TakeLines();
    engine::Log::ClearHistory();
    return 0;
}
