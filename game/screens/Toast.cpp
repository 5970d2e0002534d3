#include "game/screens/Toast.h"

#include "engine/CanvasGroup.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/UIText.h"
#include "game/data/TextTable.h"

namespace {

// The platform's answers in the player's language; another line shows as it came.
std::string NoticeText(const std::string& line) {
    if (line == "SCREENSHOT SAVED") return Tr("notice.screenshot_saved");
    if (line == "SCREENSHOT NOT SAVED") return Tr("notice.screenshot_not_saved");
    return line;
}

}  // namespace

void Toast::Awake() {
    ins = this;
    // The platform's own answers (a screenshot written) come through the engine.
    engine().onNotice = [this](const std::string& line) { Show(NoticeText(line)); };
    // A line said over the pause card fades there too.
    engine().whilePaused = [this] { Update(); };
    if (panel) panel->SetActive(false);
}

void Toast::OnDestroy() {
    if (ins == this) ins = nullptr;
    engine().onNotice = nullptr;
    engine().whilePaused = nullptr;
}

void Toast::Say(const std::string& line) {
    if (ins) ins->Show(line);
}

void Toast::Show(const std::string& line) {
    if (txtLine) txtLine->text = line;
    if (group) group->alpha = 1;
    if (panel) panel->SetActive(true);
    shownTick_ = engine().tickCount();
}

std::string Toast::Showing() const { return panel && panel->activeSelf() && txtLine ? txtLine->text : ""; }

void Toast::Update() {
    if (!panel || !panel->activeSelf()) return;
    const double age = double(engine().tickCount() - shownTick_) * engine::Engine::kTickSeconds;
    if (age >= kShowSeconds) {
        panel->SetActive(false);
        return;
    }
    const double fadeFrom = kShowSeconds - kFadeSeconds;
    if (group) group->alpha = age <= fadeFrom ? 1.0f : float((kShowSeconds - age) / kFadeSeconds);
}
