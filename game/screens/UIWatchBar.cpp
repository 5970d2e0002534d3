/*
 * Draws the state of a watched run and tells which control lies under a point. It keeps no
 * playback state: the caller passes a State to Present, and ActionAt only names the action for the
 * caller to carry out.
 */
#include "game/screens/UIWatchBar.h"

#include <algorithm>
#include <cmath>

#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/RectTransform.h"
#include "engine/SpriteCatalog.h"
#include "engine/UIImage.h"
#include "engine/UIText.h"
#include "game/screens/UIRecords.h"
#include "game/data/TextTable.h"

void UIWatchBar::Awake() { ins = this; }

void UIWatchBar::OnDestroy() {
    // Clears the pointer only if it is still this bar, so a newer one stays registered.
    if (ins == this) ins = nullptr;
}

UIWatchBar::Action UIWatchBar::ActionAt(engine::Vec2 p) const {
    // The rim counts as a hit, and where circles overlap the first in the list wins.
    for (const Control& c : controls) {
        const float dx = p.x - c.centre.x, dy = p.y - c.centre.y;
        if (dx * dx + dy * dy <= c.radius * c.radius) return c.action;
    }
    return Action::None;
}

void UIWatchBar::SetRun(int score, const std::string& date) {
    ShowText(caption, "watch.caption", {{"score", TextTable::Current().Number(score)}, {"date", UIRecords::DayText(date)}});
}

void UIWatchBar::Present(const State& s) {
    if (playIcon) playIcon->sprite = engine().sprites().Find(s.playing && !s.ended ? "icon_pause" : "icon_play");
    if (speedText) speedText->text = std::to_string(s.speed) + "X";
    if (timeText)
        timeText->text = s.ended ? Tr("watch.end", {{"time", Clock(s.runSeconds)}}) : Clock(s.playedSeconds) + " / " + Clock(s.runSeconds);
    if (progressFill) {
        // A run of zero length counts as 0, which avoids the division.
        const double part = s.runSeconds > 0 ? std::clamp(s.playedSeconds / s.runSeconds, 0.0, 1.0) : 0.0;
        if (auto* rt = progressFill->GetComponent<engine::RectTransform>()) {
            rt->sizeDelta.x = std::max(8.0f, float(part) * progressWidth);
            // Moves the box by half the missing width: at 200 of 400 it shifts by -100, so a
            // centre-pivoted box keeps its left edge still.
            rt->anchoredPosition.x = (rt->sizeDelta.x - progressWidth) * 0.5f;
        }
    }
}

void UIWatchBar::Notice(const std::string& text) {
    if (!notice) return;
    notice->text = text;
    if (noticeBox) noticeBox->SetActive(!text.empty());
}

std::string UIWatchBar::Clock(double seconds) {
    // Negative times become 0:00; 65.9 floors to 65 and gives "1:05".
    const int whole = int(std::max(0.0, std::floor(seconds)));
    const int s = whole % 60;
    return std::to_string(whole / 60) + (s < 10 ? ":0" : ":") + std::to_string(s);
}
