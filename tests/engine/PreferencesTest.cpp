// The preferences store: values survive a restart, any text round-trips, and a broken
// file or a failing disk never loses data silently.
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <memory>

#include "backend/NativeFileStore.h"
#include "engine/Log.h"
#include "engine/Preferences.h"
#include "support/FailingFileStore.h"
#include "support/TempDir.h"

namespace {

using engine::LogLevel;
using engine::Preferences;

// Runs the store against real files in a temporary folder and collects its log lines, so a test
// can check both what was saved and what was reported. Dropping one Preferences and opening
// another on the same folder stands in for a restart.
class PreferencesTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The sink captures this fixture, so TearDown has to replace it before log_ is destroyed;
        // a later log line would otherwise write into a dead vector.
        engine::Log::SetSink([this](LogLevel level, const std::string& line) { log_.push_back({level, line}); });
    }
    void TearDown() override {
        // A console sink like the test runner's: errors only.
        engine::Log::SetSink([](LogLevel level, const std::string& line) {
            if (level >= LogLevel::Error) std::fprintf(stderr, "whirlwood error: %s\n", line.c_str());
        });
    }

    std::string PrefsPath() const { return folder_ + "/prefs.txt"; }
    // The overload taking a file store lets a test put a failing store in front of the same folder
    // that disk_ reads directly.
    std::unique_ptr<Preferences> Open(engine::FileStore& files) { return std::make_unique<Preferences>(files, folder_); }
    std::unique_ptr<Preferences> Open() { return Open(disk_); }

    // Log lines at `level` that contain `part`.
    int Logged(LogLevel level, const std::string& part) const {
        int count = 0;
        // The comparison adds 0 or 1, so a line counts once even when it contains the part several
        // times.
        for (const auto& [lineLevel, line] : log_) count += lineLevel == level && line.find(part) != std::string::npos;
        return count;
    }
    int LoggedAtLeast(LogLevel level) const {
        int count = 0;
        // Relies on LogLevel values rising with severity: asking for Warning counts errors too.
        for (const auto& entry : log_) count += entry.first >= level;
        return count;
    }

    testsupport::TempDir temp_;
    // Initialised from temp_, so temp_ must stay declared above it.
    std::string folder_ = temp_.path();
    backend::NativeFileStore disk_;
    std::vector<std::pair<LogLevel, std::string>> log_;
};

TEST_F(PreferencesTest, ValuesSurviveARestart) {
    {
        auto prefs = Open();
        EXPECT_EQ(prefs->GetInt("HighStage", 1), 1) << "default before anything is stored";
        EXPECT_FALSE(prefs->HasKey("Sound"));
        prefs->SetInt("Sound", 0);
        // The lowest int is written as a subtraction because 2147483648 does not fit an int, and
        // the minus sign would be applied only after the literal had its type.
        prefs->SetInt("HighScore", -2147483647 - 1);
        prefs->SetString("Offline", "2026-12-23 14:05:09.123");
        prefs->SetInt("Like", 1);
        prefs->DeleteKey("Like");
    }
    // The first store ended with its block, so what is read here can only have come from the disk.
    auto again = Open();
    EXPECT_TRUE(again->HasKey("Sound"));
    EXPECT_EQ(again->GetInt("Sound", 1), 0);
    EXPECT_EQ(again->GetInt("HighScore"), -2147483647 - 1);
    EXPECT_EQ(again->GetString("Offline"), "2026-12-23 14:05:09.123");
    EXPECT_FALSE(again->HasKey("Like"));
    EXPECT_EQ(LoggedAtLeast(LogLevel::Warning), 0);
}

TEST_F(PreferencesTest, AnyKeyAndTextRoundTrip) {
    // Each text serves as a key and as part of its value. They cover the characters a line-based
    // format could trip over: separators, line ends, backslashes, and a text that looks like two
    // entries of its own. The explicit length 8 keeps the bytes after the nul, which a plain
    // literal would lose.
    const std::string awkward[] = {"", " ", "a b", "line\nfeed", "tab\there", "cr\r\n", "back\\slash\\",
                                   "\\s not an escape", std::string("nul\0byte", 8), "ñandú 🍎", "i x 5\ns y z"};
    {
        auto prefs = Open();
        for (const std::string& text : awkward) prefs->SetString(text, text + "|value");
        prefs->SetInt("number key", 42);
    }
    auto again = Open();
    for (const std::string& text : awkward) EXPECT_EQ(again->GetString(text), text + "|value");
    EXPECT_EQ(again->GetInt("number key"), 42);
    EXPECT_EQ(LoggedAtLeast(LogLevel::Warning), 0);
}

TEST_F(PreferencesTest, AValueOfTheOtherTypeReadsAsTheDefault) {
    auto prefs = Open();
    // Digits stored as text stay text: GetInt below must return its default 7, not 12.
    prefs->SetString("Offline", "12");
    prefs->SetInt("Sound", 1);
    EXPECT_EQ(prefs->GetInt("Offline", 7), 7);
    EXPECT_EQ(prefs->GetString("Sound", "none"), "none");
    prefs->SetInt("Offline", 3);  // a set replaces the type as well
    EXPECT_EQ(prefs->GetInt("Offline"), 3);
}

TEST_F(PreferencesTest, DeleteAllPersists) {
    {
        auto prefs = Open();
        prefs->SetInt("Sound", 0);
        prefs->SetString("Offline", "x");
        prefs->DeleteAll();
        EXPECT_FALSE(prefs->HasKey("Sound"));
    }
    auto again = Open();
    EXPECT_FALSE(again->HasKey("Sound"));
    EXPECT_FALSE(again->HasKey("Offline"));
    // The default is 1 and the deleted value was 0, so a value that survived would show.
    EXPECT_EQ(again->GetInt("Sound", 1), 1);
}

// A file content to load, with a label that names the case when a check fails. The content is a
// std::string so that it can hold zero bytes.
struct CorruptCase {
    const char* what;
    std::string content;
};

TEST_F(PreferencesTest, CorruptFileGivesDefaultsOneWarningAndIsKeptAside) {
    // The junk literal is split after \x7f because the E of ELF is a hex digit and would be taken
    // into the escape. Its length is given as 7 (one byte, three letters, three more bytes) so the
    // zeros do not cut it short.
    const CorruptCase cases[] = {
        {"empty", ""},
        {"not ours", "Sound=1\n"},
        {"binary junk", std::string("\x7f" "ELF\0\0\x01", 7)},
    };
    for (const CorruptCase& c : cases) {
        log_.clear();
        // The cases share one folder. With an older .corrupt file still there, the next one would
        // be kept under a numbered name and the check below would read the wrong content.
        std::filesystem::remove(PrefsPath() + ".corrupt");
        ASSERT_TRUE(disk_.WriteAtomic(PrefsPath(), c.content, nullptr));

        auto prefs = Open();
        EXPECT_EQ(prefs->GetInt("Sound", 1), 1) << c.what;
        // Together with the next check this means exactly one line at Warning or above, and that
        // it names the file.
        EXPECT_EQ(LoggedAtLeast(LogLevel::Warning), 1) << c.what;
        EXPECT_EQ(Logged(LogLevel::Warning, PrefsPath()), 1) << c.what;
        EXPECT_FALSE(disk_.Exists(PrefsPath())) << c.what;
        EXPECT_EQ(disk_.Read(PrefsPath() + ".corrupt", nullptr), c.content) << c.what << ": kept unchanged";
    }
}

// What a text editor leaves behind is read as meant, without a word.
TEST_F(PreferencesTest, HandEditedLayoutReadsWithoutLoss) {
    // The cases differ in layout only, so all must give 42 and 7. The last one ends right after
    // the 7, so an entry must also count when the end of the file closes it.
    const CorruptCase cases[] = {
        {"CRLF", "whirlwood-preferences 1\r\ni HighScore 42\r\ni HighStage 7\r\n"},
        {"blank lines", "whirlwood-preferences 1\n\ni HighScore 42\n\ni HighStage 7\n\n\n"},
        {"spaces around", "whirlwood-preferences 1 \n  i HighScore 42   \ni HighStage 7\t\n"},
        {"byte order mark", "\xEF\xBB\xBFwhirlwood-preferences 1\ni HighScore 42\ni HighStage 7\n"},
        {"no last line feed", "whirlwood-preferences 1\ni HighScore 42\ni HighStage 7"},
    };
    for (const CorruptCase& c : cases) {
        log_.clear();
        ASSERT_TRUE(disk_.WriteAtomic(PrefsPath(), c.content, nullptr));
        auto prefs = Open();
        EXPECT_EQ(prefs->GetInt("HighScore"), 42) << c.what;
        EXPECT_EQ(prefs->GetInt("HighStage"), 7) << c.what;
        EXPECT_EQ(LoggedAtLeast(LogLevel::Warning), 0) << c.what;
        EXPECT_FALSE(disk_.Exists(PrefsPath() + ".corrupt")) << c.what;
    }
}

// One damaged line costs that line only: the warning names the file and the line, the
// good lines stay, and the file as it was is kept beside it.
TEST_F(PreferencesTest, ADamagedLineIsSkippedAndEveryOtherLineKept) {
    const std::string header = "whirlwood-preferences 1\n";
    const std::string good = "i HighScore 42\ni HighStage 7\n";
    struct LineCase {
        const char* what;
        std::string content;
        const char* line;
    };
    const LineCase cases[] = {
        {"unknown entry", header + "x Sound 1\n" + good, "line 2"},
        {"no value", header + good + "i Sound\n", "line 4"},
        {"not a number", header + "i Sound one\n" + good, "line 2"},
        {"number too big", header + good + "i Vibration 99999999999\n", "line 4"},
        {"bad escape", header + "s Offline a\\qb\n" + good, "line 2"},
        {"raw space in text", header + "s Offline a b\n" + good, "line 2"},
        {"key twice", header + good + "i HighScore 0\n", "line 4"},
        {"stray line", header + "i HighScore 42\nhello\ni HighStage 7\n", "line 3"},
        {"no header", "i HighScore 42\ni HighStage 7\n", nullptr},
    };
    for (const LineCase& c : cases) {
        log_.clear();
        std::filesystem::remove(PrefsPath() + ".corrupt");
        ASSERT_TRUE(disk_.WriteAtomic(PrefsPath(), c.content, nullptr));
        auto prefs = Open();
        EXPECT_EQ(prefs->GetInt("HighScore"), 42) << c.what;
        EXPECT_EQ(prefs->GetInt("HighStage"), 7) << c.what;
        // A missing header alone is no damage as long as the entries can be read.
        if (!c.line) {
            EXPECT_EQ(LoggedAtLeast(LogLevel::Warning), 0) << c.what;
            continue;
        }
        EXPECT_EQ(LoggedAtLeast(LogLevel::Warning), 1) << c.what;
        EXPECT_EQ(Logged(LogLevel::Warning, PrefsPath() + ": skipped " + c.line), 1) << c.what;
        // The kept copy is the whole file, not just the skipped line.
        EXPECT_EQ(disk_.Read(PrefsPath() + ".corrupt", nullptr), c.content) << c.what;
        // Opens a second store while the first still exists, so the repair must be on disk already
        // after loading, without any set.
        EXPECT_EQ(Open()->GetInt("HighScore"), 42) << c.what << ": the good lines were written back";
    }
}

TEST_F(PreferencesTest, ABadFileFallsBackToItsPreviousGoodCopy) {
    {
        auto prefs = Open();
        prefs->SetInt("HighScore", 42);
        // A second write is needed because the previous copy is the file as it was before a write.
        // That copy may lack HighStage, so only HighScore is checked below.
        prefs->SetInt("HighStage", 7);
    }
    // The length 3 is needed: without it the literal would make an empty string.
    ASSERT_TRUE(disk_.WriteAtomic(PrefsPath(), std::string("\0\0\0", 3), nullptr));
    auto prefs = Open();
    EXPECT_EQ(prefs->GetInt("HighScore"), 42);
    EXPECT_EQ(Logged(LogLevel::Warning, "restored the previous copy " + PrefsPath() + ".bak"), 1);
    // The .bak and .corrupt names begin with this same path, so a count of 1 also rules out a
    // separate warning about either of them.
    EXPECT_EQ(Logged(LogLevel::Warning, PrefsPath()), 1) << "one line says it all";
    EXPECT_EQ(Logged(LogLevel::Warning, "using defaults"), 0) << "and never the opposite";
    EXPECT_TRUE(disk_.Exists(PrefsPath() + ".corrupt"));
    EXPECT_EQ(Open()->GetInt("HighScore"), 42) << "put back in place";
}

TEST_F(PreferencesTest, AnUnknownKeyIsADamagedLineAndNeverCostsThePreviousCopy) {
    auto known = [](const std::string& key) { return key == "HighScore" || key == "Sound"; };
    {
        auto prefs = Open();
        // The constructor is given no key list, so an unknown key can only be recognised once
        // CheckKeys has run; the reads that depend on it come after.
        prefs->CheckKeys(known);
        prefs->SetInt("HighScore", 2242);
        prefs->SetInt("Sound", 1);  // the copy before this one holds HighScore
    }
    // One flipped bit: HighScore reads as HichScore.
    const std::string damaged = "whirlwood-preferences 1\ni HichScore 2242\ni Sound 1\n";
    ASSERT_TRUE(disk_.WriteAtomic(PrefsPath(), damaged, nullptr));
    {
        auto prefs = Open();
        prefs->CheckKeys(known);
        EXPECT_EQ(prefs->GetInt("HighScore"), 2242) << "the lost key comes back from the previous copy";
        EXPECT_FALSE(prefs->HasKey("HichScore"));
        EXPECT_EQ(Logged(LogLevel::Warning, PrefsPath() + ": skipped line 2 (unknown key \"HichScore\")"), 1);
        EXPECT_EQ(disk_.Read(PrefsPath() + ".corrupt", nullptr), damaged);
        // This write is the moment when the previous copy could be replaced, which is why the .bak
        // file is examined after it.
        prefs->SetInt("Sound", 0);
    }
    std::optional<std::string> backup = disk_.Read(PrefsPath() + ".bak", nullptr);
    ASSERT_TRUE(backup);
    EXPECT_NE(backup->find("HighScore 2242"), std::string::npos) << "the damaged file never became the copy";
    EXPECT_EQ(Open()->GetInt("HighScore"), 2242);

    // A file that lost a known key by any road never replaces a copy that has it.
    ASSERT_TRUE(disk_.WriteAtomic(PrefsPath(), "whirlwood-preferences 1\ni Sound 1\n", nullptr));
    auto prefs = Open();
    // Here every line of the file is valid and only HighScore is missing, so there is no damaged
    // line to hint at the loss. The write that follows must still leave the fuller copy alone.
    prefs->CheckKeys(known);
    prefs->SetInt("Sound", 0);
    backup = disk_.Read(PrefsPath() + ".bak", nullptr);
    ASSERT_TRUE(backup);
    EXPECT_NE(backup->find("HighScore 2242"), std::string::npos);
}

TEST_F(PreferencesTest, LaterCorruptionNeverOverwritesAnEarlierKeptCopy) {
    for (int i = 0; i < 3; ++i) {
        // Without a header or a readable entry the whole file counts as broken, and the number
        // tells the three kept copies apart.
        ASSERT_TRUE(disk_.WriteAtomic(PrefsPath(), "broken " + std::to_string(i), nullptr));
        auto prefs = Open();
        prefs->SetInt("Sound", 0);  // the game goes on and writes a fresh file
        EXPECT_EQ(Open()->GetInt("Sound", 1), 0);
    }
    // The first kept copy takes the plain name; later ones are numbered from 1.
    EXPECT_EQ(disk_.Read(PrefsPath() + ".corrupt", nullptr), "broken 0");
    EXPECT_EQ(disk_.Read(PrefsPath() + ".corrupt.1", nullptr), "broken 1");
    EXPECT_EQ(disk_.Read(PrefsPath() + ".corrupt.2", nullptr), "broken 2");
    EXPECT_EQ(Logged(LogLevel::Warning, PrefsPath() + ".corrupt.2"), 1);
}

TEST_F(PreferencesTest, UnreadableFileGivesDefaultsAndIsKeptAside) {
    // Something that exists but cannot be read as a file, whoever runs the test.
    ASSERT_TRUE(disk_.CreateDirectories(PrefsPath() + "/inside", nullptr));
    auto prefs = Open();
    EXPECT_EQ(prefs->GetInt("Vibration", 1), 1);
    EXPECT_EQ(Logged(LogLevel::Warning, PrefsPath()), 1);
    // The inner folder shows that the original was moved as it stood, not replaced by an empty
    // one.
    EXPECT_TRUE(std::filesystem::is_directory(PrefsPath() + ".corrupt/inside"));

    // With the folder moved away the path is free again, so saving works as usual.
    prefs->SetInt("Vibration", 0);
    EXPECT_EQ(Open()->GetInt("Vibration", 1), 0);
}

TEST_F(PreferencesTest, AFileThatCanBeReadAgainIsPutTogetherWithTheSessionsChanges) {
    {
        auto prefs = Open();
        prefs->SetInt("HighScore", 80);
        prefs->SetInt("Sound", 1);
        prefs->SetInt("Like", 1);
    }
    // Wraps disk_, so checks made through disk_ or Open() still see the true files while this
    // store refuses.
    testsupport::FailingFileStore failing(disk_);
    failing.FailReads(true);
    auto prefs = Open(failing);
    // Marks the keys for which the larger number wins when file and session are merged.
    prefs->KeepHigher([](const std::string& key) { return key == "HighScore"; });
    ASSERT_TRUE(prefs->Unreachable());
    EXPECT_FALSE(std::filesystem::exists(PrefsPath() + ".corrupt")) << "not damaged: never moved aside";
    // Lower than the stored 80, so a merge that simply preferred the session would lose the best
    // score.
    prefs->SetInt("HighScore", 5);
    prefs->SetInt("Sound", 0);
    prefs->Retry();
    EXPECT_TRUE(prefs->Unreachable()) << "still refused";
    failing.FailReads(false);
    prefs->Retry();
    EXPECT_FALSE(prefs->Unreachable());
    // The merge has three outcomes: HighScore is the larger of 80 and 5, Sound is the session's 0,
    // and Like comes from the file.
    EXPECT_EQ(prefs->GetInt("HighScore"), 80) << "the higher best";
    EXPECT_EQ(prefs->GetInt("Sound", 1), 0) << "changed in the session";
    EXPECT_EQ(prefs->GetInt("Like"), 1) << "the file's, untouched in the session";
    auto again = Open();
    EXPECT_EQ(again->GetInt("HighScore"), 80);
    EXPECT_EQ(again->GetInt("Sound", 1), 0);
    // The previous copy must hold the file from before the merge, where Sound was still 1. A
    // missing copy reads as empty text and fails the check.
    EXPECT_EQ(disk_.Read(PrefsPath() + ".bak", nullptr).value_or("").find("i Sound 1\n") != std::string::npos, true);
}

TEST_F(PreferencesTest, BadFileThatCannotBeMovedIsNeverOverwritten) {
    {
        auto prefs = Open();
        prefs->SetInt("HighScore", 80);
    }
    const std::optional<std::string> original = disk_.Read(PrefsPath(), nullptr);
    testsupport::FailingFileStore failing(disk_);
    // With reads and writes both refused, the file can be neither loaded nor set aside.
    failing.FailReads(true);
    failing.FailWrites(testsupport::FailingFileStore::Failure::NoPermission);
    auto prefs = Open(failing);
    EXPECT_EQ(prefs->GetInt("HighScore", 0), 0);
    EXPECT_EQ(Logged(LogLevel::Warning, PrefsPath()), 1);
    EXPECT_EQ(LoggedAtLeast(LogLevel::Warning), 1);

    // Writing works again but reading still does not. The set below must therefore stay in memory,
    // since saving it would replace the unread 80 with 5.
    failing.FailWrites(testsupport::FailingFileStore::Failure::None);
    prefs->SetInt("HighScore", 5);
    EXPECT_EQ(prefs->GetInt("HighScore"), 5);
    EXPECT_EQ(disk_.Read(PrefsPath(), nullptr), original);
}

TEST_F(PreferencesTest, FailedWriteKeepsThePreviousFileAndIsReported) {
    testsupport::FailingFileStore failing(disk_);
    auto prefs = Open(failing);
    prefs->SetInt("HighScore", 10);
    // Taken while the store still works; this is the content that must outlast both kinds of
    // failure.
    const std::optional<std::string> before = disk_.Read(PrefsPath(), nullptr);
    ASSERT_TRUE(before);

    for (auto failure : {testsupport::FailingFileStore::Failure::DiskFull,
                         testsupport::FailingFileStore::Failure::NoPermission}) {
        log_.clear();
        failing.FailWrites(failure);
        // On the second pass 25 is already the value in memory, yet an error is expected again: a
        // value that did not reach the disk has to be retried, not taken as unchanged.
        prefs->SetInt("HighScore", 25);
        EXPECT_EQ(prefs->GetInt("HighScore"), 25) << "the game goes on with the new value";
        EXPECT_EQ(disk_.Read(PrefsPath(), nullptr), before);
        EXPECT_EQ(Logged(LogLevel::Error, PrefsPath()), 1);
    }

    // Once the disk recovers, even setting the same value again brings the file up to date.
    failing.FailWrites(testsupport::FailingFileStore::Failure::None);
    prefs->SetInt("HighScore", 25);
    // Read through disk_, so it shows the file and not the value held in memory.
    EXPECT_EQ(Open()->GetInt("HighScore"), 25);

    // With the file current, an unchanged value writes nothing.
    const int writes = failing.WriteAttempts();
    prefs->SetInt("HighScore", 25);
    // Compares attempts, so even a write that left identical content would be noticed.
    EXPECT_EQ(failing.WriteAttempts(), writes);
}

}  // namespace
