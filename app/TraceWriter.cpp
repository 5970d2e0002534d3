/*
 * Turns the running game's state into one JSON line a tick and gathers the lines into blocks for
 * the trace file. Write asks ButtonsChanged whether the button list is due, has WriteState fill a
 * reused line buffer, and adds the result to the pending text, which WritePending hands to the
 * stream. WriteState reads the game through its global instances and leaves the larger parts to
 * the small writers above it. Snapshot takes the same path with a buffer of its own and parses the
 * text back. Open must succeed before anything reaches the file; Close, or else the destructor,
 * sends out the last partial block.
 */
#include "app/TraceWriter.h"

#include "backend/headless/HeadlessHost.h"
#include "engine/Advertising.h"
#include "engine/Button.h"
#include "engine/GameObject.h"
#include "engine/Preferences.h"
#include "engine/UILayer.h"
#include "engine/SkeletonAnimation.h"
#include "engine/UIText.h"
#include "game/data/GameManager.h"
#include "game/data/Keys.h"
#include "game/data/LevelSystem.h"
#include "game/data/RecordBook.h"
#include "game/play/ControlApple.h"
#include "game/play/ControlGame.h"
#include "game/play/ControlKnife.h"
#include "game/play/ScreenShake.h"
#include "game/rewards/PopupGift.h"
#include "game/rewards/UIChest.h"
#include "game/data/MenuPopup.h"
#include "game/data/MenuUI.h"
#include "game/screens/PopupUI.h"
#include "game/screens/UI.h"
#include "game/screens/UIGamePlay.h"
#include "game/shop/UIShop.h"
#include "game/target/ControlTarget.h"
#include "game/data/TextTable.h"

bool TraceWriter::Open(const std::string& path, std::string& error) {
    path_ = path;
    // NOTE: binary, so that Windows writes the same LF line ends as everywhere else.
    out_.open(path, std::ios::out | std::ios::trunc | std::ios::binary);
    if (!out_) {
        error = "cannot write the trace file " + path;
        return false;
    }
    return true;
}

// After a successful Close nothing is pending and this does nothing. Otherwise the stream's own
// destructor, which runs after this body, flushes and closes the file. No failure is reported from
// here, so a caller that must know whether the trace is whole calls Close.
TraceWriter::~TraceWriter() { WritePending(); }

void TraceWriter::WritePending() {
    // Without an open file the lines stay in pending_ rather than being dropped.
    if (pending_.empty() || !out_.is_open()) return;
    out_.write(pending_.data(), std::streamsize(pending_.size()));
    // Cleared even when the write failed: the stream keeps its error state, and Close reports it
    // from there. Clearing the string also lets the next block reuse its storage.
    pending_.clear();
}

bool TraceWriter::Close(std::string& error) {
    WritePending();
    out_.flush();
    // The state is read after the flush, so it covers the earlier blocks and the bytes the stream
    // still buffered. The close can fail in its own right, hence the second check below.
    const bool flushed = out_.good();
    out_.close();
    if (flushed && !out_.fail()) return true;
    error = "could not finish writing the trace file " + path_ + " (disk full or the file is gone)";
    return false;
}

void TraceWriter::Write(backend::HeadlessHost& host, std::uint64_t tick, const std::vector<std::string>& logLines) {
    // Called exactly once a line, and before WriteState: it replaces lastButtons_ when the list
    // differs, and the pointer passed below must show the new list. A second call on the same tick
    // would answer false and the change would never be written.
    const bool buttonsChanged = ButtonsChanged(host);
    // Only the length and the comma state are reset. The buffer's capacity and the kept number and
    // string texts carry over from line to line, which is why line_ is a member.
    line_.Clear();
    WriteState(line_, host.engine(), tick, host.audio().StartedOn(tick), logLines,
               buttonsChanged ? &lastButtons_ : nullptr, powerUps_);
    line_.EndLine();
    pending_ += line_.text();
    // Tested after a whole line is added, so a block ends at a line end and may run past
    // kBlockBytes by part of a line. With 65,000 bytes held, a line of 1,000 makes 66,000, and all
    // of it goes out at once.
    if (pending_.size() >= kBlockBytes) WritePending();
}

bool TraceWriter::ButtonsChanged(backend::HeadlessHost& host) {
    const std::vector<engine::ButtonSpot> spots = engine::TopLayerButtons(host.engine());
    // The flag makes the first line carry the list even when there are no buttons; without it an
    // empty first list would equal the empty lastButtons_ and be left out.
    bool same = buttonsWritten_ && spots.size() == lastButtons_.size();
    // Names are compared in order, not objects: a button replaced by another of the same name is
    // no change, while two buttons trading places is one.
    for (size_t i = 0; same && i < spots.size(); ++i) same = spots[i].button->gameObject().name == lastButtons_[i];
    if (same) return false;
    lastButtons_.clear();
    for (const engine::ButtonSpot& s : spots) lastButtons_.push_back(s.button->gameObject().name);
    buttonsWritten_ = true;
    return true;
}

std::vector<std::string> TraceWriter::Buttons(backend::HeadlessHost& host) {
    std::vector<std::string> names;
    for (const engine::ButtonSpot& s : engine::TopLayerButtons(host.engine())) names.push_back(s.button->gameObject().name);
    return names;
}

namespace {

// NOTE: every writer below puts its keys in byte order, and WriteState interleaves the
// parts' keys in that order too; a key out of place changes the line's text (the tests
// read each line back and hold it to nlohmann's dump).

// The target of the stage being played, as far as the trace shows it.
struct TargetState {
    // WriteState tests this pointer before it reads the target's speed, angle or skin.
    const ControlTarget* target = nullptr;  // null unless it is on the screen
    int knives = 0;
    int apples = 0;
};

// Counts what hangs on the target by walking its direct children. With no game, no target or a
// hidden one, the pointer stays null and both counts stay 0, so the trace shows 0 rather than
// leaving the counts out.
TargetState ReadTarget(const ControlGame* game) {
    TargetState s;
    const ControlTarget* target = game ? game->target : nullptr;
    if (!target || !target->gameObject().ActiveInHierarchy()) return s;
    s.target = target;
    for (engine::Transform* child : target->transform().children()) {
        const engine::GameObject& obj = child->gameObject();
        // Children switched off stay in the hierarchy, so they are passed over here to keep them
        // out of the counts.
        if (!obj.activeSelf()) continue;
        // A knife component alone is not enough: only one whose isPlugin is set counts.
        if (auto* k = obj.GetComponent<ControlKnife>(); k && k->isPlugin) ++s.knives;
        if (obj.GetComponent<ControlApple>()) ++s.apples;
    }
    return s;
}

// Number picks the JSON kind from T, so a bool field such as isUnlock comes out as true or false,
// not 1 or 0. The key must be a literal, since N includes its closing zero byte.
template <std::size_t N, class T>
void NumberField(TraceLine& line, const char (&key)[N], T value) {
    line.Key(key);
    line.Number(value);
}

template <std::size_t N>
void StringField(TraceLine& line, const char (&key)[N], std::string_view value) {
    line.Key(key);
    line.String(value);
}

// The ladder being climbed, or null outside challenge play.
void WriteChallenge(TraceLine& line, const ControlGame& game, const GameManager* gm) {
    line.Key("challenge");
    // The index is checked at both ends before it is used: with 5 challenges, 0 to 4 pass, while
    // -1 and 5 give null.
    if (game.modePlay != ModePlay::Challenge || !gm || game.idChallenge < 0 ||
        game.idChallenge >= int(gm->dataChallenges.size())) {
        line.Null();
        return;
    }
    const DataChallenge& c = *gm->dataChallenges[game.idChallenge];
    line.BeginObject();
    NumberField(line, "id", game.idChallenge);
    NumberField(line, "idUnlock", c.idUnlock);
    NumberField(line, "levelBoss", c.levelBoss);
    NumberField(line, "levelUnlock", c.levelUnlock);
    line.EndObject();
}

// The rewards of the chest screen, while it is the one shown.
void WriteChest(TraceLine& line) {
    const UIChest* chest = UI::ins ? UI::ins->chest : nullptr;
    // Here the key itself is left out, not written as null, so its presence tells that the chest
    // screen is up. UI::ins can be read in the second test because a non-null chest came from it.
    if (!chest || UI::ins->current != MenuUI::Chest) return;
    line.Key("chest");
    line.BeginArray();
    for (const ChestReward& r : chest->opened) {
        line.BeginObject();
        StringField(line, "kind", r.kind);
        NumberField(line, "slot", r.slot);
        NumberField(line, "value", r.value);
        line.EndObject();
    }
    line.EndArray();
}

// Rebuilds the list's text only when an item's values or the number of items differ from those
// kept; otherwise the kept text is copied into the line. A field added to the output must also
// join the kept values, or a change in it alone would leave the old text standing.
void WritePowerUps(TraceLine& line, const GameManager& gm, TraceWriter::KeptPowerUps& kept) {
    // made tells "never built" from "built from no items": with an empty dataItem the sizes match
    // at 0, but the kept text would still be empty instead of [].
    bool same = kept.made && kept.values.size() == gm.dataItem.size();
    for (size_t i = 0; same && i < gm.dataItem.size(); ++i)
        same = kept.values[i] == std::pair(gm.dataItem[i]->isUnlock, gm.dataItem[i]->ownedRate);
    if (!same) {
        // The array is built in a writer of its own so that the kept text holds no comma from the
        // surrounding line; Raw adds the one due where the text is put in.
        TraceLine part;
        kept.values.clear();
        part.BeginArray();
        for (const auto& item : gm.dataItem) {
            kept.values.emplace_back(item->isUnlock, item->ownedRate);
            part.BeginObject();
            NumberField(part, "isUnlock", item->isUnlock);
            NumberField(part, "ownedRate", item->ownedRate);
            part.EndObject();
        }
        part.EndArray();
        kept.text = part.text();
        kept.made = true;
    }
    line.Key("powerUps");
    line.Raw(kept.text);
}

void WriteEffects(TraceLine& line, const TargetState& target) {
    // What only the eye sees: how far the camera is shaken and the target bounced.
    line.Key("effects");
    line.BeginObject();
    // The height of the target above its oldPos, negative when below it; 0 when no target is on
    // the screen.
    NumberField(line, "bounce", target.target ? target.target->transform().position().y - target.target->oldPos.y : 0.0f);
    NumberField(line, "shake", ScreenShake::ins ? ScreenShake::ins->Offset() : 0.0f);
    line.EndObject();
}

// The switches as the game reads them (a missing key is on).
void WriteSettings(TraceLine& line, const engine::Preferences& prefs) {
    line.Key("settings");
    line.BeginObject();
    NumberField(line, "leftHand", prefs.GetInt(Keys::LeftHand, 1));
    // A missing reducedMotion key reads as 0, unlike the other three, which read as 1.
    NumberField(line, "reducedMotion", prefs.GetInt(Keys::ReducedMotion, 0));
    NumberField(line, "sound", prefs.GetInt(Keys::Sound, 1));
    NumberField(line, "vibration", prefs.GetInt(Keys::Vibration, 1));
    line.EndObject();
}

void WriteStats(TraceLine& line, const RecordBook& book) {
    const SaveRecords& d = book.data();
    line.Key("stats");
    line.BeginObject();
    NumberField(line, "applesEarned", d.applesEarned);
    NumberField(line, "applesSpent", d.applesSpent);
    NumberField(line, "bestStage", d.bestStage);
    NumberField(line, "bossesBeaten", d.bossesBeaten);
    NumberField(line, "knivesLanded", d.knivesLanded);
    NumberField(line, "knivesThrown", d.knivesThrown);
    NumberField(line, "landingRate", book.LandingRate());
    NumberField(line, "runsPlayed", d.runsPlayed);
    line.EndObject();
}

void WriteRecords(TraceLine& line, const RecordBook& book) {
    line.Key("records");
    line.BeginArray();
    // Just the scores, in the order the book holds the runs.
    for (const RunRecord& run : book.data().runs) line.Number(run.score);
    line.EndArray();
}

}  // namespace

// A key is left out when the object that owns it does not exist (no game, no shop, no record
// book), and is null when the owner is there but has nothing to show, as with speed while no
// target is on the screen. A new key must go in at its byte-order place, under the test for its
// owner.
void TraceWriter::WriteState(TraceLine& line, engine::Engine& engine, std::uint64_t tick,
                             const std::vector<std::string>& sounds, const std::vector<std::string>& logLines,
                             const std::vector<std::string>* buttons, KeptPowerUps& kept) {
    const ControlGame* game = ControlGame::ins;
    const GameManager* gm = GameManager::ins;
    const LevelSystem* levels = LevelSystem::ins;
    const RecordBook* book = RecordBook::ins;
    const UI* ui = UI::ins;
    const UIShop* shop = ui ? ui->shop : nullptr;
    const TargetState target = ReadTarget(game);
    const ControlTarget* live = target.target;
    // NOTE: in the byte order of the keys, each part where its key falls.
    line.BeginObject();
    std::string_view ad = engine.ads().Covering();
    line.Key("ad");
    if (ad.empty()) line.Null();
    else line.String(ad);
    if (gm) NumberField(line, "apples", gm->countApple);
    if (game) NumberField(line, "applesOnTarget", target.apples);
    // Write passes the list only on ticks where it changed, so a reader of the trace carries the
    // last one forward.
    if (buttons) {
        line.Key("buttons");
        line.Strings(*buttons);
    }
    if (ui) StringField(line, "caption", ui->gamePlay && ui->gamePlay->txtStage ? ui->gamePlay->txtStage->text : "");
    if (game) WriteChallenge(line, *game, gm);
    if (gm) WriteChest(line);
    if (gm) NumberField(line, "coins", gm->countDola);
    if (game) {
        NumberField(line, "countKnifeNextStage", game->countKnifeNextStage);
        NumberField(line, "countStage", game->countStage);
    }
    if (levels) NumberField(line, "currentExp", levels->currentExp);
    WriteEffects(line, target);
    if (levels) NumberField(line, "expNextLevel", levels->expNextLevel);
    if (game) StringField(line, "gameStatus", GameStatusName(game->gameStatus));
    const PopupGift* gift = PopupGift::ins;
    // 0 stands both for no gift and for one that is not ready yet.
    NumberField(line, "gift", gift && gift->ready() ? gift->countApple : 0);
    if (gm) {
        NumberField(line, "highScore", gm->highScore);
        NumberField(line, "highStage", gm->highStage);
        NumberField(line, "idKnifeSelect", gm->idKnifeSelect);
    }
    if (game) NumberField(line, "infinityStage", game->infinityStage);
    if (shop) {
        line.Key("knifeSelect");
        if (shop->knifeSelect) line.Number(shop->knifeSelect->id);
        else line.Null();
    }
    if (game) NumberField(line, "knives", target.knives);
    if (gm) StringField(line, "language", TextTable::Current().language());
    if (levels) NumberField(line, "level", levels->level);
    if (game) {
        line.Key("listStageOld");
        line.Numbers(game->listStageOld);
    }
    line.Key("log");
    line.Strings(logLines);
    if (game) StringField(line, "modePlay", ModePlayName(game->modePlay));
    if (shop) NumberField(line, "owned", shop->owenKnife.size());
    NumberField(line, "paused", engine.paused());
    StringField(line, "popup", MenuPopupName(PopupUI::ins ? PopupUI::ins->OpenPopup() : MenuPopup::None));
    if (gm) WritePowerUps(line, *gm, kept);
    if (book) WriteRecords(line, *book);
    if (gm) NumberField(line, "score", gm->scoreKnife);
    if (ui) StringField(line, "screen", MenuUIName(ui->current));
    WriteSettings(line, engine.prefs());
    if (shop) NumberField(line, "shopPage", shop->CurrentPage());
    if (game) {
        line.Key("skin");
        if (live && live->anim) line.String(live->anim->pose().skin);
        else line.Null();
    }
    line.Key("sounds");
    line.Strings(sounds);
    if (game) {
        line.Key("speed");
        if (live) line.Number(live->speed);
        else line.Null();
        NumberField(line, "stage", game->stage);
        NumberField(line, "stageChallenge", game->stageChallenge);
    }
    if (book) WriteStats(line, *book);
    if (game) {
        line.Key("targetAngle");
        if (live) line.Number(live->transform().EulerZ());
        else line.Null();
    }
    NumberField(line, "tick", tick);
    line.EndObject();
}

// For a headless host, whose audio knows which clips started on the tick.
nlohmann::json TraceWriter::Snapshot(backend::HeadlessHost& host, std::uint64_t tick,
                                     const std::vector<std::string>& logLines) {
    return Snapshot(host.engine(), tick, host.audio().StartedOn(tick), logLines);
}

nlohmann::json TraceWriter::Snapshot(engine::Engine& engine, std::uint64_t tick,
                                     const std::vector<std::string>& sounds, const std::vector<std::string>& logLines) {
    TraceLine line;
    // Starts unmade, so the power-up list is built afresh and nothing is carried between
    // snapshots.
    KeptPowerUps kept;
    WriteState(line, engine, tick, sounds, logLines, nullptr, kept);
    return nlohmann::json::parse(line.text());
}
