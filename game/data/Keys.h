#pragma once
#include <string>

// Preference key names; each holds its own name. Values are ints except "Offline" and "Language".
struct Keys {
    static inline const std::string Sound = "Sound";
    static inline const std::string Vibration = "Vibration";
    static inline const std::string LeftHand = "LeftHand";
    static inline const std::string AllKnife = "AllKnife";
    static inline const std::string Offline = "Offline";
    static inline const std::string HighStage = "HighStage";
    static inline const std::string HighScore = "HighScore";
    static inline const std::string MoreGame = "MoreGame";
    static inline const std::string Rate = "Rate";
    static inline const std::string JoinGroup = "JoinGroup";
    static inline const std::string Like = "Like";
    // 1 = calm screen: no shake or hit bounce, fades instead of slides and pops. Default 0.
    static inline const std::string ReducedMotion = "ReducedMotion";
    // A string: the language the player chose in the settings ("de"); absent: the system's.
    static inline const std::string Language = "Language";

    // True for the keys above. NOTE: a key the game writes must be listed here, or the
    // next start takes it for a damaged line.
    static bool IsKnown(const std::string& key) {
        for (const std::string* known : {&Sound, &Vibration, &LeftHand, &AllKnife, &Offline, &HighStage, &HighScore,
                                         &MoreGame, &Rate, &JoinGroup, &Like, &ReducedMotion, &Language})
            if (key == *known) return true;
        return false;
    }
};
