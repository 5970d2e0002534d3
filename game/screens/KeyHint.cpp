/*
 * Writes a line of help with the current key names in it. Each update decides whether the line is
 * visible and, if so, fills the placeholders from the bindings; a hidden line is not rebuilt.
 */
#include "game/screens/KeyHint.h"

#include "engine/Engine.h"
#include "engine/KeyBindings.h"
#include "engine/UIText.h"
#include "game/data/TextTable.h"

std::string KeyHint::KeyText(engine::Key key) {
    const std::string textKey = std::string("key.") + engine::KeyName(key);
    return TextTable::Current().Has(textKey) ? Tr(textKey) : "";
}

std::string KeyHint::Fill(const std::string& format, const engine::KeyBindings& bindings) {
    struct Slot {
        const char* placeholder;
        engine::Action action;
    };
    static constexpr Slot kSlots[] = {
        {"{Throw}", engine::Action::Throw}, {"{Back}", engine::Action::Back}, {"{Pause}", engine::Action::Pause}};
    std::string out = format;
    for (const Slot& s : kSlots) {
        // Only the slot's main key is named, not its extra key or pad button.
        const std::string key = engine::KeyBindings::DisplayName(bindings.For(s.action).key);
        // Goes on from the last hit until none is left, so a repeated placeholder is filled each
        // time: "{Throw} or {Throw}" becomes "SPACE or SPACE".
        for (std::size_t at = out.find(s.placeholder); at != std::string::npos; at = out.find(s.placeholder, at))
            out.replace(at, std::string(s.placeholder).size(), key);
    }
    return out;
}

void KeyHint::Update() {
    if (!text) return;
    const bool visible = !visibleWhile || visibleWhile();
    if (text->enabled() != visible) text->SetEnabled(visible);
    if (visible) text->text = Fill(formatKey.empty() ? format : Tr(formatKey), engine().bindings());
}
