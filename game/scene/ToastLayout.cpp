/*
 * Builds the toast as a root that fills the canvas and carries the Toast component, with a
 * pill-shaped panel inside it that holds the text line.
 */
#include "game/scene/ToastLayout.h"

#include "engine/GameObject.h"
#include "game/scene/UiKit.h"
#include "game/screens/Toast.h"

using uistyle::Palette;

namespace {
constexpr engine::Vec2 kPanelPos{0, -330};
constexpr engine::Vec2 kPanelSize{600, 72};
}  // namespace

Toast* ToastLayout::Build(UiKit& kit, engine::GameObject* canvas) {
    UiBuilder& b = kit.builder();
    auto* root = b.Fill(canvas, "Toast");
    auto* toast = root->AddComponent<Toast>();
    // The corner radius is half the height, 72 / 2 = 36, which rounds the ends into half circles.
    auto* panel = kit.Box(root, "ToastPanel", kPanelPos, kPanelSize, uistyle::WithAlpha(Palette::kInk, 0.92f),
                          int(kPanelSize.y / 2));
    toast->group = b.Group(panel);
    toast->txtLine = kit.Title(panel, "txtToast", "", {0, 0}, uistyle::TypeScale::kCaption, Palette::kCream,
                               kPanelSize.x - 40);
    toast->panel = panel;
    // Only the panel starts hidden; the root with the component stays active.
    panel->SetActive(false);
    return toast;
}
