#pragma once
#include <vector>

#include "game/data/TypeTarget.h"

// One stage layout. Angles are degrees, counter-clockwise from the right, 270 at the bottom
// where thrown knives arrive.
struct DataTarget {
    float speed = 0.0f;                   // authored only; every target starts from one base speed
    int countKnifeNextStage = 0;          // knives to land to clear the stage
    std::vector<float> posKnifeInTarget;  // knives already stuck when the stage begins
    std::vector<float> posApple1;         // four alternative apple layouts, one drawn per stage
    std::vector<float> posApple2;
    std::vector<float> posApple3;
    std::vector<float> posApple4;         // also anchors the bonus coin (its first angle)
    int ranMin = 0;                       // authored only
    int ranMax = 0;                       // authored only
    int rotateID = 0;                     // rotation routine of the stage, 0..28
    TypeTarget typeTarget = TypeTarget::Normal;
};
