#pragma once
#include "engine/Advertising.h"

class SessionRecorder;

// Passes the advertising service through and writes down each rewarded video's answer.
class RecordingAdvertising : public engine::Advertising {
public:
    RecordingAdvertising(engine::Advertising& inner, SessionRecorder& recorder) : inner_(inner), recorder_(recorder) {}

    void ShowBanner() override { inner_.ShowBanner(); }
    void HideBanner() override { inner_.HideBanner(); }
    void ShowInterstitial() override { inner_.ShowInterstitial(); }
    void ShowRewardedVideo(VideoDone onDone) override;
    bool IsRewardedVideoReady() const override { return inner_.IsRewardedVideoReady(); }
    void OpenRatePage() override { inner_.OpenRatePage(); }
    void OpenMoreGames() override { inner_.OpenMoreGames(); }
    // NOTE: every optional hook passes through too, or a recorded session would lose it.
    std::string_view Covering() const override { return inner_.Covering(); }
    void SetStorePages(const std::string& rateUrl, const std::string& moreGamesUrl) override {
        inner_.SetStorePages(rateUrl, moreGamesUrl);
    }

private:
    // Both are borrowed and must outlive this object, which must itself outlive any pending video
    // callback.
    engine::Advertising& inner_;
    SessionRecorder& recorder_;
    // The next video's number, counted from 0 in order of request.
    int videos_ = 0;
};
