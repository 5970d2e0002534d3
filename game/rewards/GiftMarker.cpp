#include "game/rewards/GiftMarker.h"

#include <cmath>

#include "engine/Engine.h"
#include "engine/Transform.h"

void GiftMarker::Update() {
    // A quick swell at the start of each beat, then rest: a heartbeat rather than a wobble.
    const double phase = std::fmod(engine().time(), double(kBeatSeconds)) / kBeatSeconds;
    const double swell = phase < 0.3 ? std::sin(phase / 0.3 * 3.14159265358979) : 0.0;
    const float s = 1.0f + kBeatScale * float(swell);
    transform().localScale = {s, s, 1};
}
