/*
 * Puts together placeholder screens and popups out of UiKit pieces. Screen and Popup each take a
 * frame from the kit, let Card fill its panel, attach entry motions and return the root switched
 * off. ShopLayout shows the intended use: it takes the root and adds its own component to it.
 */
#include "game/scene/ShellLayout.h"

#include "engine/GameObject.h"
#include "game/scene/NotBuiltYet.h"
#include "game/scene/UiKit.h"
#include "game/screens/EntryMotion.h"

using uistyle::Palette;
using uistyle::TypeScale;

namespace {

// Everything is placed relative to pos, the card's centre: with y 40, as Screen passes, the disc
// is centred at 100, the badge at -70 and the note at -130.
void Card(UiKit& kit, engine::GameObject* parent, const std::string& name, const std::string& icon,
          engine::Color accent, engine::Vec2 pos) {
    auto* disc = kit.Box(parent, "IconDisc", {pos.x, pos.y + 60}, {200, 200}, accent, 100);
    kit.Box(disc, "IconDiscShine", {0, 40}, {150, 80}, {1, 1, 1, 0.14f}, 40);
    kit.builder().Image(disc, "Icon", icon, {0, 0}, {120, 120}, Palette::kCream);
    // The object's name is also the lookup key, so the badge depends on the exact string the
    // screen or popup was created with.
    if (NotBuiltYet::Contains(name)) {
        kit.Badge(parent, "ComingSoon", "COMING SOON", {pos.x, pos.y - 110}, Palette::kOrange);
        kit.Title(parent, "ComingSoonText", "Arriving in an update", {pos.x, pos.y - 170}, TypeScale::kCaption,
                  Palette::kMuted, 460);
    }
}

}  // namespace

engine::GameObject* ShellLayout::Screen(UiKit& kit, engine::GameObject* parent, const std::string& name,
                                        const std::string& title, const std::string& icon, engine::Color accent,
                                        std::function<void()> back) {
    auto* root = kit.ScreenFrame(parent, name, title, accent, std::move(back));
    auto* panel = kit.Panel(root, "Panel", {0, 20}, {560, 620});
    Card(kit, panel, name, icon, accent, {0, 40});
    panel->AddComponent<EntryMotion>()->kind = EntryMotion::Kind::Rise;
    // Found by the name ScreenFrame gives the ribbon; if that name changed, the header would just
    // lose its motion.
    if (auto* header = root->FindChild("Header")) header->AddComponent<EntryMotion>()->kind = EntryMotion::Kind::Drop;
    root->SetActive(false);
    return root;
}

engine::GameObject* ShellLayout::Popup(UiKit& kit, engine::GameObject* parent, const std::string& name,
                                       const std::string& title, const std::string& icon, engine::Color accent,
                                       std::function<void()> close, const std::string& closeName,
                                       const std::string& closeIcon) {
    UiKit::Popup popup = kit.PopupFrame(parent, name, title, {560, 560}, accent);
    Card(kit, popup.panel, name, icon, accent, {0, 0});
    // The panel's corner is at (280, 280), so this disc of radius 42 reaches 292 and overhangs it
    // by 12 units.
    kit.IconButton(popup.panel, closeName, closeIcon, Palette::kRed, {250, 250}, 84, std::move(close));
    popup.panel->AddComponent<EntryMotion>()->kind = EntryMotion::Kind::Pop;
    popup.root->SetActive(false);
    return popup.root;
}
