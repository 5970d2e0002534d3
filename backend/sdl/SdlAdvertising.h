#pragma once
#include <string>

#include "backend/sdl/SdlDevice.h"
#include "backend/sdl/SdlLetterbox.h"
#include "engine/Advertising.h"
#include "engine/DrawList.h"

namespace engine {
class SpriteCatalog;
}

namespace backend {

class SdlRenderer;

// Advertising on the desktop, where there is no ad network: the game's requests show as
// honest overlays drawn by the window, labelled as demos of real adverts.
//
// - A rewarded video is a card with a progress bar that runs kVideoSeconds; watched to
//   the end it pays (success), closed early (its close button, Esc, gamepad B) it does
//   not (failure).
// - An interstitial is a card that can be closed after kInterstitialClosableSeconds and
//   closes itself after kInterstitialSeconds.
// - The banner is a thin strip below the play field (see SdlLetterbox::Layout).
// While a card is up the window holds the game still and ducks its sound; the window
// feeds the card real time, clicks and the close keys.
class SdlAdvertising : public engine::Advertising {
public:
    static constexpr double kVideoSeconds = 5.0;
    static constexpr double kInterstitialClosableSeconds = 1.0;
    static constexpr double kInterstitialSeconds = 3.0;

    void ShowBanner() override;
    void HideBanner() override;
    void ShowInterstitial() override;
    // Opens the video card; `onDone` runs when it completes or is closed. A request while
    // a video is already playing fails at once.
    void ShowRewardedVideo(VideoDone onDone) override;
    bool IsRewardedVideoReady() const override { return true; }
    std::string_view Covering() const override;
    void OpenRatePage() override;
    // The store pages open in the desktop's browser, the way a phone would open the store.
    void OpenMoreGames() override;
    void SetStorePages(const std::string& rateUrl, const std::string& moreGamesUrl) override;

    bool BannerVisible() const { return bannerVisible_; }
    // Seconds the open card has been up.
    double CardSeconds() const { return elapsed_; }

    // --- for the window ---
    // Real time passing while a card is up: the video's bar runs, an interstitial closes.
    void Advance(double seconds);
    // The player closes the card (Esc, gamepad B, its close button). A video closed early
    // fails; an interstitial closes only once it may. True when a card took the request.
    bool Close();
    // A click while a card is up, in canvas units: on the close button it closes the card;
    // anywhere else it is swallowed (the game is behind the card). False with no card.
    bool Press(engine::Vec2 canvasPoint);
    // The card in canvas units (720 x 1280 view), drawn over the play field; and the banner
    // in a view of its own strip. Sprites come from the game's catalogue.
    void CardDrawList(const engine::SpriteCatalog& sprites, engine::DrawList& out) const;
    void BannerDrawList(const engine::SpriteCatalog& sprites, float stripAspect, engine::DrawList& out) const;
    // Draws the banner into its strip and the open card over the field of `screen`
    // (which must be the layout for BannerVisible()).
    void Draw(SdlRenderer& renderer, const engine::SpriteCatalog& sprites, const SdlLetterbox::Screen& screen);

    // Where the card's close button sits, canvas units (centre and half size).
    static constexpr engine::Vec2 kCloseCenter{250, 330};
    static constexpr float kCloseHalf = 40;

    void SetTextLookup(TextLookup lookup) override { texts_ = std::move(lookup); }

private:
    // The card text `key`, its "{s}" filled with `seconds` when given; `english` without a lookup.
    std::string Text(const char* key, const char* english, int seconds = -1) const;
    void OpenStorePage(const std::string& url, const char* what);

    enum class Card { None, Video, Interstitial };
    void Finish(bool success);
    bool Closable() const;

    Card card_ = Card::None;
    double elapsed_ = 0;
    VideoDone onDone_;
    engine::DrawList scratch_;
    bool bannerVisible_ = false;
    std::string rateUrl_;
    std::string moreGamesUrl_;
    SdlDevice browser_;
    TextLookup texts_;
};

}  // namespace backend
