// A run's file: packed and read back, damage refused with the reason, named after its run,
// and the records folder kept to the ten best.
#include <gtest/gtest.h>

#include "backend/NativeFileStore.h"
#include "game/data/RunFile.h"
#include "support/TempDir.h"

namespace {

// Packs this short run text and checks what RunFile makes of it, whole or damaged. Unpack turns
// the packed bytes back into text, and ReadClaim then takes the run's claim from that text; both
// return false and give the reason in error. The folder test stores packed runs under the paths
// PathFor gives and lets KeepOnly sort them out.
const std::string kRunText =
    "{\"whirlwoodReplay\":1,\"run\":{\"score\":42,\"stage\":7,\"knife\":3,\"date\":\"2026-12-24 09:30:00.250\","
    "\"from\":120}}\n{\"in\":{\"press\":true},\"t\":130}\n{\"end\":900}\n";

TEST(RunFile, PacksAndReadsBackItsClaim) {
    std::string text, error;
    ASSERT_TRUE(RunFile::Unpack(RunFile::Pack(kRunText), text, error)) << error;
    EXPECT_EQ(text, kRunText);
    RunClaim claim;
    ASSERT_TRUE(RunFile::ReadClaim(text, claim, error)) << error;
    EXPECT_EQ(claim.score, 42);
    EXPECT_EQ(claim.stage, 7);
    EXPECT_EQ(claim.knife, 3);
    EXPECT_EQ(claim.date, "2026-12-24 09:30:00.250");
    // The two ticks come from different lines of the text: 120 from the run line, 900 from the end
    // line.
    EXPECT_EQ(claim.firstTick, 120u);
    EXPECT_EQ(claim.lastTick, 900u);
    // The name takes the day and the time to the second, so the .250 is dropped. A date with no
    // digits leaves that part empty, and its dots and slashes cannot lead to another folder.
    EXPECT_EQ(RunFile::NameFor(42, claim.date), "whirlwood-run-42-20261224-093000.wwrun");
    EXPECT_EQ(RunFile::NameFor(5, "../../x"), "whirlwood-run-5-.wwrun") << "only digits of a bad date";
}

TEST(RunFile, RefusesDamageWithTheReason) {
    const std::string good = RunFile::Pack(kRunText);
    std::string flipped = good;
    // Flipping the lowest bit always changes the byte and keeps the length, so only a check of the
    // content can notice it.
    flipped[flipped.size() - 5] = char(flipped[flipped.size() - 5] ^ 1);
    std::string huge = good;
    // This byte lies in the stored size, which becomes far too large; it must be refused as
    // damage, not believed.
    huge[9] = char(0x7f);
    const struct {
        const char* name;
        std::string bytes;
        const char* reason;
    } cases[] = {
        {"not ours", "{\"whirlwoodReplay\":1}", "not a Whirlwood run file"},
        {"cut short", good.substr(0, good.size() - 10), "damaged"},
        {"a byte changed", flipped, "damaged"},
        {"a size no session has", huge, "damaged"},
    };
    for (const auto& c : cases) {
        std::string text, error;
        EXPECT_FALSE(RunFile::Unpack(c.bytes, text, error)) << c.name;
        EXPECT_NE(error.find(c.reason), std::string::npos) << c.name << ": " << error;
    }
    RunClaim claim;
    std::string error;
    EXPECT_FALSE(RunFile::ReadClaim("{\"whirlwoodReplay\":1}\n{\"end\":5}\n", claim, error)) << "a whole session";
    EXPECT_FALSE(RunFile::ReadClaim(
        "{\"run\":{\"score\":1,\"stage\":1,\"date\":\"d\",\"from\":50}}\n{\"end\":40}\n", claim, error))
        << "ends before it begins";
    // Taken as unsigned, -1 would be the largest tick there is and would pass the check that a run
    // ends after it begins.
    EXPECT_FALSE(RunFile::ReadClaim(
        "{\"run\":{\"score\":1,\"stage\":1,\"date\":\"d\",\"from\":1}}\n{\"end\":-1}\n", claim, error))
        << "a tick of -1 is no huge tick";
}

TEST(RunFile, PlaysOnlyWhereTheSameGameAndContentRecordedIt) {
    // The version macro is a string literal joined in by the compiler, so this sample matches
    // whichever version is being built.
    const std::string here = "{\"game\":\"" WHIRLWOOD_VERSION "\",\"content\":\"abc\"}\n";
    std::string why;
    EXPECT_TRUE(RunFile::PlaysHere(here, "abc", why)) << why;
    EXPECT_FALSE(RunFile::PlaysHere(here, "abd", why));
    EXPECT_NE(why.find("other content"), std::string::npos) << why;
    EXPECT_FALSE(RunFile::PlaysHere("{\"game\":\"0.0.1\",\"content\":\"abc\"}\n", "abc", why));
    EXPECT_NE(why.find("Whirlwood 0.0.1"), std::string::npos) << why;
}

TEST(RunFile, TheRecordsFolderKeepsOnlyTheTenBestsFiles) {
    testsupport::TempDir dir;
    backend::NativeFileStore files;
    ASSERT_TRUE(files.CreateDirectories(RunFile::Folder(dir.path()), nullptr));
    RunRecord kept{30, 4, 0, "2026-12-24 09:30:00.000"}, dropped{10, 2, 0, "2026-12-23 08:00:00.000"};
    for (const RunRecord& run : {kept, dropped})
        ASSERT_TRUE(files.WriteAtomic(RunFile::PathFor(dir.path(), run), RunFile::Pack(kRunText), nullptr));
    const std::string note = RunFile::Folder(dir.path()) + "/notes.txt";
    ASSERT_TRUE(files.WriteAtomic(note, "mine", nullptr));
    // The list names the runs to keep; a run file that belongs to none of them is removed.
    RunFile::KeepOnly(files, dir.path(), {kept});
    EXPECT_TRUE(files.Exists(RunFile::PathFor(dir.path(), kept)));
    EXPECT_FALSE(files.Exists(RunFile::PathFor(dir.path(), dropped)));
    EXPECT_TRUE(files.Exists(note)) << "only run files are the game's to remove";
}

}  // namespace
