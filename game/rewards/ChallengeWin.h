#pragma once

// The step after a won rung's boss, run once per won boss: by the stage transitions when
// the boss's experience gained no level, or by the level-up panel's OK when it did. It
// fills and opens the popups (the reward knife first on a reward rung), moves the ladder
// to its next rung (a finished ladder replays its last one) and saves the challenge file.
class ChallengeWin {
public:
    static constexpr int kLastRung = 9;   // rung 10, counted from 0
    static constexpr int kRewardRungStep = 2;

    // True when the ladder moved on and the popups opened: the experience popup is done
    // with. A finished ladder (or no such challenge) only logs and saves, leaving it open.
    static bool Run();
};
