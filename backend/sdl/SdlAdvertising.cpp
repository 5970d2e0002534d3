#include "backend/sdl/SdlAdvertising.h"

#include "engine/Log.h"

namespace backend {

void SdlAdvertising::ShowBanner() {
    // Screens show the banner on every visit; one line per change is enough.
    if (bannerVisible_) return;
    bannerVisible_ = true;
    engine::Log::Info("ads: banner shown (the desktop has no ad network; nothing is displayed)");
}

void SdlAdvertising::HideBanner() {
    if (!bannerVisible_) return;
    bannerVisible_ = false;
    engine::Log::Info("ads: banner hidden");
}

void SdlAdvertising::ShowInterstitial() {
    engine::Log::Info("ads: interstitial requested (the desktop has no ad network; skipped)");
}

void SdlAdvertising::ShowRewardedVideo(VideoDone onDone) {
    engine::Log::Info("ads: rewarded video requested; the desktop has no videos, the reward is granted at once");
    if (onDone) onDone(true);
}

void SdlAdvertising::OpenRatePage() { OpenStorePage(rateUrl_, "rating"); }

void SdlAdvertising::OpenMoreGames() { OpenStorePage(moreGamesUrl_, "more-games"); }

void SdlAdvertising::SetStorePages(const std::string& rateUrl, const std::string& moreGamesUrl) {
    rateUrl_ = rateUrl;
    moreGamesUrl_ = moreGamesUrl;
}

void SdlAdvertising::OpenStorePage(const std::string& url, const char* what) {
    if (url.empty()) {
        engine::Log::Info(std::string("ads: ") + what + " page requested, but no store page is configured");
        return;
    }
    browser_.OpenURL(url);
}

}  // namespace backend
