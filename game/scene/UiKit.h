#pragma once
#include <functional>
#include <string>

#include "engine/Math.h"
#include "game/scene/UiBuilder.h"
#include "game/scene/UiStyle.h"

namespace engine {
class Button;
class GameObject;
class UIText;
}  // namespace engine

// The styled pieces every screen is made of: buttons with a base, a face that sinks
// when pressed, a shine, an optional role icon and a label; panels and cards with a
// soft shadow; badges; titles with a drop shadow; popup frames over a shade. Every
// button is a real engine Button named as given, so taps by name, the keyboard focus
// and the gamepad reach it, and every click plays "Click".
class UiKit {
public:
    explicit UiKit(engine::Engine& e) : engine_(e), builder_(e) {}

    UiBuilder& builder() { return builder_; }
    engine::Engine& engine() { return engine_; }

    struct ButtonLook {
        UiLabel label;            // may be empty (an icon button)
        std::string icon;       // a role icon ("icon_play"...), may be empty
        engine::Color face = uistyle::Palette::kGreen;
        engine::Vec2 size{300, 110};
        float fontSize = uistyle::TypeScale::kButton;
        bool round = false;     // a disc (size.x is its diameter)
        UiLabel caption;          // a small text under a round button
        float captionWidth = 0;   // its box; 0: the button's width and 60 more
        // The button plays "Click" itself; a handler that plays it on its own turns this off.
        bool clickSound = true;
    };
    engine::Button* Button(engine::GameObject* parent, const std::string& name, const ButtonLook& look,
                           engine::Vec2 pos, std::function<void()> onClick);
    // A round icon button of the given diameter.
    engine::Button* IconButton(engine::GameObject* parent, const std::string& name, const std::string& icon,
                               engine::Color face, engine::Vec2 pos, float diameter, std::function<void()> onClick,
                               const UiLabel& caption = "", float captionWidth = 0);

    // A rounded box of the given colour with a shadow under it; returns the box.
    engine::GameObject* Panel(engine::GameObject* parent, const std::string& name, engine::Vec2 pos, engine::Vec2 size,
                              engine::Color color = uistyle::Palette::kPanel, int radius = uistyle::Shapes::kPanelRadius);
    // A plain rounded box (no shadow), e.g. an inset or a ribbon.
    engine::GameObject* Box(engine::GameObject* parent, const std::string& name, engine::Vec2 pos, engine::Vec2 size,
                            engine::Color color, int radius);
    engine::GameObject* Badge(engine::GameObject* parent, const std::string& name, const UiLabel& text,
                              engine::Vec2 pos, engine::Color color);
    // A text with a dark drop shadow.
    engine::UIText* Title(engine::GameObject* parent, const std::string& name, const UiLabel& text, engine::Vec2 pos,
                          float fontSize, engine::Color color = uistyle::Palette::kCream, float width = 680);

    // A popup: a full-screen shade that catches clicks, a panel with a title ribbon.
    struct Popup {
        engine::GameObject* root = nullptr;   // the popup's object (put its component here)
        engine::GameObject* panel = nullptr;  // where its content goes
    };
    Popup PopupFrame(engine::GameObject* parent, const std::string& name, const UiLabel& title, engine::Vec2 size,
                     engine::Color accent);

    // A full screen with a header: the title on a ribbon, and a back button at the top
    // left when back is given. The ribbon sits just under the apple counter and the coin
    // slots, which stay in the top right corner over every screen.
    static constexpr float kScreenHeaderY = 500;
    engine::GameObject* ScreenFrame(engine::GameObject* parent, const std::string& name, const UiLabel& title,
                                    engine::Color accent, std::function<void()> back);

    // The button look for each role.
    static ButtonLook RoleLook(const std::string& icon, const UiLabel& label, engine::Color face,
                               engine::Vec2 size);

private:
    engine::UIImage* BoxImage(engine::GameObject* parent, const std::string& name, engine::Vec2 pos, engine::Vec2 size,
                              engine::Color color, int radius);

    engine::Engine& engine_;
    UiBuilder builder_;
};
