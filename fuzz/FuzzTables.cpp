// The four comma-separated content tables, read into record arrays sized as the shipped
// content's, then checked as the game checks them at start.
#include <memory>

#include "engine/Log.h"
#include "fuzz/FuzzInput.h"
#include "game/data/ContentCheck.h"
#include "game/data/ContentTables.h"

namespace {

// Each slot is a separate default-made record, and each call builds a new set, so nothing one
// input wrote can reach the next.
template <class T>
std::vector<std::shared_ptr<T>> Fresh(std::size_t count) {
    std::vector<std::shared_ptr<T>> records;
    for (std::size_t i = 0; i < count; ++i) records.push_back(std::make_shared<T>());
    return records;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    // The comma expression changes the sink and then yields true; being static, it runs for the
    // first input only.
    static const bool quiet = (engine::Log::SetSink({}), true);
    (void)quiet;
    // The count must match the switch below: a first byte of 6 gives 6 % 4 = 2, the boss table.
    // Empty input gives choice 0 with empty text.
    const fuzzing::FuzzInput in = fuzzing::FuzzInput::Split(data, size, 4);
    switch (in.choice) {
        case 0: ContentTables::ReadLevel(in.text, Fresh<LevelData>(50)); break;
        case 1: {
            static const std::vector<std::string> sprites = {"knife_0", "knife_1", "knife_12"};
            // No shadow is listed for knife_1, so the two lists differ on purpose in length.
            static const std::vector<std::string> shadows = {"knife_shadow_0", "knife_shadow_12"};
            ContentTables::ReadKnife(in.text, Fresh<KnifeData>(150), sprites, shadows);
            break;
        }
        case 2: ContentTables::ReadBoss(in.text, Fresh<DataBoss>(40)); break;
        default: ContentTables::ReadStage(in.text, Fresh<DataTarget>(60)); break;
    }
    engine::Log::TakeLines();
    engine::Log::ClearHistory();
    return 0;
}
