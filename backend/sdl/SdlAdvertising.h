#pragma once
#include <string>

#include "backend/sdl/SdlDevice.h"
#include "engine/Advertising.h"

namespace backend {

// Advertising on the desktop, where there is no ad network: every request is logged
// so a player or tester can see what the game asked for, and a rewarded video grants
// its reward at once (the game never withholds a reward because the desktop has no
// videos to show).
class SdlAdvertising : public engine::Advertising {
public:
    void ShowBanner() override;
    void HideBanner() override;
    void ShowInterstitial() override;
    // Calls `onDone(true)` before returning.
    void ShowRewardedVideo(VideoDone onDone) override;
    bool IsRewardedVideoReady() const override { return true; }
    void OpenRatePage() override;
    // The store pages open in the desktop's browser, the way a phone would open the store.
    void OpenMoreGames() override;
    void SetStorePages(const std::string& rateUrl, const std::string& moreGamesUrl) override;

private:
    void OpenStorePage(const std::string& url, const char* what);

    bool bannerVisible_ = false;
    std::string rateUrl_;
    std::string moreGamesUrl_;
    SdlDevice browser_;
};

}  // namespace backend
