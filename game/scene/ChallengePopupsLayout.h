#pragma once

namespace engine {
class GameObject;
}
class UiKit;
class PopupWinChallenge;
class PopupUnlockKnife;

// Builds the two challenge popups the gameplay screen hosts, inactive; shells until built.
class ChallengePopupsLayout {
public:
    static PopupWinChallenge* BuildWinChallenge(UiKit& kit, engine::GameObject* parent);
    static PopupUnlockKnife* BuildUnlockKnife(UiKit& kit, engine::GameObject* parent);
};
