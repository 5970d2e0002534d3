#pragma once
#include <functional>
#include <string>
#include <string_view>

namespace engine {

// The advertising service: a banner, full-screen interstitials, rewarded videos and the
// store's rating and more-games pages.
class Advertising {
public:
    // Receives true when the player watched the video to the end and earned the reward.
    using VideoDone = std::function<void(bool success)>;

    virtual ~Advertising() = default;

    virtual void ShowBanner() = 0;
    virtual void HideBanner() = 0;
    virtual void ShowInterstitial() = 0;

    // Shows a rewarded video and calls `onDone` exactly once, on the game thread.
    // NOTE: the call may come before ShowRewardedVideo returns (a video that is not
    // ready fails at once; the scripted service answers at once) or ticks later (the
    // window backend's overlay). Callers must be correct in both cases.
    virtual void ShowRewardedVideo(VideoDone onDone) = 0;
    virtual bool IsRewardedVideoReady() const = 0;

    // The kind of advert covering the game right now ("rewarded" or "interstitial"), or
    // empty. While one covers it the host holds the game still, as a phone does behind a
    // full-screen advert: no tick runs, so no countdown runs out behind it.
    virtual std::string_view Covering() const { return {}; }

    virtual void OpenRatePage() = 0;
    virtual void OpenMoreGames() = 0;
    // The store pages the two calls above open, from the game's content; a service that
    // knows its own store pages may ignore them.
    virtual void SetStorePages(const std::string& /*rateUrl*/, const std::string& /*moreGamesUrl*/) {}
    // Where a service that draws its own cards finds their texts in the player's language
    // (by key: "ad.video"); asked each time a card is drawn, so a language switch shows at once.
    using TextLookup = std::function<std::string(const std::string& key)>;
    virtual void SetTextLookup(TextLookup /*lookup*/) {}
};

}  // namespace engine
