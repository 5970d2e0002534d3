/*
 * Answers rewarded video requests from a script: ShowRewardedVideo either runs the callback before
 * it returns or parks it in held_, and AnswerHeld later releases parked callbacks, first in, first
 * out.
 */
#include "backend/headless/ScriptedAdvertising.h"

#include <utility>

namespace backend {

void ScriptedAdvertising::ShowBanner() {
    bannerVisible_ = true;
    ++bannerShows_;
}

void ScriptedAdvertising::HideBanner() { bannerVisible_ = false; }

void ScriptedAdvertising::ShowRewardedVideo(VideoDone onDone) {
    if (!videoReady_) {
        if (onDone) onDone(false);
        return;
    }
    ++videosShown_;
    Outcome outcome = defaultOutcome_;
    if (!queued_.empty()) {
        outcome = queued_.front();
        queued_.pop_front();
    }
    if (outcome == Outcome::Held) {
        // An empty callback is parked too, so it still counts as held until answered.
        held_.push_back(std::move(onDone));
    } else if (onDone) {
        onDone(outcome == Outcome::Success);
    }
}

bool ScriptedAdvertising::AnswerHeld(bool success) {
    if (held_.empty()) return false;
    // Taken out first: the callback may well start another video.
    VideoDone onDone = std::move(held_.front());
    held_.pop_front();
    if (onDone) onDone(success);
    return true;
}

}  // namespace backend
