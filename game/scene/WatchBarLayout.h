#pragma once

namespace engine {
class Engine;
}
class UIWatchBar;

// The bar of a run being watched, on a canvas of its own above every other, along the
// bottom edge under the ready knife.
class WatchBarLayout {
public:
    static UIWatchBar* Build(engine::Engine& e);
};
