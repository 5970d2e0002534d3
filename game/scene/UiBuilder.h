#pragma once
#include <functional>
#include <string>

#include "engine/Math.h"
#include "engine/UIText.h"
#include "game/scene/UiLabel.h"

namespace engine {
class Button;
class CanvasGroup;
class Engine;
class GameObject;
class RectTransform;
class UIImage;
}  // namespace engine

// Small helpers that put UI objects together: a rectangle, an image, a text, a button.
// Positions and sizes are canvas units (720 x 1280, origin at the centre).
class UiBuilder {
public:
    explicit UiBuilder(engine::Engine& e) : engine_(e) {}

    engine::GameObject* Rect(engine::GameObject* parent, const std::string& name, engine::Vec2 pos,
                             engine::Vec2 size);
    // A rectangle that fills its parent.
    engine::GameObject* Fill(engine::GameObject* parent, const std::string& name);
    engine::UIImage* Image(engine::GameObject* parent, const std::string& name, const std::string& sprite,
                           engine::Vec2 pos, engine::Vec2 size, engine::Color color = engine::Color::White());
    engine::UIText* Text(engine::GameObject* parent, const std::string& name, const UiLabel& text,
                         engine::Vec2 pos, float fontSize, engine::Color color = engine::Color::White(),
                         engine::TextAlign align = engine::TextAlign::Center, float width = 680);
    engine::Button* Button(engine::GameObject* parent, const std::string& name, const UiLabel& label,
                           engine::Vec2 pos, engine::Vec2 size, engine::Color color, std::function<void()> onClick);
    engine::CanvasGroup* Group(engine::GameObject* obj, float alpha = 1.0f);

    static engine::Color Hex(unsigned rgb, float alpha = 1.0f);

private:
    engine::Engine& engine_;
};
