// The banner that tells the player saving fails: shown over every screen while the disk
// refuses the saves, gone once a save works again.
#include <gtest/gtest.h>

#include "backend/NativeFileStore.h"
#include "engine/GameObject.h"
#include "engine/SaveStatus.h"
#include "engine/UIText.h"
#include "engine/WriteBehindFileStore.h"
#include "game/data/GameManager.h"
#include "support/FailingFileStore.h"
#include "support/GameHarness.h"
#include "support/TempDir.h"

namespace {

using testsupport::FailingFileStore;
using testsupport::GameHarness;

TEST(SaveNoticeTest, AFullDiskShowsTheNoticeUntilASaveWorks) {
    testsupport::TempDir dir;  // outlives the store, which flushes when it goes
    backend::NativeFileStore real;
    FailingFileStore disk(real);
    engine::WriteBehindFileStore store(disk);
    GameHarness h(1, dir.path(), "", std::nullopt, true, [&](engine::EngineServices& s) { s.files = &store; });
    h.Run(1);
    engine::GameObject* banner = h.engine().scene().Find("SaveNotice");
    ASSERT_NE(banner, nullptr);
    EXPECT_FALSE(banner->ActiveInHierarchy());

    disk.FailWrites(FailingFileStore::Failure::DiskFull);
    GameManager::ins->AddApple(5);
    store.Flush();
    h.Run(1);
    EXPECT_TRUE(banner->ActiveInHierarchy());
    auto* text = h.engine().scene().Find("txtSaveNotice")->GetComponent<engine::UIText>();
    EXPECT_EQ(text->text, "Progress can't be saved: disk full");
    ASSERT_TRUE(h.Tap("btnShop")) << "the banner takes no taps";

    disk.FailWrites(FailingFileStore::Failure::None);
    store.Flush();  // the failed save goes out on its own
    h.Run(1);
    EXPECT_FALSE(banner->ActiveInHierarchy());
}

}  // namespace
