/*
 * Fills the three pages of the records screen from RecordBook and GameManager and switches between
 * them. Show(true) runs Refresh, which rewrites the rows and figures and then reopens the page
 * held in page_. RefreshRuns ends with RefreshWatch, which checks each run's replay file and keeps
 * the playable paths in watchFiles_, indexed like runRows. Watch later hands such a path to
 * onWatch, so a press does no checking of its own.
 */
#include "game/screens/UIRecords.h"

#include <cmath>
#include <cstdio>

#include "engine/Button.h"
#include "engine/DateTime.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/SpriteCatalog.h"
#include "engine/UIImage.h"
#include "engine/UIText.h"
#include "engine/FileStore.h"
#include "engine/Log.h"
#include "game/data/ContentDigest.h"
#include "game/data/RunFile.h"
#include "game/data/GameManager.h"
#include "game/data/RecordBook.h"
#include "game/data/TextTable.h"
#include "game/scene/UiStyle.h"
#include "game/screens/UI.h"
#include "game/screens/UIHome.h"

namespace {
}  // namespace

void UIRecords::Show(bool value) {
    ControlUI::Show(value);
    if (value) Refresh();
}

void UIRecords::ShowRecords() {
    // Set before the switch, so the Refresh that comes with showing the screen opens the runs page
    // and not the one left open last time.
    page_ = Page::Runs;
    UI::ins->ChangeUI(MenuUI::Records);
}

void UIRecords::Back() {
    if (UI::ins && UI::ins->home) UI::ins->home->ShowHome();
}

// Also the last step of Refresh, so it must work when called again for the page already open. Tabs
// are coloured only as far as both lists reach; the base is a darker shade of its own face, which
// keeps the two matched.
void UIRecords::ShowPage(Page page) {
    page_ = page;
    for (std::size_t i = 0; i < pages.size(); ++i)
        if (pages[i]) pages[i]->SetActive(int(i) == int(page));
    for (std::size_t i = 0; i < tabFaces.size() && i < tabBases.size(); ++i) {
        const engine::Color face = int(i) == int(page) ? uistyle::Palette::kOrange : uistyle::Palette::kSlate;
        if (tabFaces[i]) tabFaces[i]->color = face;
        if (tabBases[i]) tabBases[i]->color = uistyle::Darker(face, 0.62f);
    }
}

void UIRecords::Refresh() {
    RefreshRuns();
    RefreshLadders();
    RefreshLifetime();
    ShowPage(page_);
}

void UIRecords::RefreshRuns() {
    const RecordBook* book = RecordBook::ins;
    const GameManager* gm = GameManager::ins;
    // Without a book the count is 0, so no row is used and the book is not dereferenced below.
    const std::size_t count = book ? book->data().runs.size() : 0;
    if (noRuns) noRuns->SetActive(count == 0);
    for (std::size_t i = 0; i < runRows.size(); ++i) {
        RunRow& row = runRows[i];
        const bool used = i < count;
        // With some runs recorded the free places show as empty slots still to win; with
        // none, the screen's note stands alone.
        if (row.row) row.row->SetActive(count > 0);
        if (row.knife) row.knife->SetEnabled(used);
        // Each field is overwritten here, because the row may still show a run from an earlier
        // refresh.
        if (!used) {
            if (row.rank) row.rank->text = std::to_string(i + 1);
            if (row.score) row.score->text = "—";
            if (row.stage) row.stage->text = "";
            if (row.date) row.date->text = "";
            if (row.best) row.best->SetActive(false);
            continue;
        }
        const RunRecord& run = book->data().runs[i];
        if (row.rank) row.rank->text = std::to_string(i + 1);
        if (row.score) row.score->text = TextTable::Current().Number(run.score);
        if (row.stage) row.stage->text = std::to_string(run.stage);
        if (row.date) row.date->text = DayText(run.date);
        if (row.knife && gm) {
            // A knife the content no longer has is drawn as the first one.
            int id = run.knife < int(gm->dataKnife.size()) ? run.knife : 0;
            if (!gm->dataKnife.empty()) row.knife->sprite = engine().sprites().Find(gm->dataKnife[std::size_t(id)]->spriteKnife);
        }
        // The mark can only stand on the top row, and only while the book says its last run was a
        // new best.
        if (row.best) row.best->SetActive(i == 0 && book->lastWasNewBest());
    }
    RefreshWatch();
}

void UIRecords::RefreshWatch() {
    const RecordBook* book = RecordBook::ins;
    // Sized to the rows, not the runs, and emptied first: a row whose check fails keeps "" and its
    // button is hidden below.
    watchFiles_.assign(runRows.size(), "");
    for (std::size_t i = 0; i < runRows.size(); ++i) {
        const bool used = book && i < book->data().runs.size();
        if (used) {
            // Only a file that unpacks and claims this very run: a damaged, missing or
            // foreign one costs the row its WATCH and nothing else.
            const RunRecord& run = book->data().runs[i];
            const std::string path = RunFile::PathFor(engine().dataFolder(), run);
            std::string text, error;
            RunClaim claim;
            // The order matters: Open fills text and claim, which the later tests read, and the
            // content digest is worked out only once a file has matched its run by score and date.
            if (RunFile::Open(engine().files(), path, text, claim, error) && claim.score == run.score &&
                claim.date == run.date && RunFile::PlaysHere(text, ContentDigestNow(), error))
                watchFiles_[i] = path;
            else if (engine().files().Exists(path))
                engine::Log::Warning("records: the replay of run " + std::to_string(i + 1) +
                                     " cannot be watched: " + error);
        }
        if (runRows[i].watch) runRows[i].watch->gameObject().SetActive(!watchFiles_[i].empty());
    }
}

// An empty string means not read yet. Without a GameManager it stays empty, and the next call
// tries again.
const std::string& UIRecords::ContentDigestNow() {
    // Read once: the content does not change while the game runs.
    if (contentDigest_.empty() && GameManager::ins)
        contentDigest_ = ContentDigest::Of(engine().content(), GameManager::ins->contentDir);
    return contentDigest_;
}

// Returns a reference, so a row out of range needs the static empty string to refer to. A path
// from watchFiles_ holds only until the next RefreshWatch rewrites the list.
const std::string& UIRecords::WatchFile(int row) const {
    static const std::string none;
    return row >= 0 && std::size_t(row) < watchFiles_.size() ? watchFiles_[std::size_t(row)] : none;
}

void UIRecords::Watch(int row) {
    const std::string& file = WatchFile(row);
    if (file.empty()) return;
    if (onWatch) onWatch(file);
    else engine::Log::Info("watch: this build has no window to play " + file + " in");
}

void UIRecords::RefreshLadders() {
    const GameManager* gm = GameManager::ins;
    const RecordBook* book = RecordBook::ins;
    for (std::size_t i = 0; i < ladderRows.size(); ++i) {
        LadderRow& row = ladderRows[i];
        const bool used = gm && i < gm->dataChallenges.size();
        if (row.row) row.row->SetActive(used);
        if (!used) continue;
        const DataChallenge& c = *gm->dataChallenges[i];
        // levelBoss counts from 0 and the label from 1: with 5 bosses, levelBoss 2 reads as rung 3
        // of 5, and 5 reads as complete.
        const int rungs = int(c.idBoss.size());
        if (row.name) row.name->text = c.DisplayName();
        if (row.logo) {
            // Without the ladder's own logo, the ladder icon in gold stands in.
            engine::SpriteRef logo = engine().sprites().Find(c.spiteChallenge);
            row.logo->sprite = logo ? logo : engine().sprites().Find("icon_challenge");
            row.logo->color = logo ? engine::Color::White() : uistyle::Palette::kGold;
        }
        if (row.rung)
            row.rung->text = c.levelBoss >= rungs ? Tr("records.complete")
                                                  : Tr("records.rung", {{"rung", std::to_string(c.levelBoss + 1)}, {"rungs", std::to_string(rungs)}});
        // No book gives 0, which WinTime turns into the dash.
        if (row.fastest) row.fastest->text = WinTime(book ? book->FastestWin(int(i)) : 0);
    }
}

void UIRecords::RefreshLifetime() {
    const RecordBook* book = RecordBook::ins;
    if (!book) return;
    const SaveRecords& d = book->data();
    const TextTable& t = TextTable::Current();
    // Must stay in the order of kFigureNames, since the figures are matched to these values by
    // index alone. A best stage of 0 means none yet and shows a dash.
    const std::string values[] = {t.Number(d.runsPlayed),   t.Number(d.knivesThrown),
                                  t.Number(d.knivesLanded), Tr("format.percent", {{"n", std::to_string(book->LandingRate())}}),
                                  t.Number(d.applesEarned), t.Number(d.applesSpent),
                                  t.Number(d.bossesBeaten), d.bestStage > 0 ? t.Number(d.bestStage) : "—"};
    for (std::size_t i = 0; i < figures.size() && i < std::size(values); ++i)
        if (figures[i]) figures[i]->text = values[i];
}

std::string UIRecords::DayText(const std::string& stored) {
    std::optional<engine::DateTime> when = engine::DateTime::Parse(stored);
    if (!when) return stored;
    return TextTable::Current().Date(when->year, when->month, when->day);
}

std::string UIRecords::WinTime(float seconds) {
    // Written as a negated test so that NaN gets the dash too, along with zero and negative times.
    if (!(seconds > 0)) return "—";
    // Rounded to tenths before the format is chosen: 59.96 becomes 600 tenths and prints "1:00.0",
    // where rounding afterwards would give "60.0 S". Likewise 65 seconds is 650 tenths: 1 minute,
    // 5 seconds, 0 tenths.
    const int tenths = int(std::lround(double(seconds) * 10.0));
    char text[32];
    if (tenths < 600) std::snprintf(text, sizeof text, "%d.%d S", tenths / 10, tenths % 10);
    else std::snprintf(text, sizeof text, "%d:%02d.%d", tenths / 600, (tenths / 10) % 60, tenths % 10);
    return text;
}
