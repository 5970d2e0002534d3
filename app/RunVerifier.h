#pragma once
#include <string>

#include "game/scene/GameScene.h"

// `whirlwood --verify FILE.wwrun`: plays a run's file again headless, as fast as it goes,
// and compares the score and stage the run really reaches with what the file claims.
class RunVerifier {
public:
    // Prints what the run reaches and whether it matches; 0 when it does, 1 when not or
    // when the file cannot be played here (another version, other content, damage), with
    // the reason on stderr.
    static int Run(const std::string& file, const GameScene::Options& sceneOptions);
};
