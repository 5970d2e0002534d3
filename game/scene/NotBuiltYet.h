#pragma once
#include <string_view>

// The screens and popups that are still shells: a titled panel, a "coming soon" badge
// and a way back. Whoever builds one takes its name off this list (and its layout file
// builds the real thing instead of calling ShellLayout).
class NotBuiltYet {
public:
    static constexpr std::string_view kShells[] = {
        "UIPowerUp",    "UIChallenge", "UIShop",  "UIChest",
        "PopupWinChallenge", "PopupUnlockKnife",
    };
    static bool Contains(std::string_view name) {
        for (std::string_view s : kShells)
            if (s == name) return true;
        return false;
    }
};
