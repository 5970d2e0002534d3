// Watching a run as the window does, headless: the watcher's own keys and taps steer the
// bar, the game under it gets only the recorded input and ends the run as it ended.
#include <gtest/gtest.h>

#include <filesystem>

#include "app/WatchSession.h"
#include "backend/headless/HeadlessHost.h"
#include "engine/GameObject.h"
#include "engine/UIText.h"
#include "game/data/RecordBook.h"
#include "game/scene/GameScene.h"
#include "game/screens/UIWatchBar.h"
#include "support/GameAppRun.h"
#include "support/GameHarness.h"
#include "support/PlayerScript.h"
#include "support/TempDir.h"

namespace {

using testsupport::GameAppRun;

class Watching : public ::testing::Test {
protected:
    // The fixture plays a real run through the whole game first, so the watch has a genuine run
    // file rather than a made-up one.
    void SetUp() override {
        std::vector<std::string> args = {"--headless", "--data-dir", dir.path() + "/data"};
        for (const std::string& a : testsupport::RepeatedRuns(1400)) args.push_back(a);
        ASSERT_EQ(GameAppRun::With(args).code, 0);
        // Each entry overwrites the last, and directory order is unspecified, so the tests may
        // rely only on what holds for whichever run file ends up here.
        for (const auto& e : std::filesystem::directory_iterator(RunFile::Folder(dir.path() + "/data")))
            file = e.path().string();
        std::string dataDir, error;
        std::uint64_t seed = 1;
        const std::string content = testsupport::GameHarness::ShippedContent();
        // Prepare fills in dataDir and seed, and the host is built from both, so it has to come
        // first.
        ASSERT_TRUE(watch.Prepare(file, content, dataDir, seed, error)) << error;
        host = std::make_unique<backend::HeadlessHost>(dataDir, seed,
                                                       [this](engine::EngineServices& s) { watch.WrapServices(s); });
        GameScene::Options options;
        options.contentDir = content;
        options.watchBar = true;
        ASSERT_TRUE(GameScene::Build(host->engine(), options, error)) << error;
        host->SetInputFilter([this](engine::InputFrame& f) { watch.BeforeTick(host->engine(), f); });
        // reached stays empty until a run is recorded, which lets a test tell a run that never
        // ended from one that ended with the wrong score.
        RecordBook::ins->onRunRecorded = [this](const RunRecord& run, int) { reached = run; };
    }
    // One tick of the window with the watcher's input: the game ticks it ran.
    int Step(engine::InputFrame window = {}) {
        // The watcher's frame goes to Pace alone and never to the host; Pace answers with the
        // number of ticks to run, 0 while paused or after the end. The return value is therefore
        // the speed the tests check.
        const int n = watch.Pace(host->engine(), window);
        for (int i = 0; i < n; ++i) {
            host->Tick();
            watch.AfterTick();
        }
        return n;
    }
    int Key(engine::Key k) {
        engine::InputFrame f;
        f.keysPressed.push_back(k);
        return Step(f);
    }
    // Looks the control up by its action and presses at its centre, so a change of layout doesn't
    // break the tests. A missing control returns -1, which no expected tick count can equal.
    int TapBar(UIWatchBar::Action action) {
        for (const auto& c : UIWatchBar::ins->controls)
            if (c.action == action) {
                engine::InputFrame f;
                f.pointerPressed = true;
                f.pointerCanvas = c.centre;
                return Step(f);
            }
        ADD_FAILURE() << "no such control";
        return -1;
    }
    std::uint64_t Tick() { return host->engine().tickCount(); }

    // Members are destroyed in reverse order: the host goes before the watch its callbacks use,
    // and the folder goes last.
    testsupport::TempDir dir;
    std::string file;
    WatchSession watch;
    std::unique_ptr<backend::HeadlessHost> host;
    std::optional<RunRecord> reached;
};

TEST_F(Watching, TheBarSteersTheRunAndTheRunEndsAsItWasPlayed) {
    // The loop below stops once the next tick to run is firstTick or later: with firstTick 40, it
    // leaves at a count of 39.
    const RunClaim claim = watch.claim();
    while (Tick() + 1 < claim.firstTick) ASSERT_GT(Step(), 0) << "the ticks before the run go by at once";
    EXPECT_EQ(Step(), 1) << "1x";
    // The count comes from the same step that carried the tap, so this also checks that a new
    // speed applies at once. The button goes 1, 2, 4 and back to 1.
    EXPECT_EQ(TapBar(UIWatchBar::Action::Speed), 2);
    EXPECT_EQ(TapBar(UIWatchBar::Action::Speed), 4);
    EXPECT_EQ(Key(engine::Key::Space), 0) << "paused";
    EXPECT_EQ(Step(), 0);
    // Pausing must not reset the speed: 4 ticks here, not 1.
    EXPECT_EQ(TapBar(UIWatchBar::Action::PlayPause), 4) << "playing again at 4x";
    host->engine().bindings().Bind(engine::Action::Throw, engine::Key::Q);
    EXPECT_EQ(Key(engine::Key::Q), 0) << "a key the player added to throwing pauses as Space does";
    EXPECT_EQ(Key(engine::Key::Space), 4);
    EXPECT_EQ(TapBar(UIWatchBar::Action::Speed), 1);
    // Taken before the key press, since the jump itself moves the count. With 200 ticks left the
    // jump must run 200, with 900 left it must run 600, which is 10 s at 60 ticks a second.
    const std::uint64_t before = Tick();
    EXPECT_EQ(Key(engine::Key::Right), int(std::min<std::uint64_t>(600, watch.finalTick() - before))) << "10 s ahead";
    while (Tick() < watch.finalTick()) ASSERT_GT(Step(), 0);
    EXPECT_EQ(Step(), 0) << "stops a moment after the run's end";
    ASSERT_TRUE(reached) << "the run ended in its last tick";
    EXPECT_EQ(reached->score, claim.score);
    EXPECT_EQ(reached->stage, claim.stage);
    // rfind with position 0 can match only at the start, so this is a prefix test.
    EXPECT_EQ(UIWatchBar::ins->timeText->text.rfind("END", 0), 0u) << UIWatchBar::ins->timeText->text;
    EXPECT_NE(UIWatchBar::ins->caption->text.find("SCORE " + std::to_string(claim.score)), std::string::npos);

    watch.exportRun = [](const std::string&, const RunClaim&) { return std::string("SAVED HERE"); };
    Key(engine::Key::E);
    EXPECT_EQ(UIWatchBar::ins->notice->text, "SAVED HERE");
    EXPECT_TRUE(UIWatchBar::ins->noticeBox->activeSelf());
    // Checked before Escape, so that the later true can come only from that key.
    EXPECT_FALSE(watch.backAsked());
    Key(engine::Key::Escape);
    EXPECT_TRUE(watch.backAsked());
}

}  // namespace
