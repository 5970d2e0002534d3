#pragma once

namespace engine {
class GameObject;
}
class UiKit;
class UIChallenge;

// Builds the challenge screen under parent, inactive; a shell until it is built.
class ChallengeLayout {
public:
    static UIChallenge* Build(UiKit& kit, engine::GameObject* parent);
};
