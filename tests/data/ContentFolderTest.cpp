#include "game/data/ContentFolder.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "backend/NativeFileStore.h"
#include "engine/Log.h"
#include "support/TempDir.h"

namespace fs = std::filesystem;

namespace {

backend::NativeFileStore disk;  // the real disk, as the game and the tool read it

void MakeContent(const fs::path& dir) {
    fs::create_directories(dir);
    std::ofstream(dir / "Level.csv", std::ios::binary) << "level,expNextLevel\n0,100\n";
}

TEST(ContentFolderTest, LocatesTheFolderInOrderOfPreference) {
    testsupport::TempDir root;
    const fs::path bin = fs::path(root.path()) / "prefix" / "bin";
    fs::create_directories(bin);
    const std::string exe = (bin / "whirlwood").string();

    // Nothing beside the executable: the source tree's folder.
    EXPECT_EQ(ContentFolder::Locate(disk, "", exe), WHIRLWOOD_SOURCE_CONTENT_DIR);
    // A folder without the Level table does not count.
    fs::create_directories(bin / "content");
    EXPECT_EQ(ContentFolder::Locate(disk, "", exe), WHIRLWOOD_SOURCE_CONTENT_DIR);
    // An installed layout, then an unpacked one beside the executable, which wins.
    MakeContent(fs::path(root.path()) / "prefix" / "share" / "whirlwood" / "content");
    EXPECT_EQ(ContentFolder::Locate(disk, "", exe), (fs::path(root.path()) / "prefix" / "share" / "whirlwood" / "content").lexically_normal().string());
    MakeContent(bin / "content");
    EXPECT_EQ(ContentFolder::Locate(disk, "", exe), (bin / "content").lexically_normal().string());
    // An explicit folder is taken as given, even one that does not exist.
    EXPECT_EQ(ContentFolder::Locate(disk, "/no/such/content", exe), "/no/such/content");
}

TEST(ContentFolderTest, LoadsATextResourceByName) {
    testsupport::TempDir dir;
    MakeContent(dir.path());
    EXPECT_EQ(ContentFolder::LoadText(disk, dir.path(), "Level").value_or("?"), "level,expNextLevel\n0,100\n");

    engine::Log::ClearHistory();
    std::string error;
    EXPECT_FALSE(ContentFolder::LoadText(disk, dir.path(), "DataBoss", &error).has_value());
    EXPECT_EQ(error, "Content table \"DataBoss\" not found: " + testsupport::InFolder(dir.path(), "DataBoss.csv"));
    ASSERT_EQ(engine::Log::History().size(), 1u);
    EXPECT_EQ(engine::Log::History()[0], error);
}

}  // namespace
