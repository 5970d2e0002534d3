#pragma once

namespace engine {
class GameObject;
}
class UiKit;
class UIHome;

// Builds the home screen: logo, equipped knife on its stand, best score and stage, the
// play row (play and challenges) and the bottom row (knives, power-ups, gift, settings,
// leaderboard). Inactive; the screen switch shows it.
class HomeLayout {
public:
    static UIHome* Build(UiKit& kit, engine::GameObject* parent);
};
