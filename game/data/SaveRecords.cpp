/*
 * Turns the records into JSON and back, and keeps the list of best runs in order. Reading checks
 * the version first, then the runs, the win times and the counters, and stops at the first
 * problem. A failed read can leave the record half filled, so the object must be dropped then.
 * Ahead is the single ordering rule: it decides where a new run goes and also whether a loaded
 * list is accepted, so changing it can make existing files fail to load.
 */
#include "game/data/SaveRecords.h"

#include <cmath>

#include <nlohmann/json.hpp>

#include "engine/DateTime.h"
#include "game/data/SaveFields.h"

namespace {

using Json = nlohmann::ordered_json;

bool NotNegative(const Json& in, const char* name, int& out, std::string& error) {
    if (!SaveFields::Int(in, name, out, error)) return false;
    if (out >= 0) return true;
    error = std::string("field \"") + name + "\" is below zero (" + std::to_string(out) + ")";
    return false;
}

bool ReadRun(const Json& in, std::size_t index, RunRecord& run, std::string& error) {
    const std::string where = "run " + std::to_string(index + 1) + ": ";
    if (!in.is_object()) {
        error = where + "not a run";
        return false;
    }
    if (!NotNegative(in, "score", run.score, error) || !NotNegative(in, "knife", run.knife, error) ||
        !SaveFields::Int(in, "stage", run.stage, error)) {
        // Puts the run's number, counted from 1, before the field's message: a score of -1 in the
        // first entry gives: run 1: field "score" is below zero (-1).
        error = where + error;
        return false;
    }
    if (run.stage < 1) {
        error = where + "stage " + std::to_string(run.stage) + " is below 1";
        return false;
    }
    auto date = in.find("date");
    // The order of the tests matters: get<std::string>() throws on a value that is not a string,
    // so the kind is checked before the text is parsed.
    if (date == in.end() || !date->is_string() || !engine::DateTime::Parse(date->get<std::string>())) {
        error = where + "\"date\" is not a date";
        return false;
    }
    run.date = date->get<std::string>();
    return true;
}

}  // namespace

void SaveRecords::ToJson(Json& out) const {
    out["version"] = version;
    Json list = Json::array();
    for (const RunRecord& r : runs)
        list.push_back({{"score", r.score}, {"stage", r.stage}, {"knife", r.knife}, {"date", r.date}});
    out["runs"] = list;
    out["fastestWin"] = fastestWin;
    out["runsPlayed"] = runsPlayed;
    out["knivesThrown"] = knivesThrown;
    out["knivesLanded"] = knivesLanded;
    out["applesEarned"] = applesEarned;
    out["applesSpent"] = applesSpent;
    out["bossesBeaten"] = bossesBeaten;
    out["bestStage"] = bestStage;
}

bool SaveRecords::FromJson(const Json& in, std::string& error) {
    if (!SaveFields::Int(in, "version", version, error)) return false;
    if (version != kVersion) {
        // A file from a later game is kept aside rather than written over with less.
        error = "version " + std::to_string(version) + " is not " + std::to_string(kVersion);
        return false;
    }
    auto list = in.find("runs");
    if (list == in.end() || !list->is_array()) {
        error = "field \"runs\" is not a list";
        return false;
    }
    if (list->size() > std::size_t(kBestRuns)) {
        error = "holds " + std::to_string(list->size()) + " runs, more than " + std::to_string(kBestRuns);
        return false;
    }
    runs.assign(list->size(), {});
    for (std::size_t i = 0; i < list->size(); ++i)
        if (!ReadRun((*list)[i], i, runs[i], error)) return false;
    // Comparing neighbours is enough to prove the whole order. Two runs with equal score and date
    // pass, as neither is ahead of the other.
    for (std::size_t i = 1; i < runs.size(); ++i)
        if (Ahead(runs[i], runs[i - 1])) {
            error = "runs are not best first";
            return false;
        }
    auto wins = in.find("fastestWin");
    if (wins == in.end() || !wins->is_array()) {
        error = "field \"fastestWin\" is not a list";
        return false;
    }
    fastestWin.clear();
    for (const Json& w : *wins) {
        if (!w.is_number() || !std::isfinite(w.get<double>()) || w.get<double>() < 0) {
            error = "field \"fastestWin\" holds a time that is not one";
            return false;
        }
        fastestWin.push_back(w.get<float>());
    }
    if (!NotNegative(in, "runsPlayed", runsPlayed, error) || !NotNegative(in, "knivesThrown", knivesThrown, error) ||
        !NotNegative(in, "knivesLanded", knivesLanded, error) ||
        !NotNegative(in, "applesEarned", applesEarned, error) || !NotNegative(in, "applesSpent", applesSpent, error) ||
        !NotNegative(in, "bossesBeaten", bossesBeaten, error) || !NotNegative(in, "bestStage", bestStage, error))
        return false;
    // Needs both counters, so it comes after they have been read and found not negative.
    if (knivesLanded > knivesThrown) {
        error = "more knives landed (" + std::to_string(knivesLanded) + ") than thrown (" +
                std::to_string(knivesThrown) + ")";
        return false;
    }
    return true;
}

// Dates are compared as text, so the earlier run comes first only as long as the text form sorts
// in time order.
bool SaveRecords::Ahead(const RunRecord& a, const RunRecord& b) {
    return a.score != b.score ? a.score > b.score : a.date < b.date;
}

int SaveRecords::RankFor(const RunRecord& run) const {
    // Walks past each run that the new one does not beat. With scores 30, 20, 10, a later run of
    // 20 passes the first two and gets rank 2. In a full list that beats nobody, rank reaches 10
    // and becomes -1.
    int rank = 0;
    while (rank < int(runs.size()) && !Ahead(run, runs[std::size_t(rank)])) ++rank;
    return rank < kBestRuns ? rank : -1;
}

int SaveRecords::AddRun(const RunRecord& run) {
    int rank = RankFor(run);
    if (rank < 0) return -1;
    runs.insert(runs.begin() + rank, run);
    // Inserting into a full list makes eleven runs; this drops the last, which is the lowest. The
    // new run survives, since its rank is at most 9.
    if (runs.size() > std::size_t(kBestRuns)) runs.resize(std::size_t(kBestRuns));
    return rank;
}
