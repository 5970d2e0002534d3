// The game's saves reach the disk when the app goes to the background and when it quits,
// however far behind the save writer is.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "game/data/GameManager.h"
#include "game/data/Paths.h"
#include "support/GameHarness.h"
#include "support/TempDir.h"

namespace {

using testsupport::TempDir;

std::string OnDisk(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

TEST(WriteBehindFileStoreTest, TheGameFlushesWhenPausedAndWhenItQuits) {
    TempDir dir;
    testsupport::GameHarness h(1, dir.path());
    h.Run(1);
    const std::string inventory = Paths::For(dir.path()).iventory;
    auto onDisk = [&] { return OnDisk(inventory).find("\"countApple\":" + std::to_string(GameManager::ins->countApple)); };

    GameManager::ins->AddApple(7);
    h.host().PauseAt(h.host().nextTick());
    h.Run(1);
    EXPECT_NE(onDisk(), std::string::npos) << "on the disk when the app goes to the background";

    h.host().ResumeAt(h.host().nextTick());
    h.Run(1);
    GameManager::ins->AddApple(5);
    h.host().QuitAt(h.host().nextTick());
    h.Run(1);
    EXPECT_NE(onDisk(), std::string::npos) << "on the disk when the app quits";
}

}  // namespace
