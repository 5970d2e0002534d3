#pragma once
#include <deque>
#include <string>

#include "engine/Advertising.h"

namespace backend {

// An advertising service whose answers the test decides.
//
// Each rewarded video takes the next queued outcome, or the default outcome when the
// queue is empty. Success and Failure call back at once, inside ShowRewardedVideo;
// Held keeps the callback until the test calls AnswerHeld, the way a real video keeps
// the player busy for a while (and, like a video on screen, holds the game still: see
// HeadlessHost::Tick). When the video is not ready (SetVideoReady(false)) the
// callback gets false at once and no outcome is used.
class ScriptedAdvertising : public engine::Advertising {
public:
    enum class Outcome { Success, Failure, Held };

    void QueueOutcome(Outcome outcome) { queued_.push_back(outcome); }
    void SetDefaultOutcome(Outcome outcome) { defaultOutcome_ = outcome; }
    void SetVideoReady(bool ready) { videoReady_ = ready; }

    // Answers the oldest held video; false when none is held.
    bool AnswerHeld(bool success);
    int HeldCount() const { return static_cast<int>(held_.size()); }

    void ShowBanner() override;
    void HideBanner() override;
    void ShowInterstitial() override { ++interstitials_; }
    void ShowRewardedVideo(VideoDone onDone) override;
    bool IsRewardedVideoReady() const override { return videoReady_; }
    // A held video covers the game until it is answered.
    std::string_view Covering() const override { return held_.empty() ? std::string_view{} : "rewarded"; }
    void OpenRatePage() override { ++ratePages_; }
    void OpenMoreGames() override { ++moreGamesPages_; }
    void SetStorePages(const std::string& rateUrl, const std::string& moreGamesUrl) override {
        rateUrl_ = rateUrl;
        moreGamesUrl_ = moreGamesUrl;
    }

    bool BannerVisible() const { return bannerVisible_; }
    int BannerShows() const { return bannerShows_; }
    int Interstitials() const { return interstitials_; }
    // Videos actually started (not counting requests while no video was ready).
    int VideosShown() const { return videosShown_; }
    int RatePages() const { return ratePages_; }
    int MoreGamesPages() const { return moreGamesPages_; }
    const std::string& RateUrl() const { return rateUrl_; }
    const std::string& MoreGamesUrl() const { return moreGamesUrl_; }

private:
    std::deque<Outcome> queued_;
    std::deque<VideoDone> held_;
    Outcome defaultOutcome_ = Outcome::Success;
    bool videoReady_ = true;
    bool bannerVisible_ = false;
    int bannerShows_ = 0;
    int interstitials_ = 0;
    int videosShown_ = 0;
    int ratePages_ = 0;
    int moreGamesPages_ = 0;
    std::string rateUrl_;
    std::string moreGamesUrl_;
};

}  // namespace backend
