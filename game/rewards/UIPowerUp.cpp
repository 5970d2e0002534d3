/*
 * Runs the power-up screen: it lists the item records with their values, opens a popup on one of
 * them, and sells a random upgrade for apples. Show refreshes the entries through InitItem, and
 * ShowPower adds the slide-in. Upgrade draws the winner, raises its record, saves and pays at
 * once; SelectRun then only plays the ring towards a result already settled, and refreshes the
 * entries when it lands. The selecting_ flag keeps a second purchase out while the ring runs.
 * Entry i shows record i.
 */
#include "game/rewards/UIPowerUp.h"

#include <algorithm>
#include <cctype>

#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Random.h"
#include "engine/RectTransform.h"
#include "engine/Slider.h"
#include "engine/SpriteCatalog.h"
#include "engine/TweenManager.h"
#include "engine/UIImage.h"
#include "engine/UIText.h"
#include "game/audio/AudioManager.h"
#include "game/audio/SoundName.h"
#include "game/data/GameManager.h"
#include "game/data/LevelSystem.h"
#include "game/rewards/ItemPowerup.h"
#include "game/screens/PopupUI.h"
#include "game/screens/UI.h"
#include "game/screens/UIAll.h"
#include "game/data/TextTable.h"

namespace {

// Breaks a text into lines of at most `columns` characters at spaces (the popup's text
// box does not wrap by itself).
std::string Wrap(const std::string& text, int columns) {
    // A width of zero or less turns wrapping off.
    if (columns <= 0) return text;
    std::string out, line, word;
    auto flush = [&] {
        if (word.empty()) return;
        // The 1 is the joining space. With 10 columns, "aaaa bbbb cccc" keeps "aaaa bbbb" (9) on
        // one line, since adding "cccc" would make 14. A single word longer than the limit is not
        // cut; it gets a line of its own.
        if (!line.empty() && int(TextTable::Length(line) + 1 + TextTable::Length(word)) > columns) {
            out += (out.empty() ? "" : "\n") + line;
            line.clear();
        }
        line += (line.empty() ? "" : " ") + word;
        word.clear();
    };
    for (char c : text) {
        // Line breaks in the source text count as plain spaces, and runs of spaces collapse
        // because flush ignores an empty word.
        if (c == ' ' || c == '\n') flush();
        else word += c;
    }
    // The last word has no space after it, so it is flushed here, and the unfinished line is added
    // below.
    flush();
    if (!line.empty()) out += (out.empty() ? "" : "\n") + line;
    return out;
}

const std::vector<std::shared_ptr<DataItem>>& Records() {
    // Static, so the returned reference stays valid when there is no GameManager; callers then
    // simply see an empty list.
    static const std::vector<std::shared_ptr<DataItem>> none;
    return GameManager::ins ? GameManager::ins->dataItem : none;
}

}  // namespace

std::string UIPowerUp::ValueText(const DataItem& item, int role, bool plus) {
    // The plus sign needs both the caller's request and the video-apples role: the entry list asks
    // for it, the popup does not.
    std::string text = plus && role == kVideoApplesRole ? "+" : "";
    text += std::to_string(item.ownedRate);
    text += ContentText(item.description2);
    return text;
}

void UIPowerUp::Show(bool value) {
    ControlUI::Show(value);
    if (!value) return;
    InitItem();
    if (panelPopup) panelPopup->SetActive(false);
    if (selectRing) selectRing->gameObject().SetActive(false);
    // Cleared on each opening, so a ring run that was cut short cannot leave Upgrade locked.
    selecting_ = false;
    // The shared overlay stays off here; the home screen brings it back.
    if (UI::ins && UI::ins->all) UI::ins->all->Show(false);
    for (ItemPowerup* item : itemPower)
        if (item && item->loePartical) item->loePartical->SetActive(false);
}

void UIPowerUp::ShowPower() {
    UI::ins->ChangeUI(MenuUI::Power);
    AnimShow();
}

void UIPowerUp::AnimShow() {
    for (std::size_t i = 0; i < groupItem.size() && i < posBegin.size() && i < posEnd.size(); ++i) {
        if (!groupItem[i]) continue;
        groupItem[i]->anchoredPosition = posBegin[i];
        engine().tweens().MoveAnchored(*groupItem[i], posEnd[i], slideSeconds);
    }
}

void UIPowerUp::InitItem() {
    LevelSystem* levels = LevelSystem::ins;
    // Without a level system the screen shows level 0 and leaves the slider alone.
    const int level = levels ? levels->level : 0;
    if (expSlider && levels) {
        expSlider->maxValue = levels->expNextLevel;
        expSlider->value = levels->currentExp;
    }
    // Shown counting from 1, as the experience card after a boss shows it.
    ShowText(txtLevel, "common.level_n", {{"level", std::to_string(level + 1)}});
    // The two objects are switched in opposite ways: the first shows from the upgrade level on,
    // the second below it.
    const bool canUpgrade = level >= kUpgradeLevel;
    if (btnUngrage.size() > 0 && btnUngrage[0]) btnUngrage[0]->SetActive(canUpgrade);
    if (btnUngrage.size() > 1 && btnUngrage[1]) btnUngrage[1]->SetActive(!canUpgrade);

    const auto& records = Records();
    for (std::size_t i = 0; i < itemPower.size() && i < records.size(); ++i) {
        ItemPowerup* entry = itemPower[i];
        if (!entry) continue;
        const DataItem& r = *records[i];
        // The id is the record's index, the same number OpenPopup checks and ValueText takes as
        // the role. It is set before CheckUnlock runs on the entry.
        entry->id = int(i);
        if (entry->imageItem) entry->imageItem->sprite = engine().sprites().Find(r.spriteItem);
        if (entry->txtDescription) entry->txtDescription->text = ValueText(r, int(i), true);
        entry->CheckUnlock();
    }
}

void UIPowerUp::OpenPopup(int id) {
    const auto& records = Records();
    if (id < 0 || id >= int(records.size())) return;
    const DataItem& r = *records[id];
    if (UI::ins) UI::ins->Click();
    // Upper-casing comes before wrapping, so the columns are counted on the text as it is
    // displayed.
    if (description) description->text = Wrap(TextTable::Current().Upper(ContentText(r.description)), descriptionColumns);
    if (iconPower) iconPower->sprite = engine().sprites().Find(r.spriteItem);
    if (namePower) namePower->text = TextTable::Current().Upper(ContentText(r.nameItem));
    if (ratePower) ratePower->text = ValueText(r, id, false);
    if (panelPopup) panelPopup->SetActive(true);
    if (popupPowerup) {
        popupPowerup->transform().localScale = {};
        engine().tweens().Scale(popupPowerup->transform(), engine::Vec3::One(), popupSeconds);
    }
}

void UIPowerUp::HidePopup() {
    if (!popupPowerup) {
        if (panelPopup) panelPopup->SetActive(false);
        return;
    }
    // The panel stays on until the shrink has finished; switching it off at once would hide the
    // animation. Without a body to shrink it closes directly above.
    engine().tweens().Scale(popupPowerup->transform(), engine::Vec3{}, popupSeconds).OnComplete([this] {
        if (panelPopup) panelPopup->SetActive(false);
    });
}

void UIPowerUp::Upgrade() {
    GameManager* gm = GameManager::ins;
    const auto& records = Records();
    // The button is only offered from the upgrade level on, and the handler holds to that
    // too. A tap while the ring still runs is ignored.
    if (!gm || selecting_ || records.empty() || itemPower.empty()) return;
    if (!LevelSystem::ins || LevelSystem::ins->level < kUpgradeLevel) return;
    if (gm->countApple < kUpgradeCost) {
        if (PopupUI::ins) PopupUI::ins->SpawnNotEnough();
        return;
    }
    if (AudioManager::instance) AudioManager::instance->Play(SoundName::RandomPower);
    // The winner has to index both lists, so the shorter one limits the draw: 9 entries with 8
    // records give 8 candidates.
    const int entries = int(std::min(itemPower.size(), records.size()));
    const int a = engine().random().Range(0, entries - 1);
    DataItem& record = *records[a];
    record.Upgrade();
    // Saved before the ring starts, the reward's file before the price's: leaving the
    // screen mid-run, or a kill between the two files, never costs the apples alone.
    gm->SaveItems();
    gm->AddApple(-kUpgradeCost);
    StartCoroutine(SelectRun(a));
}

engine::Sequence UIPowerUp::SelectRun(int winner) {
    selecting_ = true;
    const int entries = int(itemPower.size());
    // Whole laps plus the winner's index, so the last hop lands on the winner. With 3 laps, 9
    // entries and winner 4 there are 31 hops, and 31 % 9 is 4. The loop includes the final hop.
    const int hops = selectLaps * entries + winner;
    for (int hop = 0; hop <= hops && selectRing; ++hop) {
        PlaceRing(hop % entries);
        // The ring slows over its last round, as a wheel coming to rest.
        const int left = hops - hop;
        // With 9 entries the wait is plain until 8 hops are left, then grows from 1.45 times the
        // step to 5.05 times on the winner itself.
        const float slow = left < entries ? 1.0f + float(entries - left) * 0.45f : 1.0f;
        co_await engine::WaitSeconds(selectStepSeconds * slow);
    }
    if (selectRing) selectRing->gameObject().SetActive(false);
    // The record was raised before the ring started; refreshing only now keeps the new value from
    // showing ahead of the result.
    InitItem();
    if (ItemPowerup* entry = itemPower[winner]; entry && entry->loePartical) {
        // Switched off first, so an effect still active from an earlier upgrade starts over.
        entry->loePartical->SetActive(false);
        entry->loePartical->SetActive(true);
    }
    selecting_ = false;
}

void UIPowerUp::PlaceRing(int entry) {
    ItemPowerup* item = itemPower[entry];
    // An empty entry leaves the ring where it was for that hop.
    if (!item) return;
    selectRing->gameObject().SetActive(true);
    // The ring becomes a child of the entry, and the zero anchored position then drops the offset
    // it had under the previous one.
    selectRing->transform().SetParent(&item->transform(), false);
    selectRing->anchoredPosition = {};
}

void UIPowerUp::NextLevel() {
    LevelSystem* levels = LevelSystem::ins;
    // Adds the full expNextLevel, not just the part still missing after currentExp.
    if (levels) levels->AddExp(int(levels->expNextLevel), nullptr);
}

