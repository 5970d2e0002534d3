#include "game/screens/SaveNotice.h"

#include <string>
#include <utility>

#include "engine/GameObject.h"
#include "engine/SaveStatus.h"
#include "engine/UIText.h"
#include "game/data/TextTable.h"

void SaveNotice::Start() { Show(); }

void SaveNotice::Update() {
    // A cheap look each tick; the text is copied only when the status changed.
    if (engine::SaveStatus::Version() != seen_) Show();
}

namespace {

// The reasons the stores report, as the text table names them; another reason shows as given.
std::string ReasonText(const std::string& reason) {
    static const std::pair<const char*, const char*> kReasons[] = {
        {"disk full", "save.reason.disk_full"},
        {"the disk is read-only", "save.reason.read_only"},
        {"no permission", "save.reason.no_permission"},
        {"the data folder is missing", "save.reason.missing"},
        {"a write error", "save.reason.write_error"},
        {"a save file can't be read", "save.reason.unreadable"},
        {"the browser's storage refused the saves", "save.reason.browser_refused"},
    };
    for (const auto& [text, key] : kReasons)
        if (reason == text) return Tr(key);
    return reason;
}

}  // namespace

void SaveNotice::Show() {
    seen_ = engine::SaveStatus::Version();
    const std::string problem = engine::SaveStatus::Problem();
    if (problem.empty()) ShowLiteral(txtNotice, "");
    else ShowText(txtNotice, "save.notice", {{"reason", ReasonText(problem)}});
    if (panel) panel->SetActive(!problem.empty());
}
