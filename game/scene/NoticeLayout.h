#pragma once
#include "engine/Template.h"

namespace engine {
class GameObject;
}
class SaveNotice;
class UiBuilder;

// The floating not-enough notice, spawned from its pool for each refusal; the banner that
// says saving fails.
class NoticeLayout {
public:
    static engine::Template NotEnough();
    // On `canvas`, the topmost: a red banner near the top edge, hidden while saves work.
    static SaveNotice* BuildSaveNotice(UiBuilder& b, engine::GameObject* canvas);
};
