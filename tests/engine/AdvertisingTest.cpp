// The scripted advertising service that headless runs and tests use.
#include <gtest/gtest.h>

#include <vector>

#include "backend/headless/RecordingDevice.h"
#include "backend/headless/ScriptedAdvertising.h"

namespace {

using Outcome = backend::ScriptedAdvertising::Outcome;

// The three videos take Failure and Success from the queue and then the default, giving false,
// true, false. Setting the default after queueing does not alter the queued answers.
TEST(AdvertisingTest, QueuedOutcomesAnswerInOrderThenTheDefault) {
    backend::ScriptedAdvertising ads;
    ads.QueueOutcome(Outcome::Failure);
    ads.QueueOutcome(Outcome::Success);
    ads.SetDefaultOutcome(Outcome::Failure);
    std::vector<bool> answers;
    for (int i = 0; i < 3; ++i) ads.ShowRewardedVideo([&](bool success) { answers.push_back(success); });
    EXPECT_EQ(answers, (std::vector<bool>{false, true, false})) << "answered at once, in order";
    EXPECT_EQ(ads.VideosShown(), 3);
}

TEST(AdvertisingTest, HeldVideoAnswersWhenTheTestSays) {
    backend::ScriptedAdvertising ads;
    ads.QueueOutcome(Outcome::Held);
    ads.QueueOutcome(Outcome::Held);
    std::vector<int> answers;
    // The two callbacks record different numbers, 1 or 0 for the first and 11 or 10 for the
    // second, so the list shows both who was answered and with what. The 10 below means the second
    // video failed.
    ads.ShowRewardedVideo([&](bool success) { answers.push_back(success ? 1 : 0); });
    ads.ShowRewardedVideo([&](bool success) { answers.push_back(success ? 11 : 10); });
    EXPECT_TRUE(answers.empty());
    EXPECT_EQ(ads.HeldCount(), 2);

    EXPECT_TRUE(ads.AnswerHeld(true));
    EXPECT_EQ(answers, (std::vector<int>{1})) << "oldest first";
    EXPECT_TRUE(ads.AnswerHeld(false));
    EXPECT_EQ(answers, (std::vector<int>{1, 10}));
    EXPECT_FALSE(ads.AnswerHeld(true)) << "nothing left to answer";
}

// The callback adds a new held video while AnswerHeld is still running, so the held list must cope
// with changing during the call. The third answer starts no further video, which lets the loop
// end.
TEST(AdvertisingTest, CallbackMayStartTheNextVideo) {
    backend::ScriptedAdvertising ads;
    ads.SetDefaultOutcome(Outcome::Held);
    int answered = 0;
    // The function refers to itself and the counter by reference, so both must live until the last
    // answer.
    std::function<void(bool)> again = [&](bool) {
        if (++answered < 3) ads.ShowRewardedVideo(again);
    };
    ads.ShowRewardedVideo(again);
    while (ads.AnswerHeld(true)) {}
    EXPECT_EQ(answered, 3);
    EXPECT_EQ(ads.VideosShown(), 3);
}

// A video that is not ready answers false without using up the queued Success or counting as
// shown. Once ready, the next request receives that Success.
TEST(AdvertisingTest, VideoThatIsNotReadyFailsAtOnce) {
    backend::ScriptedAdvertising ads;
    ads.QueueOutcome(Outcome::Success);
    ads.SetVideoReady(false);
    EXPECT_FALSE(ads.IsRewardedVideoReady());
    std::vector<bool> answers;
    ads.ShowRewardedVideo([&](bool success) { answers.push_back(success); });
    EXPECT_EQ(answers, std::vector<bool>{false});
    EXPECT_EQ(ads.VideosShown(), 0);

    ads.SetVideoReady(true);
    ads.ShowRewardedVideo([&](bool success) { answers.push_back(success); });
    EXPECT_EQ(answers, (std::vector<bool>{false, true})) << "the queued outcome was kept";
}

TEST(AdvertisingTest, CountsBannersInterstitialsAndPages) {
    backend::ScriptedAdvertising ads;
    ads.ShowBanner();
    ads.HideBanner();
    ads.ShowBanner();
    ads.ShowInterstitial();
    ads.OpenRatePage();
    ads.OpenMoreGames();
    ads.OpenMoreGames();
    EXPECT_TRUE(ads.BannerVisible());
    // Counts calls to show the banner, so hiding it in between does not lower the number.
    EXPECT_EQ(ads.BannerShows(), 2);
    EXPECT_EQ(ads.Interstitials(), 1);
    EXPECT_EQ(ads.RatePages(), 1);
    EXPECT_EQ(ads.MoreGamesPages(), 2);
}

TEST(AdvertisingTest, RecordingDeviceKeepsWhatItWasAsked) {
    backend::RecordingDevice device;
    device.Vibrate();
    device.Vibrate();
    device.OpenURL("https://example.com/group");
    EXPECT_EQ(device.Vibrations(), 2);
    EXPECT_EQ(device.OpenedUrls(), std::vector<std::string>{"https://example.com/group"});
}

}  // namespace
