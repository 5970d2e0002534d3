/*
 * Assembles the styled widgets out of plain rectangles, images and texts from UiBuilder. Rounded
 * shapes go through BoxImage, which registers the sprite it needs and tints it, and the larger
 * pieces stack such boxes from back to front: shadow, base or edge, then face or body. Buttons
 * also get a ButtonFeel that is wired to the face, and their click handler is wrapped so that the
 * sound comes first. PopupFrame and ScreenFrame combine these pieces into frames that callers fill
 * with content.
 */
#include "game/scene/UiKit.h"

#include <algorithm>
#include <cmath>

#include "engine/Button.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/RectTransform.h"
#include "engine/UIImage.h"
#include "engine/UIText.h"
#include "game/art/UiShapes.h"
#include "game/screens/ButtonFeel.h"
#include "game/screens/UI.h"

using uistyle::Palette;
using uistyle::Shapes;
using uistyle::TypeScale;

// The sprite is made for the size in whole units, at least 2 by 2, and registered only if its name
// is not yet known. That has to happen before Image, which finds the sprite by name. The colour is
// a tint on the image and no part of the sprite, so boxes of different colours can share one.
engine::UIImage* UiKit::BoxImage(engine::GameObject* parent, const std::string& name, engine::Vec2 pos,
                                 engine::Vec2 size, engine::Color color, int radius) {
    int w = std::max(2, int(std::lround(size.x))), h = std::max(2, int(std::lround(size.y)));
    engine::SpriteRef sprite = art::UiShapes::Box(w, h, radius);
    if (!engine_.sprites().Find(sprite->name)) engine_.sprites().Add(sprite);
    engine::UIImage* image = builder_.Image(parent, name, sprite->name, pos, size, color);
    image->type = engine::UIImage::Type::Sliced;
    return image;
}

engine::GameObject* UiKit::Box(engine::GameObject* parent, const std::string& name, engine::Vec2 pos,
                               engine::Vec2 size, engine::Color color, int radius) {
    return &BoxImage(parent, name, pos, size, color, radius)->gameObject();
}

engine::Button* UiKit::Button(engine::GameObject* parent, const std::string& name, const ButtonLook& look,
                              engine::Vec2 pos, std::function<void()> onClick) {
    const float depth = Shapes::kButtonDepthUnits;
    // A round button ignores size.y: its diameter is size.x and its radius half of that. Other
    // buttons cap the radius at half their height, so a 40 unit high one gets 20 instead of 30.
    engine::Vec2 size = look.round ? engine::Vec2{look.size.x, look.size.x} : look.size;
    int radius = look.round ? int(size.x / 2) : std::min(Shapes::kButtonRadius, int(size.y / 2));
    // The button's rectangle covers face and base, so a tap on the base counts.
    auto* root = builder_.Rect(parent, name, pos, {size.x, size.y + depth});
    // A fully transparent image over the whole rectangle takes the taps, whatever the face is
    // doing.
    auto* hit = root->AddComponent<engine::UIImage>();
    hit->color = {1, 1, 1, 0};
    hit->raycastTarget = true;
    BoxImage(root, "Shadow", {0, -depth / 2 - 6}, {size.x + 6, size.y + 4}, Palette::kShadow, radius + 3);
    // Base and face have the same size but sit 5 units below and above the centre. For a height of
    // 110 in a rectangle of 120, the face spans -50 to 60 and the base -60 to 50, which leaves 10
    // units of base in view.
    BoxImage(root, "Base", {0, -depth / 2}, size, uistyle::Darker(look.face, 0.62f), radius);
    auto* faceImage = BoxImage(root, "Face", {0, depth / 2}, size, look.face, radius);
    engine::GameObject* face = &faceImage->gameObject();
    // Light from above: a pale band over the upper half of the face.
    BoxImage(face, "Shine", {0, size.y * 0.2f}, {size.x - 16, size.y * 0.42f}, {1, 1, 1, 0.16f},
             std::max(4, radius - 8));
    float iconSize = look.round ? size.x * 0.56f : size.y * 0.56f;
    // A round button drops its label even if one is given; its text belongs in the caption.
    bool hasLabel = !look.label.empty() && !look.round;
    // With a label the icon takes the left end and the label centres in what is left.
    float iconX = hasLabel ? -size.x / 2 + size.y * 0.5f : 0;
    if (!look.icon.empty()) {
        builder_.Image(face, "IconShadow", look.icon, {iconX, -3}, {iconSize, iconSize}, uistyle::Darker(look.face, 0.5f));
        builder_.Image(face, "Icon", look.icon, {iconX, 0}, {iconSize, iconSize}, Palette::kCream);
    }
    if (hasLabel) {
        // For a 300 x 110 button with an icon, the icon is 61.6 wide and centred at -95, so the
        // text runs from -50.2 to 134: 184.2 units, centred at 41.9. Without an icon it runs from
        // -134 to 134.
        float left = look.icon.empty() ? -size.x / 2 + 16 : iconX + iconSize / 2 + 14;
        float right = size.x / 2 - 16;
        float room = right - left;
        // A title is drawn smaller when it outgrows its room, measured on the real font.
        Title(face, name + "Label", look.label, {(left + right) / 2, 0}, look.fontSize, Palette::kCream, room);
    }
    // The caption hangs on the root and not on the face, so it stays put when the face sinks.
    if (!look.caption.empty())
        Title(root, name + "Caption", look.caption, {0, -size.y / 2 - depth - 22}, TypeScale::kSmall,
              Palette::kCream, look.captionWidth > 0 ? look.captionWidth : size.x + 60);
    auto* button = root->AddComponent<engine::Button>();
    button->round = look.round;
    // The lambda keeps its own copy of the handler and the sound flag, so `look` may be a
    // temporary. The sound is skipped while there is no UI instance, and an empty handler is
    // allowed.
    button->onClick = [fn = std::move(onClick), sound = look.clickSound] {
        if (sound && UI::ins) UI::ins->Click();
        if (fn) fn();
    };
    auto* feel = root->AddComponent<ButtonFeel>();
    feel->button = button;
    feel->face = face->GetComponent<engine::RectTransform>();
    // This has to match the position the face was built at above, or the face would rest somewhere
    // else than it was drawn.
    feel->restPosition = {0, depth / 2};
    feel->sinkUnits = Shapes::kPressSinkUnits;
    feel->pressSeconds = Shapes::kPressSeconds;
    return button;
}

engine::Button* UiKit::IconButton(engine::GameObject* parent, const std::string& name, const std::string& icon,
                                  engine::Color face, engine::Vec2 pos, float diameter,
                                  std::function<void()> onClick, const UiLabel& caption,
                                  float captionWidth) {
    ButtonLook look;
    look.icon = icon;
    look.face = face;
    look.size = {diameter, diameter};
    look.round = true;
    look.caption = caption;
    look.captionWidth = captionWidth;
    return Button(parent, name, look, pos, std::move(onClick));
}

// Whatever is not set here keeps the ButtonLook defaults: not round, no caption, the button font
// size and the click sound on.
UiKit::ButtonLook UiKit::RoleLook(const std::string& icon, const UiLabel& label, engine::Color face,
                                  engine::Vec2 size) {
    ButtonLook look;
    look.icon = icon;
    look.label = label;
    look.face = face;
    look.size = size;
    return look;
}

engine::GameObject* UiKit::Panel(engine::GameObject* parent, const std::string& name, engine::Vec2 pos,
                                 engine::Vec2 size, engine::Color color, int radius) {
    auto* root = builder_.Rect(parent, name, pos, size);
    // Shadow and edge are 8 units larger than the body, which leaves a rim of 4 on each side; the
    // radius grows by the same 4 to keep the corners parallel. The shadow sits 10 lower, so it
    // shows below the edge.
    BoxImage(root, "Shadow", {0, -10}, {size.x + 8, size.y + 8}, Palette::kShadow, radius + 4);
    BoxImage(root, "Edge", {0, 0}, {size.x + 8, size.y + 8}, Palette::kPanelEdge, radius + 4);
    auto* body = BoxImage(root, "Body", {0, 0}, size, color, radius);
    body->raycastTarget = true;
    // Callers get the root and not the body, so what they add comes after the three boxes and lies
    // over them.
    return root;
}

engine::GameObject* UiKit::Badge(engine::GameObject* parent, const std::string& name, const UiLabel& text,
                                 engine::Vec2 pos, engine::Color color) {
    // The width is estimated from the number of characters: five give 5 * 22 * 0.7 + 28 = 105
    // units, while one would give 43.4 and is raised to 56.
    float w = std::max(56.0f, float(text.size()) * TypeScale::kSmall * 0.7f + 28);
    auto* root = builder_.Rect(parent, name, pos, {w, 40});
    BoxImage(root, "Base", {0, -3}, {w, 40}, uistyle::Darker(color, 0.6f), 20);
    BoxImage(root, "Face", {0, 0}, {w, 40}, color, 20);
    builder_.Text(root, name + "Text", text, {0, 0}, TypeScale::kSmall, Palette::kCream, engine::TextAlign::Center, w);
    return root;
}

engine::UIText* UiKit::Title(engine::GameObject* parent, const std::string& name, const UiLabel& text,
                             engine::Vec2 pos, float fontSize, engine::Color color, float width) {
    auto* t = builder_.Text(parent, name, text, pos, fontSize, color, engine::TextAlign::Center, width);
    // The shadow's alpha follows the text's, so a half transparent title gets a shadow of 0.3. Its
    // offset grows with the font: 4 units at size 60, 4.8 at 72.
    t->shadowColor = uistyle::WithAlpha(Palette::kInk, 0.6f * color.a);
    t->shadowOffset = {0, -Shapes::kTextShadowUnits * fontSize / 60};
    t->shrinkToFit = true;  // a title keeps to its width whatever it says
    return t;
}

UiKit::Popup UiKit::PopupFrame(engine::GameObject* parent, const std::string& name, const UiLabel& title,
                               engine::Vec2 size, engine::Color accent) {
    Popup p;
    p.root = builder_.Fill(parent, name);
    // The shade is created before the panel so that it lies behind it, and it catches the clicks
    // that miss the panel.
    auto* shade = builder_.Image(p.root, "Shade", "ui_white", {0, 0}, {720, 1280}, Palette::kShade);
    shade->raycastTarget = true;
    p.panel = Panel(p.root, "Panel", {0, 0}, size);
    // The ribbon is centred on the panel's top edge, so half of its 96 units stand above the
    // panel. Content near the top has to leave room for the other 48.
    auto* ribbon = Box(p.panel, "Ribbon", {0, size.y / 2}, {size.x * 0.72f, 96}, accent, 28);
    Box(ribbon, "RibbonShine", {0, 16}, {size.x * 0.72f - 20, 34}, {1, 1, 1, 0.15f}, 16);
    Title(ribbon, "Title", title, {0, 0}, TypeScale::kHeading, Palette::kCream, size.x * 0.7f);
    return p;
}

engine::GameObject* UiKit::ScreenFrame(engine::GameObject* parent, const std::string& name, const UiLabel& title,
                                       engine::Color accent, std::function<void()> back) {
    auto* root = builder_.Fill(parent, name);
    auto* ribbon = Box(root, "Header", {0, kScreenHeaderY}, {460, 96}, accent, 30);
    Box(ribbon, "HeaderShine", {0, 16}, {440, 34}, {1, 1, 1, 0.15f}, 17);
    Title(ribbon, "Title", title, {0, 0}, TypeScale::kHeading, Palette::kCream, 440);
    // Without a handler there is no back button. With one, the disc spans -338 to -242, which
    // keeps it 12 units clear of the ribbon's left end at -230.
    if (back) IconButton(root, "btnBack", "icon_back", Palette::kSlate, {-290, kScreenHeaderY}, 96, std::move(back));
    return root;
}
