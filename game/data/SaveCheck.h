#pragma once
#include <string>
#include <vector>

class GameManager;
class SaveChallenge;
class SaveItem;
class SaveIventory;
class SaveKnife;
class SaveLevel;

// Range checks of the values in a save record, against the content they refer to. A save
// file can be edited or damaged in ways that still parse (a count of -1, an index past the
// knife list); such a value would crash or hang the game far from where it was read. Each
// check mends the record in place (a clamp, or the value the game starts with) and logs
// one warning per value naming the file, the field and the value.
//
// The same checks run before a record is written, so a value that would fail the next load
// is never saved (and never reaches the previous good copy either).
class SaveCheck {
public:
    // The largest apple count the game keeps: every gain saturates here. Far above what
    // play can earn, far enough below the int limit that a gain of any size cannot wrap.
    static constexpr int kMaxAppleCount = 999'999'999;
    static constexpr int kMaxDolaCount = 3;
    // A power-up's rate: a chance in percent or an apple bonus. Upgrades keep adding to it,
    // so it has no natural end; this bound keeps every sum it enters well inside an int.
    static constexpr int kMaxOwnedRate = 100'000'000;
    // Rungs 0..9 of a challenge ladder.
    static constexpr int kChallengeRungs = 10;
    static constexpr int kFirstRewardRung = 3;
    static constexpr int kRewardRungStep = 2;
    static constexpr int kMaxPlayerLevel = 100'000;
    // Power-up roles 0..5; 6 is also seen, as the level-up wraps it to 0 on its next use.
    static constexpr int kMaxBaseLevel = 6;
    static constexpr float kMaxExperience = 1.0e9f;

    // `path` names the file in the warnings; `verb` says what happens with the mended
    // value ("using" on load, "saving" on save).
    SaveCheck(std::string path, std::string verb) : path_(std::move(path)), verb_(std::move(verb)) {}

    void Iventory(SaveIventory& record, const GameManager& manager);
    void Knife(SaveKnife& record, const GameManager& manager);
    void Items(SaveItem& record);
    void Challenge(SaveChallenge& record, const GameManager& manager);
    void Level(SaveLevel& record, const GameManager& manager);

    // Number of values mended so far.
    int mended() const { return mended_; }

private:
    // Puts `value` into [lo, hi] (out of range gives `fallback`); true when it was mended.
    bool Range(const std::string& field, int& value, int lo, int hi, int fallback);
    bool Range(const std::string& field, float& value, float lo, float hi, float fallback);
    void Mended(const std::string& field, const std::string& value, const std::string& why,
                const std::string& replacement);

    std::string path_;
    std::string verb_;
    int mended_ = 0;
};
