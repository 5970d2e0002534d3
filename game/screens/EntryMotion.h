#pragma once
#include "engine/Component.h"
#include "engine/Math.h"

// Plays a short entrance each time its object comes on: a popup's panel pops up from a
// little smaller, a screen's panel rises into place, a header drops in.
class EntryMotion : public engine::Component {
public:
    enum class Kind { Pop, Rise, Drop };
    Kind kind = Kind::Pop;
    float seconds = 0.28f;
    float distanceUnits = 160;  // how far a Rise or a Drop travels
    float popFrom = 0.8f;       // the scale a Pop starts at

    void Awake() override;
    void OnEnable() override;

private:
    engine::Vec2 rest_{};
    bool rested_ = false;
};
