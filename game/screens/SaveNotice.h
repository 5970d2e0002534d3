#pragma once
#include "engine/Component.h"

namespace engine {
class GameObject;
class UIText;
}  // namespace engine

// The banner over every screen while progress cannot be saved ("Progress can't be saved:
// disk full"); it goes once a save works again. It lives on an object that is always
// active and shows or hides its panel.
class SaveNotice : public engine::Component {
public:
    engine::GameObject* panel = nullptr;
    engine::UIText* txtNotice = nullptr;

    void Start() override;
    void Update() override;

private:
    void Show();

    unsigned long long seen_ = 0;
};
