#pragma once
#include <functional>
#include <string>

#include "engine/Math.h"

namespace engine {
class GameObject;
}
class UiKit;

// The look of a screen or popup that is not built yet: its title, its role icon on a
// card, a "coming soon" badge while it is on the NotBuiltYet list, and a working way
// back (btnBack on a screen, btnClose on a popup).
class ShellLayout {
public:
    static engine::GameObject* Screen(UiKit& kit, engine::GameObject* parent, const std::string& name,
                                      const std::string& title, const std::string& icon, engine::Color accent,
                                      std::function<void()> back);
    static engine::GameObject* Popup(UiKit& kit, engine::GameObject* parent, const std::string& name,
                                     const std::string& title, const std::string& icon, engine::Color accent,
                                     std::function<void()> close, const std::string& closeName = "btnClose",
                                     const std::string& closeIcon = "icon_close");
};
