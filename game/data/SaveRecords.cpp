/*
 * Saves and loads the lifetime figures and the list of best runs, and keeps that list in order.
 * RecordFields and RunFields name the fields once; a RecordsWriter or a RecordsReader passed
 * through them decides the direction. The reader also enforces the rules that ranking relies on,
 * above all that runs are stored best first and within the limit. AddRun keeps the same rules
 * during play, so what it builds can be loaded again.
 */
#include "game/data/SaveRecords.h"

#include <cmath>

#include <nlohmann/json.hpp>

#include "engine/DateTime.h"
#include "game/data/SaveFields.h"

namespace {

using Json = nlohmann::ordered_json;

// The fields in file order, once, for both directions. A run's and the file's own checks
// (counts not below zero, a stage from 1, a real date, the best runs first) live in the
// reader's field kinds, so adding a field is one line here.
template <typename V, typename R>
bool RunFields(V& v, R& run) {
    // `run` is const when writing and mutable when reading, which is why its type is a template
    // parameter.
    return v.Count("score", run.score) && v.Stage("stage", run.stage) && v.Count("knife", run.knife) &&
           v.Date("date", run.date);
}

template <typename V, typename R>
bool RecordFields(V& v, R& r) {
    // The version goes first, so a file of another version is refused before the rest is read.
    return v.Version("version", r.version) && v.Runs("runs", r.runs) && v.Times("fastestWin", r.fastestWin) &&
           v.Count("runsPlayed", r.runsPlayed) && v.Count("knivesThrown", r.knivesThrown) &&
           v.Count("knivesLanded", r.knivesLanded) && v.Count("applesEarned", r.applesEarned) &&
           v.Count("applesSpent", r.applesSpent) && v.Count("bossesBeaten", r.bossesBeaten) &&
           v.Count("bestStage", r.bestStage);
}

// Offers the same calls as RecordsReader so both fit the field templates. It checks nothing and
// each call returns true, so the && chain reaches its last field.
class RecordsWriter {
public:
    explicit RecordsWriter(Json& out) : out_(out) {}
    bool Version(const char* name, int value) { return Put(name, value); }
    bool Count(const char* name, int value) { return Put(name, value); }
    bool Stage(const char* name, int value) { return Put(name, value); }
    bool Date(const char* name, const std::string& value) { return Put(name, value); }
    bool Times(const char* name, const std::vector<float>& values) { return Put(name, values); }
    bool Runs(const char* name, const std::vector<RunRecord>& runs) {
        Json list = Json::array();
        for (const RunRecord& run : runs) {
            Json entry = Json::object();
            // A second writer on the run's own object lets RunFields serve here too. Runs are
            // written in list order, which the reader checks.
            RecordsWriter writer(entry);
            RunFields(writer, run);
            list.push_back(std::move(entry));
        }
        return Put(name, list);
    }

private:
    template <typename T>
    bool Put(const char* name, const T& value) {
        out_[name] = value;
        return true;
    }
    Json& out_;
};

// Strict: stops at the first bad field with `error` naming it.
class RecordsReader {
public:
    RecordsReader(const Json& in, std::string& error) : in_(in), error_(error) {}

    bool Version(const char* name, int& out) {
        if (!SaveFields::Int(in_, name, out, error_)) return false;
        if (out == SaveRecords::kVersion) return true;
        // A file from a later game is kept aside rather than written over with less.
        error_ = "version " + std::to_string(out) + " is not " + std::to_string(SaveRecords::kVersion);
        return false;
    }
    bool Count(const char* name, int& out) {
        if (!SaveFields::Int(in_, name, out, error_)) return false;
        if (out >= 0) return true;
        error_ = std::string("field \"") + name + "\" is below zero (" + std::to_string(out) + ")";
        return false;
    }
    bool Stage(const char* name, int& out) {
        if (!SaveFields::Int(in_, name, out, error_)) return false;
        if (out >= 1) return true;
        error_ = "stage " + std::to_string(out) + " is below 1";
        return false;
    }
    bool Date(const char* name, std::string& out) {
        auto date = in_.find(name);
        // The tests run left to right: the text is taken only once the field is known to exist and
        // to be a string.
        if (date == in_.end() || !date->is_string() || !engine::DateTime::Parse(date->get<std::string>())) {
            error_ = std::string("\"") + name + "\" is not a date";
            return false;
        }
        out = date->get<std::string>();
        return true;
    }
    bool Times(const char* name, std::vector<float>& out) {
        auto list = in_.find(name);
        if (list == in_.end() || !list->is_array()) {
            error_ = std::string("field \"") + name + "\" is not a list";
            return false;
        }
        out.clear();
        for (const Json& w : *list) {
            // Zero passes, since it stands for no win yet in SaveMerge::Records; a negative time
            // is refused.
            if (!w.is_number() || !std::isfinite(w.get<double>()) || w.get<double>() < 0) {
                error_ = std::string("field \"") + name + "\" holds a time that is not one";
                return false;
            }
            out.push_back(w.get<float>());
        }
        return true;
    }
    bool Runs(const char* name, std::vector<RunRecord>& out) {
        auto list = in_.find(name);
        if (list == in_.end() || !list->is_array()) {
            error_ = std::string("field \"") + name + "\" is not a list";
            return false;
        }
        // Checked before the list is allocated, so an oversized file costs no memory for its runs.
        if (list->size() > std::size_t(SaveRecords::kBestRuns)) {
            error_ = "holds " + std::to_string(list->size()) + " runs, more than " +
                     std::to_string(SaveRecords::kBestRuns);
            return false;
        }
        out.assign(list->size(), {});
        for (std::size_t i = 0; i < list->size(); ++i) {
            const std::string where = "run " + std::to_string(i + 1) + ": ";
            const Json& entry = (*list)[i];
            if (!entry.is_object()) {
                error_ = where + "not a run";
                return false;
            }
            // The inner reader writes into the same error text, which is then given the run's
            // place, counted from 1: a stage of 0 in the third entry reads "run 3: stage 0 is
            // below 1".
            RecordsReader reader(entry, error_);
            if (!RunFields(reader, out[i])) {
                error_ = where + error_;
                return false;
            }
        }
        // Compares neighbours only, which is enough to prove the whole order. Equal runs pass, as
        // neither is ahead of the other.
        for (std::size_t i = 1; i < out.size(); ++i)
            if (SaveRecords::Ahead(out[i], out[i - 1])) {
                error_ = "runs are not best first";
                return false;
            }
        return true;
    }

private:
    const Json& in_;
    std::string& error_;
};

}  // namespace

void SaveRecords::ToJson(Json& out) const {
    RecordsWriter writer(out);
    RecordFields(writer, *this);
}

// Fields go straight into this record, so after a false return it may hold a mix of old and new
// values and must not be used.
bool SaveRecords::FromJson(const Json& in, std::string& error) {
    RecordsReader reader(in, error);
    if (!RecordFields(reader, *this)) return false;
    // This rule spans two fields, so it can be tested only after both are read.
    if (knivesLanded > knivesThrown) {
        error = "more knives landed (" + std::to_string(knivesLanded) + ") than thrown (" +
                std::to_string(knivesThrown) + ")";
        return false;
    }
    return true;
}

// The higher score is ahead; on equal scores the smaller date text is. A run is never ahead of an
// equal one, which lets ties through the order check on load.
bool SaveRecords::Ahead(const RunRecord& a, const RunRecord& b) {
    return a.score != b.score ? a.score > b.score : a.date < b.date;
}

// Steps past each run that the new one does not beat, so it relies on `runs` being sorted. With
// scores 90, 70 and 50 held, a 70 with a later date gets rank 2, counted from 0. The result is -1
// when the run would land beyond the limit.
int SaveRecords::RankFor(const RunRecord& run) const {
    int rank = 0;
    while (rank < int(runs.size()) && !Ahead(run, runs[std::size_t(rank)])) ++rank;
    return rank < kBestRuns ? rank : -1;
}

int SaveRecords::AddRun(const RunRecord& run) {
    int rank = RankFor(run);
    if (rank < 0) return -1;
    // The rank is at most the list's size, so the insert position is valid, at the end too.
    runs.insert(runs.begin() + rank, run);
    // The insert can push the list one over the limit; the cut then removes the last run, never
    // the new one, whose rank is below the limit.
    if (runs.size() > std::size_t(kBestRuns)) runs.resize(std::size_t(kBestRuns));
    return rank;
}
