#include "game/scene/ChallengeLayout.h"

#include "engine/GameObject.h"
#include "game/rewards/UIChallenge.h"
#include "game/scene/ShellLayout.h"
#include "game/scene/UiKit.h"
#include "game/screens/UI.h"
#include "game/screens/UIHome.h"

UIChallenge* ChallengeLayout::Build(UiKit& kit, engine::GameObject* parent) {
    auto* root = ShellLayout::Screen(kit, parent, "UIChallenge", "CHALLENGES", "icon_challenge", uistyle::Palette::kOrange, [] { UI::ins->home->ShowHome(); });
    return root->AddComponent<UIChallenge>();
}
