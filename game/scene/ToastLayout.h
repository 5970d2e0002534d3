#pragma once

namespace engine {
class GameObject;
}
class UiKit;
class Toast;

// Builds the one-line notice on the topmost canvas, low on the screen, clear of the
// banner that says saves fail.
class ToastLayout {
public:
    static Toast* Build(UiKit& kit, engine::GameObject* canvas);
};
