// The data folder on disk: whole-file atomic writes, their failures, crash safety, and
// where the data folder is.
#include <gtest/gtest.h>

#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <random>

#include <thread>

#ifndef _WIN32
#include <sys/resource.h>
#endif

#include "backend/NativeFileStore.h"
#include "engine/DataFolder.h"
#include "engine/Log.h"
#include "support/KillableChild.h"
#include "support/TempDir.h"

namespace {

using testsupport::TempDir;

// Collects log lines with their levels while alive.
class LogCapture {
public:
    // The sink keeps a pointer to this object, so the object must stay where it is and the sink
    // must be replaced before it dies.
    LogCapture() {
        engine::Log::SetSink([this](engine::LogLevel level, const std::string& line) { lines_.push_back({level, line}); });
    }
    // Puts back a console sink like the test runner's: errors only.
    ~LogCapture() {
        engine::Log::SetSink([](engine::LogLevel level, const std::string& line) {
            if (level >= engine::LogLevel::Error) std::fprintf(stderr, "whirlwood error: %s\n", line.c_str());
        });
    }
    // Matches the level exactly, not "at least", and looks for the text anywhere in the line. Each
    // match adds 1 through the bool.
    int Count(engine::LogLevel level, const std::string& part) const {
        int count = 0;
        for (const auto& [lineLevel, line] : lines_) count += lineLevel == level && line.find(part) != std::string::npos;
        return count;
    }

private:
    std::vector<std::pair<engine::LogLevel, std::string>> lines_;
};

#ifndef _WIN32
// Lowers the file-size limit so that a write runs out of room part way, as on a full disk.
// NOTE: POSIX only; Windows has no limit of that kind to fill a disk on purpose.
class FileSizeLimit {
public:
    // The limit holds for the whole process, so other files written while this object lives are
    // cut off too.
    explicit FileSizeLimit(rlim_t bytes) {
        ::getrlimit(RLIMIT_FSIZE, &old_);
        // By default SIGXFSZ ends the process when a write passes the limit. Ignored, it lets the
        // write fail with EFBIG, which the store can report.
        oldHandler_ = std::signal(SIGXFSZ, SIG_IGN);
        // Copies the old limits and lowers only the soft one. The hard limit stays as it was, so
        // the destructor can raise the soft one again without privileges.
        rlimit limit = old_;
        limit.rlim_cur = bytes;
        ::setrlimit(RLIMIT_FSIZE, &limit);
    }
    // The limit is lifted before the signal handler returns; the other way round, there would be a
    // moment in which a write over the limit could kill the test run.
    ~FileSizeLimit() {
        ::setrlimit(RLIMIT_FSIZE, &old_);
        std::signal(SIGXFSZ, oldHandler_);
    }

private:
    rlimit old_{};
    void (*oldHandler_)(int) = nullptr;
};
#endif

TEST(StorageTest, WriteAtomicReplacesTheWholeFileAndLeavesNoTemporaryFile) {
    TempDir folder;
    backend::NativeFileStore files;
    const std::string path = folder.File("save.fun");

    ASSERT_TRUE(files.WriteAtomic(path, std::string(100000, 'x'), nullptr));
    ASSERT_TRUE(files.WriteAtomic(path, "short", nullptr));

    EXPECT_EQ(files.Read(path, nullptr), "short");
    EXPECT_EQ(files.List(folder.path()), std::vector<std::string>{"save.fun"});

    ASSERT_TRUE(files.WriteAtomic(path, "", nullptr));
    EXPECT_EQ(files.Read(path, nullptr), "");
}

TEST(StorageTest, ExistsDeleteRenameAndReadOfAMissingFile) {
    TempDir folder;
    backend::NativeFileStore files;
    const std::string path = folder.File("a.txt");

    std::string error;
    EXPECT_FALSE(files.Read(path, &error));
    EXPECT_NE(error.find(path), std::string::npos);
    EXPECT_NE(error.find("No such file"), std::string::npos);

    ASSERT_TRUE(files.WriteAtomic(path, "one", nullptr));
    EXPECT_TRUE(files.Exists(path));
    ASSERT_TRUE(files.Rename(path, folder.File("b.txt"), nullptr));
    EXPECT_FALSE(files.Exists(path));
    EXPECT_EQ(files.Read(folder.File("b.txt"), nullptr), "one");

    EXPECT_TRUE(files.Delete(folder.File("b.txt"), nullptr));
    EXPECT_FALSE(files.Exists(folder.File("b.txt")));
    EXPECT_TRUE(files.Delete(folder.File("b.txt"), nullptr)) << "deleting what is gone is not an error";
}

#ifndef _WIN32
TEST(StorageTest, WriteThatRunsOutOfSpaceKeepsThePreviousFile) {
    TempDir folder;
    backend::NativeFileStore files;
    const std::string path = folder.File("knife.fun");
    ASSERT_TRUE(files.WriteAtomic(path, "previous", nullptr));

    std::string error;
    bool written;
    {
        FileSizeLimit limit(4096);
        written = files.WriteAtomic(path, std::string(100000, 'n'), &error);
    }

    EXPECT_FALSE(written);
    EXPECT_EQ(files.Read(path, nullptr), "previous");
    EXPECT_EQ(files.List(folder.path()), std::vector<std::string>{"knife.fun"}) << "temporary file removed";
    EXPECT_NE(error.find(path), std::string::npos) << error;
    EXPECT_NE(error.find("File too large"), std::string::npos) << error;
}
#endif

TEST(StorageTest, WriteThatCannotTakeThePlaceOfTheOldFileFails) {
    TempDir folder;
    backend::NativeFileStore files;
    std::string error;

    // A folder where the file should go: the rename is refused.
    const std::string inTheWay = folder.File("items.fun");
    ASSERT_TRUE(files.CreateDirectories(inTheWay + "/inside", nullptr));
    EXPECT_FALSE(files.WriteAtomic(inTheWay, "data", &error));
    EXPECT_NE(error.find(inTheWay), std::string::npos) << error;
    EXPECT_TRUE(std::filesystem::is_directory(inTheWay + "/inside"));
    EXPECT_EQ(files.List(folder.path()), std::vector<std::string>{"items.fun"}) << "temporary file removed";

    // No folder at all: the temporary file cannot be made.
    const std::string nowhere = folder.File("missing/level.fun");
    EXPECT_FALSE(files.WriteAtomic(nowhere, "data", &error));
    EXPECT_NE(error.find(nowhere), std::string::npos) << error;
    EXPECT_NE(error.find("No such file"), std::string::npos) << error;
}

// Each version names its number at both ends and has a length fixed by its parity, so a
// torn or mixed file is caught.
std::string Version(long number) {
    std::string tag = std::to_string(number);
    // Versions written one after the other alternate between long and short, so both a leftover
    // tail and a cut-off end change the content. Version(0) has 90015 bytes and Version(1) has
    // 150015.
    std::size_t fill = number % 2 ? 150000 : 90000;
    return "begin " + tag + "\n" + std::string(fill, number % 2 ? 'b' : 'a') + "\nend " + tag + "\n";
}

// Reads the number from the first line, builds that version again and compares every byte. The
// number is set even when the rest does not match, but stays untouched if the opening word is
// missing, so callers start it at -1.
bool IsCompleteVersion(const std::string& content, long* number) {
    if (content.rfind("begin ", 0) != 0) return false;
    *number = std::strtol(content.c_str() + 6, nullptr, 10);
    return content == Version(*number);
}

// Writes versions from `first` on into `path` until the process is killed.
void WriteUntilKilled(const std::string& path, long first) {
    backend::NativeFileStore files;
    for (long number = first;; ++number)
        if (!files.WriteAtomic(path, Version(number), nullptr)) return;
}

#ifdef _WIN32
// The writer's side of the test below, in a copy of this test program of its own (Windows
// cannot fork): skipped unless that copy is started for it.
TEST(StorageTest, DISABLED_WriterUntilKilled) {
    const char* path = std::getenv("WHIRLWOOD_TEST_WRITER_FILE");
    const char* first = std::getenv("WHIRLWOOD_TEST_WRITER_FIRST");
    if (!path || !first) GTEST_SKIP() << "only as the writer of KillingAWriterAtAnyMomentLeavesOneCompleteVersion";
    WriteUntilKilled(path, std::atol(first));
}
#endif

// A process that writes versions into a file until it is killed without warning.
testsupport::KillableChild::Plan WriterOf(const std::string& path, long first) {
    return {[path, first] { WriteUntilKilled(path, first); },
            "StorageTest.DISABLED_WriterUntilKilled",
            {{"WHIRLWOOD_TEST_WRITER_FILE", path}, {"WHIRLWOOD_TEST_WRITER_FIRST", std::to_string(first)}}};
}

TEST(StorageTest, KillingAWriterAtAnyMomentLeavesOneCompleteVersion) {
    TempDir folder;
    backend::NativeFileStore files;
    const std::string path = folder.File("iventory.fun");
    ASSERT_TRUE(files.WriteAtomic(path, Version(0), nullptr));

    constexpr int kRounds = 12;
    constexpr long kNumbersPerRound = 1000000;
    std::mt19937 timing(2026);
    int roundsWithProgress = 0;
    for (int round = 1; round <= kRounds; ++round) {
        const long firstNumber = round * kNumbersPerRound;
        testsupport::KillableChild writer(WriterOf(path, firstNumber));
        ASSERT_TRUE(writer.started());
        // Read while the child writes: a reader, too, must only ever see whole versions.
        // The last round waits until the child has finished a write, so the test cannot
        // pass by killing a writer that never got anywhere.
        using Clock = std::chrono::steady_clock;
#ifdef _WIN32
        // NOTE: a new process takes a good part of a second to start here (more under
        // Wine), so the kill is timed from the writer's first finished write.
        for (auto until = Clock::now() + std::chrono::seconds(20); Clock::now() < until;) {
            long number = -1;
            std::optional<std::string> content = files.Read(path, nullptr);
            if (content && IsCompleteVersion(*content, &number) && number >= firstNumber) break;
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
#endif
        const auto killAt = Clock::now() + std::chrono::microseconds(2000 + timing() % 30000);
        const auto giveUpAt = Clock::now() + std::chrono::seconds(1);
        bool progress = false;
        for (;;) {
            const bool waitForProgress = round == kRounds && !progress && Clock::now() < giveUpAt;
            if (Clock::now() >= killAt && !waitForProgress) break;
            std::optional<std::string> content = files.Read(path, nullptr);
            long number = -1;
            if (!content || !IsCompleteVersion(*content, &number)) FAIL() << "round " << round << ": a reader saw a torn file";
            progress |= number >= firstNumber;
            std::this_thread::sleep_for(std::chrono::microseconds(500));
        }
        ASSERT_TRUE(writer.Kill()) << "the writer stopped by itself: a write failed";

        std::optional<std::string> content = files.Read(path, nullptr);
        ASSERT_TRUE(content);
        long number = -1;
        ASSERT_TRUE(IsCompleteVersion(*content, &number)) << "round " << round << ": torn file of "
                                                          << content->size() << " bytes";
        roundsWithProgress += number >= firstNumber;
    }
    EXPECT_GT(roundsWithProgress, 0) << "the writer never finished a write before being killed";
}

// One row of the precedence table. An expected value of nullopt means that no folder can be chosen
// and an error text is required.
struct FolderCase {
    const char* what;
    std::optional<std::string> argument;
    std::map<std::string, std::string> environment;
    std::optional<std::string> expected;
};

TEST(StorageTest, DataFolderPrecedence) {
#ifdef _WIN32
    const std::map<std::string, std::string> all = {
        {"WHIRLWOOD_DATA_DIR", "C:\\env\\dir"}, {"APPDATA", "C:\\Users\\p\\AppData\\Roaming"}, {"HOME", "/home/p"}};
    const FolderCase cases[] = {
        {"argument beats everything", "C:\\arg\\dir\\", all, "C:\\arg\\dir"},
        {"argument with slashes", "C:/arg/dir/", all, "C:/arg/dir"},
        {"variable beats APPDATA", std::nullopt, all, "C:\\env\\dir"},
        {"empty variable counts as unset", std::nullopt,
         {{"WHIRLWOOD_DATA_DIR", ""}, {"APPDATA", "C:\\Users\\p\\AppData\\Roaming\\"}},
         "C:\\Users\\p\\AppData\\Roaming\\whirlwood"},
        {"HOME alone is not used", std::nullopt, {{"HOME", "/home/p"}, {"XDG_DATA_HOME", "/xdg"}}, std::nullopt},
        {"nothing at all", std::nullopt, {}, std::nullopt},
    };
#else
    const std::map<std::string, std::string> all = {
        {"WHIRLWOOD_DATA_DIR", "/env/dir"}, {"XDG_DATA_HOME", "/xdg"}, {"HOME", "/home/p"}};
    const FolderCase cases[] = {
        {"argument beats everything", "/arg/dir/", all, "/arg/dir"},
        {"relative argument kept", "saves", all, "saves"},
        {"empty argument is an error", "", all, std::nullopt},
        {"variable beats XDG", std::nullopt, all, "/env/dir"},
        {"empty variable counts as unset", std::nullopt,
         {{"WHIRLWOOD_DATA_DIR", ""}, {"XDG_DATA_HOME", "/xdg/"}, {"HOME", "/home/p"}}, "/xdg/whirlwood"},
        {"relative XDG ignored", std::nullopt, {{"XDG_DATA_HOME", "xdg"}, {"HOME", "/home/p"}},
         "/home/p/.local/share/whirlwood"},
        {"HOME last", std::nullopt, {{"HOME", "/home/p/"}}, "/home/p/.local/share/whirlwood"},
        {"nothing at all", std::nullopt, {}, std::nullopt},
    };
#endif
    for (const FolderCase& c : cases) {
        engine::DataFolder::Environment environment = [&c](const std::string& name) -> std::optional<std::string> {
            auto found = c.environment.find(name);
            if (found == c.environment.end()) return std::nullopt;
            return found->second;
        };
        std::string error;
        EXPECT_EQ(engine::DataFolder::Choose(c.argument, environment, &error), c.expected) << c.what;
        if (!c.expected) {
            EXPECT_FALSE(error.empty()) << c.what;
        }
    }
}

TEST(StorageTest, DataFolderArgumentForms) {
    using engine::DataFolder;
    EXPECT_EQ(DataFolder::FindArgument({"--seed", "4", "--data-dir", "/a"}), "/a");
    EXPECT_EQ(DataFolder::FindArgument({"--data-dir=/b"}), "/b");
    // Both spellings may be mixed, and the last one given wins.
    EXPECT_EQ(DataFolder::FindArgument({"--data-dir=/a", "--data-dir", "/c"}), "/c");
    // A flag without a value gives an empty string, not nullopt, so that Choose can report an
    // error instead of falling back to the environment.
    EXPECT_EQ(DataFolder::FindArgument({"--data-dir"}), "");
    // The name must match in full; sharing the beginning of the flag is not enough.
    EXPECT_EQ(DataFolder::FindArgument({"--data-directory", "/x"}), std::nullopt);
}

TEST(StorageTest, DataFolderIsCreatedOrTheFailureNamesIt) {
    TempDir folder;
    backend::NativeFileStore files;
    LogCapture log;
#ifdef _WIN32
    const char* kHomeVariable = "APPDATA";
    const std::string expected = folder.path() + "\\whirlwood";
#else
    const char* kHomeVariable = "HOME";
    const std::string expected = folder.path() + "/.local/share/whirlwood";
#endif
    auto homeOnly = [&](const std::string& name) -> std::optional<std::string> {
        if (name == kHomeVariable) return folder.path();
        return std::nullopt;
    };

    EXPECT_EQ(engine::DataFolder::Prepare(files, std::nullopt, homeOnly), expected);
    EXPECT_TRUE(std::filesystem::is_directory(expected));

    // A file where a folder must go.
    ASSERT_TRUE(files.WriteAtomic(folder.File("file"), "x", nullptr));
    const std::string blocked = folder.File("file/data");
    EXPECT_EQ(engine::DataFolder::Prepare(files, blocked, homeOnly), std::nullopt);
    EXPECT_EQ(log.Count(engine::LogLevel::Error, blocked), 1);
}

}  // namespace
