/*
 * Creates the basic scene objects that screens are put together from. Rect makes the object and
 * its RectTransform, and the image, text and button helpers start from it and then add their own
 * component. Sprites are found by name in the engine's sprite store, so a sprite has to be
 * registered there before an image asks for it.
 */
#include "game/scene/UiBuilder.h"

#include "engine/Button.h"
#include "engine/CanvasGroup.h"
#include "engine/Engine.h"
#include "engine/RectTransform.h"
#include "engine/UIImage.h"

engine::GameObject* UiBuilder::Rect(engine::GameObject* parent, const std::string& name, engine::Vec2 pos,
                                    engine::Vec2 size) {
    // With a null parent the object is created without a parent transform.
    auto* obj = engine_.scene().CreateObject(name, parent ? &parent->transform : nullptr);
    auto* rt = obj->AddComponent<engine::RectTransform>();
    rt->anchoredPosition = pos;
    rt->sizeDelta = size;
    return obj;
}

engine::GameObject* UiBuilder::Fill(engine::GameObject* parent, const std::string& name) {
    // The size is zero because the anchors below already span the parent from corner to corner;
    // sizeDelta would be added on top of that.
    auto* obj = Rect(parent, name, {}, {0, 0});
    auto* rt = obj->GetComponent<engine::RectTransform>();
    rt->anchorMin = {0, 0};
    rt->anchorMax = {1, 1};
    return obj;
}

engine::UIImage* UiBuilder::Image(engine::GameObject* parent, const std::string& name, const std::string& sprite,
                                  engine::Vec2 pos, engine::Vec2 size, engine::Color color) {
    auto* img = Rect(parent, name, pos, size)->AddComponent<engine::UIImage>();
    img->sprite = engine_.sprites().Find(sprite);
    img->color = color;
    return img;
}

engine::UIText* UiBuilder::Text(engine::GameObject* parent, const std::string& name, const UiLabel& text,
                                engine::Vec2 pos, float fontSize, engine::Color color, engine::TextAlign align,
                                float width) {
    // The box is 1.3 times the font size high, so size 28 gets 36.4 units.
    auto* t = Rect(parent, name, pos, {width, fontSize * 1.3f})->AddComponent<engine::UIText>();
    t->text = text.text;
    t->textKey = text.key;
    t->textArgs = text.args;
    t->fontSize = fontSize;
    t->color = color;
    t->align = align;
    return t;
}

engine::Button* UiBuilder::Button(engine::GameObject* parent, const std::string& name, const UiLabel& label,
                                  engine::Vec2 pos, engine::Vec2 size, engine::Color color,
                                  std::function<void()> onClick) {
    auto* obj = Rect(parent, name, pos, size);
    auto* img = obj->AddComponent<engine::UIImage>();
    img->sprite = engine_.sprites().Find("ui_button");
    img->color = color;
    auto* button = obj->AddComponent<engine::Button>();
    button->onClick = std::move(onClick);
    // An empty label creates no text object at all. Otherwise the letters follow the button's
    // height: 110 units give a font size of 46.2.
    if (!label.empty()) Text(obj, name + "Label", label, {0, 0}, size.y * 0.42f, engine::Color::White(),
                             engine::TextAlign::Center, size.x);
    return button;
}

engine::CanvasGroup* UiBuilder::Group(engine::GameObject* obj, float alpha) {
    auto* g = obj->AddComponent<engine::CanvasGroup>();
    g->alpha = alpha;
    return g;
}

engine::Color UiBuilder::Hex(unsigned rgb, float alpha) {
    // Each byte becomes a channel from 0 to 1: 0xff8a3d splits into 255, 138 and 61, which gives
    // about 1.0, 0.54 and 0.24.
    return {float((rgb >> 16) & 0xff) / 255.0f, float((rgb >> 8) & 0xff) / 255.0f, float(rgb & 0xff) / 255.0f, alpha};
}
