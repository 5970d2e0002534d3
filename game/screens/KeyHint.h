#pragma once
#include <functional>
#include <string>

#include "engine/Component.h"
#include "engine/Input.h"

namespace engine {
class KeyBindings;
class UIText;
}  // namespace engine

// A line that names the player's current keys: "{Throw}", "{Back}", "{Pause}" in `format`
// become the keys those actions have now (so a rebound key shows at once). Shown while
// `visibleWhile` holds, when given.
class KeyHint : public engine::Component {
public:
    engine::UIText* text = nullptr;  // scene values
    std::string format;
    // When set, `format` is this text table key's text in the language in use.
    std::string formatKey;
    std::function<bool()> visibleWhile;

    void Update() override;
    void OnEnable() override { Update(); }

    // `format` with the placeholders filled in from these bindings.
    static std::string Fill(const std::string& format, const engine::KeyBindings& bindings);
    // A key's name as the player's language writes it ("LEERTASTE"): the text table's
    // "key.<name>", or "" where it has none (the engine's name stands: "F12", "PAD A").
    // The scene installs it as the engine's key name lookup.
    static std::string KeyText(engine::Key key);
};
