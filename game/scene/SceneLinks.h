#pragma once
#include <vector>

#include "engine/Component.h"
#include "engine/Signal.h"

class GameManager;
class LevelSystem;

// The model's events connected to the screens and sounds that answer them, once when the
// scene is built; the links go when the scene does. Each listener reaches its screen through
// the screen switch, as it finds it when the event comes.
class SceneLinks : public engine::Component {
public:
    void Connect(GameManager& player, LevelSystem& levels);

private:
    std::vector<engine::Connection> links_;
};
