#pragma once
#include <string>
#include <vector>

#include <nlohmann/json_fwd.hpp>

// One finished normal run among the best ones.
struct RunRecord {
    int score = 0;      // knives landed in the run
    int stage = 1;      // stage reached, counted from 1
    int knife = 0;      // the knife equipped when it ended
    std::string date;   // local date and time it ended, in DateTime's text form
};

// The records file: the ten best normal runs, the fastest win of each challenge and the
// lifetime figures. Lives apart from the progress files, so a damaged records file costs
// the records and nothing else.
class SaveRecords {
public:
    static constexpr const char* kTypeName = "SaveRecords";
    static constexpr int kVersion = 1;
    static constexpr int kBestRuns = 10;

    int version = kVersion;
    std::vector<RunRecord> runs;     // best first; ties keep the earlier run first
    std::vector<float> fastestWin;   // per challenge record: seconds of play, 0 = never won
    int runsPlayed = 0;
    int knivesThrown = 0;
    int knivesLanded = 0;
    int applesEarned = 0;
    int applesSpent = 0;
    int bossesBeaten = 0;
    int bestStage = 0;               // 0 before any run

    void ToJson(nlohmann::ordered_json& out) const;
    // Strict, with range checks: a count below zero, more knives landed than thrown, more
    // than ten runs or a date that is not one makes the whole file bad.
    bool FromJson(const nlohmann::ordered_json& in, std::string& error);

    // Where the run goes among the best (0 = first), or -1 when it does not make the ten.
    // Higher scores go first; equal scores go by date, the earlier run ahead (a tie does
    // not push an older run down).
    int RankFor(const RunRecord& run) const;
    // Puts the run among the best; its rank, or -1 when it did not make the ten.
    int AddRun(const RunRecord& run);
    // True when `a` stands above `b` among the best.
    static bool Ahead(const RunRecord& a, const RunRecord& b);
};
