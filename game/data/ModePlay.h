#pragma once

// Normal runs walk the stage table; challenge runs climb a challenge ladder.
enum class ModePlay { Normal = 0, Challenge = 1 };

const char* ModePlayName(ModePlay mode);
