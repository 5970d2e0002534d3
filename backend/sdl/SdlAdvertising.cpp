/*
 * Stands in for an ad network by keeping a small state machine: a banner flag, plus at most one
 * open card and the seconds it has been up. Show calls set that state, Advance and Close move it
 * on, and both end a card through Finish, which is where a started video's callback runs. Nothing
 * is drawn when the state changes; Draw later turns the current state into draw lists and hands
 * them to the renderer. Without calls to Advance an open card's time stands still and it never
 * ends by itself.
 */
#include "backend/sdl/SdlAdvertising.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "backend/sdl/SdlRenderer.h"
#include "engine/Log.h"
#include "engine/SpriteCatalog.h"

namespace backend {
namespace {

// Unpacks 0xRRGGBB into channels from 0 to 1: 0xffc940 gives 255/255, 201/255 and 64/255, or about
// 1.0, 0.79 and 0.25.
engine::Color Rgb(unsigned rgb, float alpha = 1.0f) {
    return {float((rgb >> 16) & 0xff) / 255.0f, float((rgb >> 8) & 0xff) / 255.0f, float(rgb & 0xff) / 255.0f, alpha};
}

void AddSprite(engine::DrawList& out, const engine::SpriteCatalog& sprites, const char* name, engine::Vec2 center,
               engine::Vec2 size, engine::Color color) {
    engine::DrawCommand c;
    c.sprite = sprites.Find(name);
    // A name the catalogue lacks drops just this one command; the rest of the card or banner is
    // still built.
    if (!c.sprite) return;
    c.center = center;
    c.size = size;
    c.color = color;
    out.commands.push_back(std::move(c));
}

void AddText(engine::DrawList& out, const std::string& text, engine::Vec2 center, float lineHeight,
             engine::Color color, float width = 560) {
    engine::DrawCommand c;
    c.kind = engine::DrawCommand::Kind::Text;
    c.text = text;
    c.center = center;
    c.size = {width, lineHeight * 1.3f};
    c.lineHeight = lineHeight;
    c.color = color;
    c.shrinkToFit = true;  // a narrow window's banner is a short, tall strip
    out.commands.push_back(std::move(c));
}

}  // namespace

void SdlAdvertising::ShowBanner() {
    if (bannerVisible_) return;
    bannerVisible_ = true;
    engine::Log::Info("ads: banner shown (a demo strip below the play field)");
}

void SdlAdvertising::HideBanner() {
    if (!bannerVisible_) return;
    bannerVisible_ = false;
    engine::Log::Info("ads: banner hidden");
}

// An interstitial already up is also left alone, so asking again does not restart its countdown.
void SdlAdvertising::ShowInterstitial() {
    // A video already on screen is what the player sees; the interstitial is skipped.
    if (card_ != Card::None) return;
    card_ = Card::Interstitial;
    elapsed_ = 0;
    engine::Log::Info("ads: interstitial shown (demo card)");
}

void SdlAdvertising::ShowRewardedVideo(VideoDone onDone) {
    // The running video keeps its own callback; the newcomer is answered false before any state
    // changes.
    if (card_ == Card::Video) {
        if (onDone) onDone(false);
        return;
    }
    // A video asked for over an interstitial replaces it: the player asked for this one.
    card_ = Card::Video;
    // An interstitial being replaced may have run for a while; without the reset its seconds would
    // count towards the reward.
    elapsed_ = 0;
    onDone_ = std::move(onDone);
    engine::Log::Info("ads: rewarded video shown (demo card, 5 s)");
}

std::string_view SdlAdvertising::Covering() const {
    switch (card_) {
        case Card::Video: return "rewarded";
        case Card::Interstitial: return "interstitial";
        default: return {};
    }
}

void SdlAdvertising::Advance(double seconds) {
    if (card_ == Card::None) return;
    elapsed_ += seconds;
    // The false given for an interstitial reaches nobody, since Finish returns before the callback
    // for anything but a video.
    if (card_ == Card::Video && elapsed_ >= kVideoSeconds) Finish(true);
    else if (card_ == Card::Interstitial && elapsed_ >= kInterstitialSeconds) Finish(false);
}

bool SdlAdvertising::Closable() const {
    return card_ == Card::Video || (card_ == Card::Interstitial && elapsed_ >= kInterstitialClosableSeconds);
}

// An interstitial at 0.5 s takes the request and stays open, yet the result is still true, so the
// caller can tell that a card was up.
bool SdlAdvertising::Close() {
    if (card_ == Card::None) return false;
    if (Closable()) {
        if (card_ == Card::Video) engine::Log::Info("ads: video closed early; no reward");
        Finish(false);
    }
    return true;
}

// With the centre at (250, 330) and a half size of 40, the button takes x from 210 to 290 and y
// from 290 to 370, edges included.
bool SdlAdvertising::Press(engine::Vec2 p) {
    if (card_ == Card::None) return false;
    // A generous square around the round button: easy to hit with a finger or a mouse.
    if (std::fabs(p.x - kCloseCenter.x) <= kCloseHalf && std::fabs(p.y - kCloseCenter.y) <= kCloseHalf) Close();
    return true;
}

void SdlAdvertising::Finish(bool success) {
    Card was = card_;
    // The card is cleared before the callback runs; otherwise a new video requested from inside it
    // would find Card::Video and be refused.
    card_ = Card::None;
    elapsed_ = 0;
    if (was != Card::Video) return;
    // Taken out first: the callback may well ask for another video.
    VideoDone onDone = std::move(onDone_);
    // Emptied before the call, not after, so that a callback stored by a nested request is not
    // wiped.
    onDone_ = nullptr;
    if (onDone) onDone(success);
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

void SdlAdvertising::CardDrawList(const engine::SpriteCatalog& sprites, engine::DrawList& out) const {
    // The caller's list may hold an earlier drawing, so it is emptied even when there is no card
    // to add.
    out.commands.clear();
    out.viewCenter = {};
    out.viewWidth = 720;
    out.viewHeight = 1280;
    if (card_ == Card::None) return;
    const engine::Color white = engine::Color::White();
    const engine::Color muted = Rgb(0xaab2c8);
    const engine::Color gold = Rgb(0xffc940);
    AddSprite(out, sprites, "ui_white", {0, 0}, {720, 1280}, Rgb(0x05070c, 0.88f));
    AddSprite(out, sprites, "ui_panel_popup", {0, 20}, {600, 760}, Rgb(0x1c2233));
    AddSprite(out, sprites, "ui_button", {-150, 330}, {220, 56}, Rgb(0xffc940));
    AddText(out, Text("ad.demo", "DEMO AD"), {-150, 330}, 26, Rgb(0x1c2233), 220);

    // The close button: dim until it may be used.
    bool closable = Closable();
    AddSprite(out, sprites, "ui_dot", kCloseCenter, {kCloseHalf * 2, kCloseHalf * 2},
              closable ? Rgb(0xe0504a) : Rgb(0x4a5268));
    // While the button is dim, 0.3 s elapsed leaves 0.7, which rounds up to "1"; the label never
    // shows 0.
    std::string closeLabel = closable ? "X" : std::to_string(int(std::ceil(kInterstitialClosableSeconds - elapsed_)));
    AddText(out, closeLabel, kCloseCenter, 40, white, kCloseHalf * 2);

    // The "screen" where a real advert would play.
    AddSprite(out, sprites, "ui_panel_score", {0, 130}, {520, 300}, Rgb(0x0c0f18));
    AddSprite(out, sprites, "ui_knife_icon", {0, 150}, {40, 160}, Rgb(0xffffff, 0.18f));
    bool video = card_ == Card::Video;
    AddText(out, video ? Text("ad.video", "VIDEO") : Text("ad.ad", "AD"), {0, 130}, 72, Rgb(0xffffff, 0.9f), 500);
#ifdef __EMSCRIPTEN__
    AddText(out, Text("ad.stand_in_web", "No ad network here:\nthis card stands in for one."), {0, 40}, 26, muted, 500);
#else
    AddText(out, Text("ad.stand_in_desktop", "The desktop has no ad network:\nthis card stands in for one."), {0, 40}, 26, muted, 500);
#endif

    if (video) {
        AddText(out, Text("ad.rewarded", "REWARDED VIDEO"), {0, -90}, 44, gold);
        AddText(out, Text("ad.watch_to_end", "Watch to the end to earn the reward.\nClosing early (X, Esc, B) earns nothing."), {0, -160}, 26,
                white, 540);
        double p = std::clamp(elapsed_ / kVideoSeconds, 0.0, 1.0);
        constexpr float kBarWidth = 480;
        AddSprite(out, sprites, "ui_button", {0, -250}, {kBarWidth, 28}, Rgb(0x0c0f18));
        // The fill is never narrower than the bar's height of 28, even at the very start.
        float fill = std::max(28.0f, kBarWidth * float(p));
        // Moving the centre by half the fill pins the left edge at -240: at 2.5 s the fill is 240
        // wide, centred at -120, and reaches from -240 to 0.
        AddSprite(out, sprites, "ui_button", {-kBarWidth / 2 + fill / 2, -250}, {fill, 28}, gold);
        int left = int(std::ceil(kVideoSeconds - elapsed_));
        // The floor at 0 matters because Text takes a negative number as "none given" and would
        // leave "{s}" on screen.
        AddText(out, Text("ad.seconds", "{s} s", std::max(0, left)), {0, -300}, 30, muted);
    } else {
        AddText(out, Text("ad.advert", "ADVERT"), {0, -90}, 44, gold);
        int left = int(std::ceil(kInterstitialSeconds - elapsed_));
        AddText(out, Text("ad.closes_in", "Closes by itself in {s} s", std::max(0, left)), {0, -160}, 28, white);
    }
}

// A lookup, once set, replaces the English wording entirely. Only the first "{s}" is filled, and 0
// counts as a real number.
std::string SdlAdvertising::Text(const char* key, const char* english, int seconds) const {
    std::string text = texts_ ? texts_(key) : english;
    if (const size_t at = text.find("{s}"); seconds >= 0 && at != std::string::npos)
        text.replace(at, 3, std::to_string(seconds));
    return text;
}

void SdlAdvertising::Draw(SdlRenderer& renderer, const engine::SpriteCatalog& sprites,
                          const SdlLetterbox::Screen& screen) {
    // The height check also keeps the aspect division below from dividing by zero. Both overlays
    // share scratch_, so the banner is handed over before the card refills it.
    if (bannerVisible_ && screen.banner.h > 0) {
        BannerDrawList(sprites, screen.banner.w / screen.banner.h, scratch_);
        renderer.DrawOver(scratch_, screen.banner);
    }
    if (card_ != Card::None) {
        CardDrawList(sprites, scratch_);
        renderer.DrawOver(scratch_, screen.field);
    }
}

void SdlAdvertising::BannerDrawList(const engine::SpriteCatalog& sprites, float stripAspect,
                                    engine::DrawList& out) const {
    out.commands.clear();
    out.viewCenter = {};
    out.viewWidth = 720;
    // The width is fixed at 720 units and the height follows the strip's shape, so sprites are not
    // stretched: an aspect of 16 gives a height of 45. The button's height and the text sizes are
    // fractions of it, to fit any strip.
    out.viewHeight = stripAspect > 0 ? 720 / stripAspect : 64;
    if (!bannerVisible_) return;
    float h = out.viewHeight;
    AddSprite(out, sprites, "ui_white", {0, 0}, {720, h}, Rgb(0xeef0f5));
    AddSprite(out, sprites, "ui_button", {-300, 0}, {84, h * 0.6f}, Rgb(0xffc940));
    AddText(out, Text("ad.ad", "AD"), {-300, 0}, h * 0.38f, Rgb(0x1c2233), 84);
    AddText(out, Text("ad.banner", "Ad banner: no ad network here"), {50, 0}, h * 0.32f, Rgb(0x4a5268), 560);
}

}  // namespace backend
