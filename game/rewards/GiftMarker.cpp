#include "game/rewards/GiftMarker.h"

#include <cmath>

#include "engine/Engine.h"
#include "engine/Transform.h"

void GiftMarker::OnEnable() { shownAt_ = engine().time(); }

void GiftMarker::Update() {
    // A quick swell at the start of each beat, then rest: a heartbeat rather than a wobble.
    const double since = engine().time() - shownAt_;
    double swell = 0.0;
    if (since >= 0.0 && since < double(kBeats) * kBeatSeconds) {
        const double phase = std::fmod(since, double(kBeatSeconds)) / kBeatSeconds;
        swell = phase < 0.3 ? std::sin(phase / 0.3 * 3.14159265358979) : 0.0;
    }
    const float s = 1.0f + kBeatScale * float(swell);
    transform().localScale = {s, s, 1};
}
