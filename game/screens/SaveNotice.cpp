#include "game/screens/SaveNotice.h"

#include "engine/GameObject.h"
#include "engine/SaveStatus.h"
#include "engine/UIText.h"

void SaveNotice::Start() { Show(); }

void SaveNotice::Update() {
    // A cheap look each tick; the text is copied only when the status changed.
    if (engine::SaveStatus::Version() != seen_) Show();
}

void SaveNotice::Show() {
    seen_ = engine::SaveStatus::Version();
    const std::string notice = engine::SaveStatus::Notice();
    if (txtNotice) txtNotice->text = notice;
    if (panel) panel->SetActive(!notice.empty());
}
