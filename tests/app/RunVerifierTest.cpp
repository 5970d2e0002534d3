// A run's file proves its score: --verify plays it again and says what it really reaches.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "backend/NativeFileStore.h"
#include "game/data/RunFile.h"
#include "support/GameAppRun.h"
#include "support/PlayerScript.h"
#include "support/TempDir.h"

namespace {

using testsupport::GameAppRun;

// Plays a scripted headless session in its own temporary folder, then opens a run file that the
// session kept. If several were kept, the file is whichever the directory lists last, and that
// order is unspecified, so tests compare with the claim read from it and not with fixed scores.
// The file name stays empty when the folder holds no run, which the tests check first.
struct KeptRun {
    testsupport::TempDir dir;
    std::string file;
    RunClaim claim;
    KeptRun() {
        std::vector<std::string> args = {"--headless", "--data-dir", dir.path() + "/data"};
        for (const std::string& a : testsupport::RepeatedRuns(1400)) args.push_back(a);
        GameAppRun::With(args);
        for (const auto& e : std::filesystem::directory_iterator(RunFile::Folder(dir.path() + "/data")))
            file = e.path().string();
        backend::NativeFileStore files;
        std::string text, error;
        RunFile::Open(files, file, text, claim, error);
    }
    // "score S, stage N" as --verify says it.
    std::string Reached() const {
        return "score " + std::to_string(claim.score) + ", stage " + std::to_string(claim.stage);
    }
};

TEST(Verify, SaysTheScoreAndStageAndExitsZeroWhenTheFileTellsTheTruth) {
    KeptRun run;
    ASSERT_FALSE(run.file.empty()) << "no run was kept";
    auto r = GameAppRun::With({"--verify", run.file});
    EXPECT_EQ(r.code, 0) << r.out << r.err;
    EXPECT_GT(run.claim.score, 0);
    EXPECT_NE(r.out.find(run.Reached() + ": as the file claims"), std::string::npos) << r.out;
}

TEST(Verify, CatchesAnEditedClaimAndRefusesWhatCannotPlayHere) {
    KeptRun run;
    ASSERT_FALSE(run.file.empty()) << "no run was kept";
    const std::string more = run.dir.File("more.wwrun"), other = run.dir.File("other.wwrun"),
                      cut = run.dir.File("cut.wwrun"), session = run.dir.File("session.jsonl");
    // The exact text to swap, built from the real claim: for a score of 12 it is "score":12.
    // Replaying must still reach 12 while the edited file claims 999.
    const std::string claimed = "\"score\":" + std::to_string(run.claim.score);
    ASSERT_TRUE(testsupport::EditRunFile(run.file, more, claimed, "\"score\":999"));
    ASSERT_TRUE(testsupport::EditRunFile(run.file, other, "\"game\":\"" WHIRLWOOD_VERSION "\"", "\"game\":\"0.0.1\""));
    {
        // Binary mode on both sides keeps the bytes exact, so the missing second half is the only
        // damage.
        std::ifstream in(run.file, std::ios::binary);
        std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        std::ofstream(cut, std::ios::binary) << bytes.substr(0, bytes.size() / 2);
        // The header carries the current game version, so the refusal has to be about the content
        // and not the version. Both temporary streams close at the end of their statements, so the
        // files are complete before they are verified.
        std::ofstream(session) << "{\"whirlwoodReplay\":1,\"game\":\"" WHIRLWOOD_VERSION "\"}\n";
    }
    const struct {
        std::string file;
        std::string said;
    } cases[] = {
        {more, run.Reached() + ": the file claims score 999"},
        {other, "recorded by Whirlwood 0.0.1"},
        {cut, "damaged"},
        {session, "other content"},
        {run.dir.File("missing.wwrun"), "cannot read"},
    };
    for (const auto& c : cases) {
        // A false claim and an unreadable file both exit with 1, so only the message tells the
        // cases apart. It is looked for in both output streams joined together.
        auto r = GameAppRun::With({"--verify", c.file});
        EXPECT_EQ(r.code, 1) << c.file;
        EXPECT_NE((r.out + r.err).find(c.said), std::string::npos) << c.file << ": " << r.out << r.err;
    }
}

}  // namespace
