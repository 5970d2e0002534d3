/*
 * Checks a set of content records rule by rule and gathers what is broken as a flat list of
 * violations, each with a file, a row (-1 for the file as a whole) and a sentence. The public
 * Check runs one checker per table, and the checkers append to a shared list and carry on after a
 * fault, so one run shows many problems. Some rules span tables: knives are compared with pages
 * and challenge rewards, challenges with skins, knives and stage rows. File names are built from a
 * folder held per thread, which a scope object swaps and restores. Table texts are handed on to
 * TableCheck, and the last functions turn violations into printable lines.
 */
#include "game/data/ContentCheck.h"

#include <algorithm>
#include <cmath>
#include <set>
#include <sstream>

#include "game/data/ContentLoader.h"
#include "game/data/ContentTables.h"
#include "game/data/TableCheck.h"

namespace {

using Violations = std::vector<ContentCheck::Violation>;
using C = ContentCheck;

// The folder being checked, so that every message names the real file. Set for the length of
// one public check (FolderScope); thread_local keeps checks on other threads apart.
thread_local std::string tFolder = "content";

// Swaps the thread's folder for the life of the object. The old value is put back by the
// destructor, so it also returns when a check leaves by an exception, and nested scopes unwind in
// the right order.
class FolderScope {
public:
    // previous_ is filled in the initializer list, before the body overwrites tFolder; assigning
    // tFolder first would lose the folder to go back to.
    explicit FolderScope(const std::string& folder) : previous_(tFolder) { tFolder = folder; }
    ~FolderScope() { tFolder = previous_; }
    // A copy would have a destructor of its own and restore the old folder a second time, possibly
    // while another scope is in force.
    FolderScope(const FolderScope&) = delete;
    FolderScope& operator=(const FolderScope&) = delete;

private:
    std::string previous_;
};

// Reads tFolder at the moment of the call, so a path must be built while the right FolderScope is
// alive. The helpers below return fresh strings for that reason and must not be cached across
// checks.
std::string File(const char* name) { return tFolder + "/" + name; }
std::string Knives() { return File(ContentLoader::kKnivesFile); }
std::string Stages() { return File(ContentLoader::kStagesFile); }
std::string Bosses() { return File(ContentLoader::kBossesFile); }
std::string Items() { return File(ContentLoader::kItemsFile); }
std::string Levels() { return File(ContentLoader::kLevelsFile); }
std::string Challenges() { return File(ContentLoader::kChallengesFile); }
std::string Pages() { return File(ContentLoader::kShopPagesFile); }

// Returns string literals, so the pointer stays valid for as long as the program runs and needs no
// owner.
const char* TypeName(TypeKnife type) {
    switch (type) {
        case TypeKnife::Apple:
            return "Apple";
        case TypeKnife::Video:
            return "Video";
        case TypeKnife::Chest:
            return "Chest";
        case TypeKnife::Challenge:
            return "Challenge";
        case TypeKnife::Owned:
            return "Owned";
    }
    // Reached only by a value outside the five cases above, such as an odd integer cast to the
    // enum; the message can then still be built.
    return "?";
}

// Stream formatting drops trailing zeros, so 20.0f reads "20", where std::to_string would give
// "20.000000". It keeps six significant digits by default, so very close values can print alike.
std::string Num(float value) {
    std::ostringstream text;
    text << value;
    return text.str();
}

std::string Q(const std::string& text) { return "\"" + ContentTables::Visible(text) + "\""; }

// Exact, case-sensitive match by linear search.
bool Contains(const std::vector<std::string>& names, const std::string& name) {
    return std::find(names.begin(), names.end(), name) != names.end();
}

// An empty list means the art module's names are not known here, so nothing is tested.
void CheckSprite(Violations& out, const std::string& file, int row, const char* field, const std::string& name,
                 const std::vector<std::string>* known, const char* kind) {
    // Emptiness is tested before the list is looked at, so a missing name is reported even when
    // known is null and no names can be compared.
    if (name.empty())
        out.push_back({file, row, std::string(field) + " is empty"});
    else if (known && !known->empty() && !Contains(*known, name))
        out.push_back({file, row, std::string(field) + " " + Q(name) + " is not a known " + kind + " sprite"});
}

// all_of is true for an empty range, so an empty string counts as blank just like one made only of
// spaces, tabs and line ends.
bool IsBlank(const std::string& text) {
    return std::all_of(text.begin(), text.end(),
                       [](char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; });
}

// Degrees between two rim angles, 0..180.
float RimGap(float a, float b) {
    // Folds the difference into one turn, then takes the shorter way round. For 350 and 10 the
    // difference is 340, and min(340, 20) gives 20; for 725 and 0 fmod leaves 5.
    const float d = std::fmod(std::fabs(a - b), 360.0f);
    return std::min(d, 360.0f - d);
}

// A text of exactly maxLength passes, and so does an empty one; callers that need some text test
// it with IsBlank as well.
void CheckText(Violations& out, const std::string& file, int row, const char* field, const std::string& text,
               size_t maxLength) {
    if (text.size() > maxLength)
        out.push_back({file, row,
                       std::string(field) + " is " + std::to_string(text.size()) + " characters long; at most " +
                           std::to_string(maxLength) + " fit on screen"});
}

// A file with more records than the game can use is a broken file, not content: one message,
// and its records are not checked one by one.
bool TooManyRecords(Violations& out, const std::string& file, size_t count) {
    // Exactly kMaxRecords is still accepted. A true result tells the caller to return at once,
    // before its loop over the records.
    if (count <= static_cast<size_t>(C::kMaxRecords)) return false;
    out.push_back({file, -1,
                   "has " + std::to_string(count) + " records; at most " + std::to_string(C::kMaxRecords) +
                       " are read"});
    return true;
}

// ---- knives and shop pages ----------------------------------------------------------------

void CheckPages(const ContentRecords& r, Violations& out) {
    // The knife pages must cut the knife ids into ranges that follow each other without gap or
    // overlap. Each range is half open: idKnifeMin is on the page, idKnifeMax is the first id
    // after it.
    const auto& pages = r.pageScrolls;
    if (TooManyRecords(out, Pages(), pages.size())) return;
    if (pages.size() < static_cast<size_t>(C::kKnifePageCount + 1)) {
        out.push_back({Pages(), -1,
                       "has " + std::to_string(pages.size()) + " pages; needs at least " +
                           std::to_string(C::kKnifePageCount + 1) +
                           ": pages 0..8 hold the knives and page 9 is the one the "
                           "get-more-knives button opens"});
    }
    // The id at which the next knife page has to start. Page 0 must start at 0; if it has
    // idKnifeMax 10, page 1 must have idKnifeMin 10.
    int expectedMin = 0;
    for (size_t p = 0; p < pages.size(); ++p) {
        const PageScroll& page = pages[p];
        const int row = static_cast<int>(p);
        if (IsBlank(page.namePage)) out.push_back({Pages(), row, "namePage is empty"});
        CheckText(out, Pages(), row, "namePage", page.namePage, C::kMaxNameLength);
        // Pages past the knife pages have only their name and the -1 marker checked. The continue
        // also leaves expectedMin alone, so the test after the loop sees where the last knife page
        // ended.
        if (p >= static_cast<size_t>(C::kKnifePageCount)) {
            if (page.idKnifeMin != -1)
                out.push_back({Pages(), row, "pages from 9 on hold no knives of their own: idKnifeMin must be -1"});
            continue;
        }
        // Widened before subtracting, because the two ints come from content: 2147483647 minus -1
        // would overflow an int, which is undefined behaviour.
        const long long size = static_cast<long long>(page.idKnifeMax) - page.idKnifeMin;
        if (page.idKnifeMin != expectedMin)
            out.push_back({Pages(), row,
                           "idKnifeMin " + std::to_string(page.idKnifeMin) + " must be " + std::to_string(expectedMin) +
                               ", where the page before ends"});
        // A size below 1 covers both an empty range (min equal to max) and a reversed one.
        if (size < 1 || size > C::kPageCells)
            out.push_back(
                {Pages(), row,
                 "holds " + std::to_string(size) + " knives; a page holds 1 to " + std::to_string(C::kPageCells)});
        const bool applePage = p < static_cast<size_t>(C::kApplePageCount);
        // With fewer cells the "more than 15 owned" test would never close a full apple page.
        if (applePage && size != C::kPageCells)
            out.push_back({Pages(), row,
                           "an apple page holds exactly " + std::to_string(C::kPageCells) +
                               " knives, so that a fully owned page closes its random unlock"});
        if (applePage && page.countAppleRandom < 1)
            out.push_back({Pages(), row, "an apple page needs a random unlock price (countAppleRandom >= 1)"});
        // Unlike the minimum price above, this ceiling holds for each knife page, not just the
        // apple pages.
        if (page.countAppleRandom > C::kMaxPrice)
            out.push_back({Pages(), row, "countAppleRandom " + std::to_string(page.countAppleRandom) + " is above " +
                                             std::to_string(C::kMaxPrice)});
        // Follows the page's own end even if the page was just reported. One wrong boundary is
        // then blamed where it occurs and does not make each later page look shifted too.
        expectedMin = page.idKnifeMax;
    }
    // Tested only when all the knife pages are present; with fewer, the end is bound to be off and
    // the page count message has already said why. The fault is put on the last knife page, whose
    // idKnifeMax is the one compared.
    if (pages.size() >= static_cast<size_t>(C::kKnifePageCount) && expectedMin != C::kPageKnifeCount)
        out.push_back({Pages(), C::kKnifePageCount - 1,
                       "pages 0..8 must end at knife " + std::to_string(C::kPageKnifeCount) + " (idKnifeMax), not " +
                           std::to_string(expectedMin)});
}

// Checks one knife whose row lies among the page knives, against both its page's id range and the
// kind of page it is on. The caller has made sure that row is below kPageKnifeCount.
void CheckPageKnife(const ContentRecords& r, const KnifeData& k, int row, Violations& out) {
    if (k.typeKnife == TypeKnife::Owned) {
        out.push_back({Knives(), row, "knives 0..135 are shop page knives and cannot be Owned"});
    }
    // Returns here because the index is used below to pick a page record and to tell apple pages
    // from progress pages; neither means anything for an index out of range.
    if (k.indexPage < 0 || k.indexPage >= C::kKnifePageCount) {
        out.push_back({Knives(), row, "indexPage " + std::to_string(k.indexPage) + " is not a knife page (0..8)"});
        return;
    }
    // An index can be a valid knife page and still have no record when the page file is too short.
    // The range test is then skipped, while the type tests below go on, as they need only the page
    // number.
    if (static_cast<size_t>(k.indexPage) < r.pageScrolls.size()) {
        const PageScroll& page = r.pageScrolls[k.indexPage];
        // The row is compared, not k.id, so a wrong id does not cause a second message here. With
        // min 0 and max 10, row 9 belongs to the page and row 10 does not, which is why the
        // message prints max - 1 as the last knife.
        if (row < page.idKnifeMin || row >= page.idKnifeMax)
            out.push_back({Knives(), row,
                           "indexPage " + std::to_string(k.indexPage) + " but page " + std::to_string(k.indexPage) +
                               " shows knives " + std::to_string(page.idKnifeMin) + ".." +
                               std::to_string(static_cast<long long>(page.idKnifeMax) - 1)});
    }
    // The two tests together make the rule work both ways: an apple page takes nothing but Apple
    // knives, and an Apple knife goes nowhere but on an apple page.
    const bool applePage = k.indexPage < C::kApplePageCount;
    if (applePage && k.typeKnife != TypeKnife::Apple)
        out.push_back({Knives(), row,
                       std::string(TypeName(k.typeKnife)) + " knife on apple page " + std::to_string(k.indexPage) +
                           ": apple pages hold Apple knives only"});
    if (!applePage && k.typeKnife == TypeKnife::Apple)
        out.push_back({Knives(), row,
                       "Apple knife on progress page " + std::to_string(k.indexPage) +
                           ": progress pages hold Video, Chest or Challenge knives"});
}

// Reads pages and challenges as well as knives, so a message on a knife's row may come from a
// change in one of those other tables.
void CheckKnives(const ContentRecords& r, const C::SpriteNames* sprites, Violations& out) {
    const auto& knives = r.dataKnife;
    if (TooManyRecords(out, Knives(), knives.size())) return;
    int owned = 0;
    // Adds the condition as 0 or 1; a missing record counts as not Owned instead of being
    // dereferenced.
    for (const auto& k : knives) owned += k && k->typeKnife == TypeKnife::Owned;
    // Both halves are needed: a table can be long enough and still have too few Owned knives. With
    // 140 records of which 3 are Owned, the size passes and the second half reports it.
    if (knives.size() < static_cast<size_t>(C::kPageKnifeCount + C::kMinOwnedKnives) || owned < C::kMinOwnedKnives)
        out.push_back({Knives(), -1,
                       "has " + std::to_string(knives.size()) + " knives, " + std::to_string(owned) +
                           " of them Owned; needs the 136 page knives 0..135 and at least 4 Owned "
                           "knives after them"});
    // Gathers the reward ids once, before the loop, so each Challenge knife needs only a set
    // lookup. Missing challenges and missing entries are passed over here, since CheckChallenges
    // reports them.
    std::set<int> rewards;
    for (const auto& c : r.dataChallenges) {
        if (!c) continue;
        for (const auto& k : c->knifeUnlock) {
            if (k) rewards.insert(k->id);
        }
    }
    for (size_t i = 0; i < knives.size(); ++i) {
        const int row = static_cast<int>(i);
        if (!knives[i]) {
            out.push_back({Knives(), row, "the record is missing"});
            continue;
        }
        const KnifeData& k = *knives[i];
        // The position in the list is what the other tests call the knife's number; id has to
        // agree with it because both are used, the row for ranges and the id for the reward
        // lookup.
        if (k.id != row) out.push_back({Knives(), row, "id " + std::to_string(k.id) + " differs from its index"});
        // The row decides which set of rules applies, not the knife's type, so a knife of the
        // wrong type is still measured against the place it stands in.
        if (row < C::kPageKnifeCount) {
            CheckPageKnife(r, k, row, out);
        } else {
            if (k.typeKnife != TypeKnife::Owned)
                out.push_back(
                    {Knives(), row, std::string("knives from 136 on are Owned knives, not ") + TypeName(k.typeKnife)});
            // For these knives indexPage is not a shop page, so it has no upper limit here and is
            // not looked up among the page records.
            if (k.indexPage < 0)
                out.push_back({Knives(), row, "indexPage of an Owned knife is its panel and cannot be negative"});
        }
        if (k.typeKnife == TypeKnife::Owned && !k.isUnlock)
            out.push_back({Knives(), row, "an Owned knife is owned from the start (isUnlock must be true)"});
        if (row == 0 && !k.isUnlock)
            out.push_back(
                {Knives(), row, "knife 0 is the starting knife and is owned from the start (isUnlock must be true)"});
        // Both ends are included: 80 and 119 are chest knives, 79 and 120 are not. The two tests
        // that follow tie range and type together in both directions.
        const bool chestRange = row >= C::kChestKnifeMin && row <= C::kChestKnifeMax;
        if (chestRange && k.typeKnife != TypeKnife::Chest)
            out.push_back({Knives(), row,
                           std::string("the chest draws ids 80..119, so this must be a Chest knife, not ") +
                               TypeName(k.typeKnife)});
        if (!chestRange && k.typeKnife == TypeKnife::Chest)
            out.push_back({Knives(), row, "a Chest knife outside 80..119 is never drawn by the chest"});
        // Looked up by k.id, the same field the set was filled from, so a knife whose id differs
        // from its row is still matched with its reward entry.
        if (k.typeKnife == TypeKnife::Challenge && !rewards.count(k.id))
            out.push_back({Knives(), row, "a Challenge knife that no challenge rewards (knifeUnlock) can never be won"});
        // cost means a price in apples here and a number of videos in the next test. A knife that
        // starts unlocked is exempt from both minimums, as nobody has to obtain it.
        if (k.typeKnife == TypeKnife::Apple && !k.isUnlock && k.cost < 1)
            out.push_back({Knives(), row, "an Apple knife needs a price (cost >= 1)"});
        if (k.typeKnife == TypeKnife::Video && !k.isUnlock && k.cost < 1)
            out.push_back({Knives(), row, "a Video knife needs at least one video to watch (cost >= 1)"});
        // The ceiling applies to each type of knife, locked or not.
        if (k.cost > C::kMaxPrice)
            out.push_back({Knives(), row, "cost " + std::to_string(k.cost) + " is above " + std::to_string(C::kMaxPrice)});
        // Without sprite names a null list is passed on, which leaves only the test for an empty
        // name.
        CheckSprite(out, Knives(), row, "spriteKnife", k.spriteKnife, sprites ? &sprites->knives : nullptr, "knife");
        CheckSprite(out, Knives(), row, "spriteShadowKnife", k.spriteShadowKnife,
                    sprites ? &sprites->knifeShadows : nullptr, "knife shadow");
    }
}

// ---- skins ---------------------------------------------------------------------------------

void CheckBosses(const ContentRecords& r, const C::SpriteNames* sprites, Violations& out) {
    // Skins are checked on their own, without looking at other tables; CheckChallenges is where
    // references to them are tested.
    const auto& bosses = r.dataBosses;
    if (TooManyRecords(out, Bosses(), bosses.size())) return;
    if (bosses.size() < static_cast<size_t>(C::kMinSkins))
        out.push_back({Bosses(), -1,
                       "has " + std::to_string(bosses.size()) +
                           " skins; needs at least 40 (0..1 ordinary, 2 challenge, 3..39 bosses)"});
    for (size_t i = 0; i < bosses.size(); ++i) {
        const int row = static_cast<int>(i);
        if (!bosses[i]) {
            out.push_back({Bosses(), row, "the record is missing"});
            continue;
        }
        const DataBoss& b = *bosses[i];
        if (b.id != row) out.push_back({Bosses(), row, "id " + std::to_string(b.id) + " differs from its index"});
        // IsBlank counts line ends as blank, so a name that is nothing but "\r" gets the first
        // message only. The second is for a visible name with a line end in it, such as "Rex\r".
        if (IsBlank(b.nameBoss))
            out.push_back({Bosses(), row, "nameBoss is empty"});
        else if (b.nameBoss.find_first_of("\r\n") != std::string::npos)
            out.push_back({Bosses(), row, "nameBoss holds a line break or carriage return (from a CRLF table?)"});
        CheckText(out, Bosses(), row, "nameBoss", b.nameBoss, C::kMaxNameLength);
        CheckSprite(out, Bosses(), row, "shadowSprite", b.shadowSprite, sprites ? &sprites->bossShadows : nullptr,
                    "boss shadow");
        // Built from b.id rather than the row, so a skin whose id is wrong but whose sprite agrees
        // with that id gets one message, not two.
        const std::string key = std::to_string(b.id);
        // Compares the whole piece before the first underscore, not just a prefix: "12_shadow"
        // fits skin 12 but not skin 1. An empty sprite is left out because CheckSprite has just
        // reported it.
        if (!b.shadowSprite.empty() && ContentTables::Split(b.shadowSprite, '_').front() != key)
            out.push_back({Bosses(), row,
                           "shadowSprite " + Q(b.shadowSprite) + " does not start with the skin id " + key +
                               " and \"_\", so the shadow matcher would not pick it"});
    }
}

// ---- stage rows ----------------------------------------------------------------------------

// One message per list, however many of its angles are off.
void CheckAngles(const std::vector<float>& list, const char* field, int row, Violations& out) {
    // Counts the bad angles and remembers the first. For 370, 10, -5 the message names 370 and
    // adds that 1 more is off.
    size_t bad = 0;
    float first = 0;
    for (float angle : list) {
        // Written as the condition for a good angle, so that NaN, which fails both comparisons,
        // falls through and is counted as bad. 359.5 passes and 360 does not, since 360 is the
        // same point as 0.
        if (angle >= 0.0f && angle < 360.0f) continue;
        if (bad++ == 0) first = angle;
    }
    if (bad == 0) return;
    std::string rule = std::string(field) + " angle " + Num(first) + " is outside 0..359";
    if (bad > 1) rule += " (and " + std::to_string(bad - 1) + " more angles of the list)";
    out.push_back({Stages(), row, rule});
}

// Collects the close pairs of one kind (knife and knife, knife and apple, ...) and reports the
// first of them once, with a count of the rest.
class GapReport {
public:
    // Keeps a reference to the caller's list, so a report must be destroyed before that list is.
    // Nothing is added to the list until Flush runs.
    GapReport(int row, Violations& out) : row_(row), out_(out) {}
    // Leaving the scope is what delivers the message, so where a GapReport is declared decides
    // both when its message appears and which pairs are counted together.
    ~GapReport() { Flush(); }
    void Check(float a, const std::string& aName, float b, const std::string& bName) {
        const float gap = RimGap(a, b);
        // A gap of exactly the minimum is allowed.
        if (gap >= C::kMinRimGapDegrees) return;
        // Only the first close pair builds its text; later ones just raise the count. The first
        // pair is the first one compared, not necessarily the closest.
        if (count_++ == 0)
            first_ = aName + " at " + Num(a) + " and " + bName + " at " + Num(b) + " are " + Num(gap) +
                     " degrees apart; keep at least " + Num(C::kMinRimGapDegrees);
    }
    // With three close pairs the text ends in "(and 2 more such pairs)". Setting the count back to
    // 0 makes a second Flush, such as the one from the destructor, add nothing.
    void Flush() {
        if (count_ > 1) first_ += " (and " + std::to_string(count_ - 1) + " more such pairs)";
        if (count_ > 0) out_.push_back({Stages(), row_, first_});
        count_ = 0;
    }

private:
    int row_;
    Violations& out_;
    std::string first_;
    size_t count_ = 0;
};

// Measures the spacing of what sits on one target: knives against knives, each apple layout
// against the knives and itself, and the coin's arc against the knives. Apples of different
// layouts are not compared with each other. The pair loops grow with the square of the list
// length, so ListsFit must have passed first.
void CheckRim(const DataTarget& t, int row, Violations& out) {
    const auto& knives = t.posKnifeInTarget;
    {
        // The braces around this block end the report's life here, which puts the knife message
        // ahead of those about apples.
        GapReport knifeKnife(row, out);
        for (size_t i = 0; i < knives.size(); ++i) {
            // j starts after i, so a pair is counted once and a knife is not measured against
            // itself. Two knives at the same angle have a gap of 0 and are reported.
            for (size_t j = i + 1; j < knives.size(); ++j) knifeKnife.Check(knives[i], "knife", knives[j], "knife");
        }
    }
    const std::vector<float>* layouts[] = {&t.posApple1, &t.posApple2, &t.posApple3, &t.posApple4};
    for (int l = 0; l < 4; ++l) {
        const auto& apples = *layouts[l];
        const std::string apple = "apple (posApple" + std::to_string(l + 1) + ")";
        // Made anew for each layout, so each gets its own messages and counts. Locals are
        // destroyed in reverse order, so the apple and apple message comes before the knife and
        // apple one.
        GapReport knifeApple(row, out), appleApple(row, out);
        for (size_t i = 0; i < apples.size(); ++i) {
            for (float knife : knives) knifeApple.Check(knife, "knife", apples[i], apple);
            for (size_t j = i + 1; j < apples.size(); ++j) appleApple.Check(apples[i], apple, apples[j], apple);
        }
    }
    // The coin's place is derived from the first angle of posApple4, and front() on an empty
    // vector is undefined. CheckStages reports the empty list itself.
    if (t.posApple4.empty()) return;
    // The coin lands anywhere in [first + 20, first + 24]; measure each knife to that arc.
    const float arcStart = t.posApple4.front() + C::kCoinOffsetMinDegrees;
    // The length of the arc, 24 - 20 = 4 degrees.
    const float arcLength = static_cast<float>(C::kCoinOffsetMaxDegrees - C::kCoinOffsetMinDegrees);
    // One message for the coin: the first knife too close to it.
    for (float knife : knives) {
        // Degrees forward from the arc's start to the knife, brought into one turn. fmod keeps the
        // sign of its input, hence the added 360 and the second fmod. With a first angle of 350
        // the arc starts at 370; a knife at 12 gives -358, then 2, which is inside the arc, so its
        // gap is 0. A knife at 5 gives 355, outside, and the nearer end is 5 degrees away.
        const float along = std::fmod(std::fmod(knife - arcStart, 360.0f) + 360.0f, 360.0f);
        const float gap =
            along <= arcLength ? 0.0f : std::min(RimGap(knife, arcStart), RimGap(knife, arcStart + arcLength));
        if (gap < C::kMinRimGapDegrees) {
            out.push_back({Stages(), row,
                           "the bonus coin (posApple4 first angle " + Num(t.posApple4.front()) +
                               " + 20..24) comes within " + Num(gap) + " degrees of the knife at " + Num(knife) +
                               "; keep at least " + Num(C::kMinRimGapDegrees)});
            // Stops at the first such knife in list order, which need not be the nearest one.
            return;
        }
    }
}

// A list longer than the rim can hold is reported once and its angles are not checked one
// by one (a list of thousands would otherwise give millions of messages).
bool ListsFit(const DataTarget& t, int row, Violations& out) {
    const std::pair<const char*, const std::vector<float>*> lists[] = {{"posKnifeInTarget", &t.posKnifeInTarget},
                                                                       {"posApple1", &t.posApple1},
                                                                       {"posApple2", &t.posApple2},
                                                                       {"posApple3", &t.posApple3},
                                                                       {"posApple4", &t.posApple4}};
    bool fit = true;
    // Goes through all five lists even after one has failed, so each list that is too long gets
    // its own message.
    for (const auto& [name, list] : lists) {
        if (list->size() <= static_cast<size_t>(C::kMaxRimEntries)) continue;
        out.push_back({Stages(), row,
                       std::string(name) + " holds " + std::to_string(list->size()) + " angles; the rim holds at most " +
                           std::to_string(C::kMaxRimEntries) + " (20 degrees apart)"});
        fit = false;
    }
    return fit;
}

// Checks each row alone first, then the table as a sequence, because the endless stretches depend
// on which rows follow one another.
void CheckStages(const ContentRecords& r, Violations& out) {
    const auto& stages = r.dataTarget;
    if (TooManyRecords(out, Stages(), stages.size())) return;
    const int count = static_cast<int>(stages.size());
    // The limits rise from 31 to 46 to 50 and are chained with else, so a short table gets one
    // message, for the lowest limit it misses: 20 rows report only the challenge limit. The rows
    // that do exist are still checked below.
    if (count < C::kMinChallengeStageRows)
        out.push_back(
            {Stages(), -1,
             "has " + std::to_string(count) + " rows; needs at least 31: challenge targets draw layout rows 0..30"});
    else if (count < C::kMinStretchStageRows)
        out.push_back(
            {Stages(), -1,
             "has " + std::to_string(count) + " rows; needs at least 46: endless stretches start at rows up to 45"});
    else if (count < C::kAuthoredStageRows)
        out.push_back(
            {Stages(), -1, "has " + std::to_string(count) + " rows; the game is authored for 50 (10 stretches of 5)"});
    for (int row = 0; row < count; ++row) {
        if (!stages[row]) {
            out.push_back({Stages(), row, "the record is missing"});
            continue;
        }
        const DataTarget& t = *stages[row];
        if (t.rotateID < 0 || t.rotateID >= C::kRotateIdCount)
            out.push_back({Stages(), row, "rotateID " + std::to_string(t.rotateID) + " is outside 0..28"});
        if (t.countKnifeNextStage < 1)
            out.push_back({Stages(), row,
                           "countKnifeNextStage " + std::to_string(t.countKnifeNextStage) +
                               ": a stage needs at least one knife to land"});
        if (t.countKnifeNextStage > C::kMaxKnivesPerStage)
            out.push_back({Stages(), row,
                           "countKnifeNextStage " + std::to_string(t.countKnifeNextStage) + " is above " +
                               std::to_string(C::kMaxKnivesPerStage) + ", the knives the screen shows for a stage"});
        if (t.posApple4.empty())
            out.push_back({Stages(), row, "posApple4 is empty; the bonus coin is anchored to its first angle"});
        // Skips just the angle and spacing checks of this row; the messages about its other fields
        // have already been added.
        if (!ListsFit(t, row, out)) continue;
        CheckAngles(t.posKnifeInTarget, "posKnifeInTarget", row, out);
        CheckAngles(t.posApple1, "posApple1", row, out);
        CheckAngles(t.posApple2, "posApple2", row, out);
        CheckAngles(t.posApple3, "posApple3", row, out);
        CheckAngles(t.posApple4, "posApple4", row, out);
        CheckRim(t, row, out);
    }
    // From each start the scan runs on to the first Boss row, and it may pass beyond the five rows
    // of its own stretch. If the last Boss of a 50 row table were at row 29, the starts 0 to 25
    // would pass and 30, 35, 40 and 45 would each be reported.
    for (int start : C::StretchStartRows()) {
        if (start >= count) continue;  // already reported as too few rows
        bool reachesBoss = false;
        for (int row = start; row < count && !reachesBoss; ++row) {
            // The null test comes first because a missing row was reported above but is still in
            // the list; here it simply counts as no Boss.
            reachesBoss = stages[row] && stages[row]->typeTarget == TypeTarget::Boss;
        }
        if (!reachesBoss)
            out.push_back(
                {Stages(), start, "an endless stretch starting at this row reaches no Boss row before the table ends"});
    }
}

// ---- power-ups, levels, challenges ---------------------------------------------------------

void CheckItems(const ContentRecords& r, const C::SpriteNames* sprites, Violations& out) {
    const auto& items = r.dataItem;
    if (TooManyRecords(out, Items(), items.size())) return;
    // An exact count, where most other tables have only a minimum: a seventh power-up is as wrong
    // as a missing one. Whatever records there are still get checked one by one.
    if (items.size() != static_cast<size_t>(C::kPowerUpCount))
        out.push_back({Items(), -1,
                       "has " + std::to_string(items.size()) +
                           " power-ups; needs exactly 6 (second chance, extra continue, double gift, "
                           "bonus coin, video apples, double experience)"});
    for (size_t i = 0; i < items.size(); ++i) {
        const int row = static_cast<int>(i);
        if (!items[i]) {
            out.push_back({Items(), row, "the record is missing"});
            continue;
        }
        const DataItem& item = *items[i];
        if (IsBlank(item.nameItem)) out.push_back({Items(), row, "nameItem is empty"});
        if (IsBlank(item.description)) out.push_back({Items(), row, "description is empty"});
        if (IsBlank(item.description2)) out.push_back({Items(), row, "description2 (the text after the rate) is empty"});
        // Both rates must lie in 1..kMaxRate. The lower and upper limits are separate tests so
        // that the message can name the limit that was broken.
        if (item.baseRate < 1)
            out.push_back({Items(), row, "baseRate " + std::to_string(item.baseRate) + " must be at least 1"});
        if (item.rateUpgrade < 1)
            out.push_back({Items(), row, "rateUpgrade " + std::to_string(item.rateUpgrade) + " must be at least 1"});
        if (item.baseRate > C::kMaxRate)
            out.push_back({Items(), row, "baseRate " + std::to_string(item.baseRate) + " is above " +
                                             std::to_string(C::kMaxRate)});
        if (item.rateUpgrade > C::kMaxRate)
            out.push_back({Items(), row, "rateUpgrade " + std::to_string(item.rateUpgrade) + " is above " +
                                             std::to_string(C::kMaxRate)});
        CheckText(out, Items(), row, "nameItem", item.nameItem, C::kMaxNameLength);
        CheckText(out, Items(), row, "description", item.description, C::kMaxTextLength);
        // The text after the rate is held to the limit for names, not to the longer text rule used
        // for description.
        CheckText(out, Items(), row, "description2", item.description2, C::kMaxNameLength);
        CheckSprite(out, Items(), row, "spriteItem", item.spriteItem, sprites ? &sprites->items : nullptr, "power-up");
    }
}

// `file` is the records' file, or the Level table when its rows are checked as read (the
// game plays the table); `lineOffset` then turns a record index into the table's line.
void CheckLevels(const std::vector<std::shared_ptr<LevelData>>& levels, Violations& out, const std::string& file,
                 int lineOffset) {
    if (TooManyRecords(out, file, levels.size())) return;
    // The minimum count is asked only of the records, which are checked with offset 0. A caller
    // that passes another offset gets the checks per row but not this one.
    if (lineOffset == 0 && levels.size() < static_cast<size_t>(C::kMinLevels))
        out.push_back({file, -1,
                       "has " + std::to_string(levels.size()) + " levels; needs at least 50 (levels 0..49 are read)"});
    for (size_t i = 0; i < levels.size(); ++i) {
        // Turns the index into the number shown to the reader: with an offset of 2, record 0 is
        // reported as row 2.
        const int row = static_cast<int>(i) + lineOffset;
        if (!levels[i]) {
            out.push_back({file, row, "the record is missing"});
            continue;
        }
        const float exp = levels[i]->expNextLevel;
        // Written as not above 0 rather than as at most 0, because NaN compares false with
        // everything and would slip through the second form.
        if (!(exp > 0.0f) || !std::isfinite(exp))
            out.push_back({file, row, "expNextLevel " + Num(exp) + " must be above 0"});
        else if (exp > C::kMaxLevelExperience)
            out.push_back({file, row, "expNextLevel " + Num(exp) + " is above " + Num(C::kMaxLevelExperience)});
    }
}

// Compares the pointers, not the contents: the entry must be the very object held in the array,
// and a separate copy with equal fields does not count. A null entry is not a record either.
template <typename T>
bool IsRecordOf(const std::shared_ptr<T>& record, const std::vector<std::shared_ptr<T>>& array) {
    return record && std::find(array.begin(), array.end(), record) != array.end();
}

// Serves two kinds of list. With stageRows true the entries are indexes into the stage table; with
// false they are experience amounts and stageCount is not used. Longer lists than the ladder needs
// are accepted, but their extra entries must be valid too.
void CheckRungList(const std::vector<int>& list, const char* field, int row, int stageCount, bool stageRows,
                   Violations& out) {
    if (list.size() < static_cast<size_t>(C::kChallengeRungs))
        out.push_back({Challenges(), row,
                       std::string(field) + " has " + std::to_string(list.size()) +
                           " entries; a ladder needs one per rung (10)"});
    for (size_t i = 0; i < list.size(); ++i) {
        const std::string entry = std::string(field) + " entry " + std::to_string(i);
        // The entries are used as positions in the stage table, so the valid range ends at
        // stageCount - 1; with 50 rows, 49 is accepted and 50 is not.
        if (stageRows && (list[i] < 0 || list[i] >= stageCount))
            out.push_back({Challenges(), row,
                           entry + ": row " + std::to_string(list[i]) + " is not a stage row (0.." +
                               std::to_string(stageCount - 1) + ")"});
        if (!stageRows && list[i] <= 0)
            out.push_back(
                {Challenges(), row, entry + " is " + std::to_string(list[i]) + "; a rung's boss must pay experience"});
        if (!stageRows && list[i] > C::kMaxBossExperience)
            out.push_back({Challenges(), row,
                           entry + " is " + std::to_string(list[i]) + "; a boss pays at most " +
                               std::to_string(C::kMaxBossExperience)});
    }
}

void CheckChallenges(const ContentRecords& r, const C::SpriteNames* sprites, Violations& out) {
    const auto& challenges = r.dataChallenges;
    if (TooManyRecords(out, Challenges(), challenges.size())) return;
    if (challenges.size() < static_cast<size_t>(C::kMinChallenges))
        out.push_back({Challenges(), -1, "has " + std::to_string(challenges.size()) + " challenges; needs at least 4"});
    int rewardRungs = 0;
    // Counts the rungs that carry a reward by walking them: 3, 5, 7 and 9 lie below 10, so four
    // rewards are needed. Deriving it keeps the requirement in step with the constants.
    for (int rung = C::kFirstRewardRung; rung < C::kChallengeRungs; rung += C::kRewardRungStep) ++rewardRungs;
    // The size of the table, missing rows included: a reference to a missing row passes here, and
    // the row itself is reported by CheckStages.
    const int stageCount = static_cast<int>(r.dataTarget.size());
    for (size_t i = 0; i < challenges.size(); ++i) {
        const int row = static_cast<int>(i);
        if (!challenges[i]) {
            out.push_back({Challenges(), row, "the record is missing"});
            continue;
        }
        const DataChallenge& c = *challenges[i];
        if (IsBlank(c.nameChallenge)) out.push_back({Challenges(), row, "nameChallenge is empty"});
        CheckText(out, Challenges(), row, "nameChallenge", c.nameChallenge, C::kMaxNameLength);
        CheckSprite(out, Challenges(), row, "spiteChallenge", c.spiteChallenge, sprites ? &sprites->challenges : nullptr,
                    "challenge logo");
        // levelBoss, idUnlock and levelUnlock hold a player's progress on the ladder, so content
        // may give them only the values of a fresh start.
        if (c.levelBoss != 0)
            out.push_back({Challenges(), row,
                           "levelBoss starts at " + std::to_string(c.levelBoss) + "; a ladder starts at rung 0"});
        if (c.idUnlock != 0)
            out.push_back(
                {Challenges(), row, "idUnlock starts at " + std::to_string(c.idUnlock) + "; rewards start at entry 0"});
        if (c.levelUnlock != C::kFirstRewardRung)
            out.push_back({Challenges(), row,
                           "levelUnlock starts at " + std::to_string(c.levelUnlock) +
                               "; it starts at 3, the value a data reset restores"});
        if (c.idBoss.size() < static_cast<size_t>(C::kChallengeRungs))
            out.push_back(
                {Challenges(), row,
                 "idBoss has " + std::to_string(c.idBoss.size()) + " entries; a ladder needs one per rung (10)"});
        // Looks at each entry by identity in the skin records; a null entry fails the same test,
        // so no separate message is needed for it.
        for (size_t b = 0; b < c.idBoss.size(); ++b) {
            if (!IsRecordOf(c.idBoss[b], r.dataBosses))
                out.push_back(
                    {Challenges(), row, "idBoss entry " + std::to_string(b) + " is not one of the skin records"});
        }
        CheckRungList(c.idStage, "idStage", row, stageCount, true, out);
        CheckRungList(c.idRolling, "idRolling", row, stageCount, true, out);
        CheckRungList(c.exp, "exp", row, stageCount, false, out);
        if (c.knifeUnlock.size() < static_cast<size_t>(rewardRungs))
            out.push_back({Challenges(), row,
                           "knifeUnlock has " + std::to_string(c.knifeUnlock.size()) +
                               " entries; the rewards at rungs 3, 5, 7 and 9 need " + std::to_string(rewardRungs)});
        for (size_t k = 0; k < c.knifeUnlock.size(); ++k) {
            const auto& knife = c.knifeUnlock[k];
            const std::string entry = "knifeUnlock entry " + std::to_string(k);
            // The order matters: IsRecordOf is false for null, so the branch after it can read
            // knife->typeKnife without a test of its own.
            if (!IsRecordOf(knife, r.dataKnife))
                out.push_back({Challenges(), row, entry + " is not one of the knife records"});
            else if (knife->typeKnife != TypeKnife::Challenge)
                out.push_back({Challenges(), row,
                               entry + ": knife " + std::to_string(knife->id) + " is " + TypeName(knife->typeKnife) +
                                   "; reward knives are Challenge knives"});
        }
    }
}

}  // namespace

const std::vector<int>& ContentCheck::StretchStartRows() {
    // Built on the first call and shared from then on, so returning a reference is fine. The last
    // start, 45, is why a table needs at least 46 rows; a change here has to go together with
    // kMinStretchStageRows and the text of its message.
    static const std::vector<int> rows = {0, 5, 10, 15, 20, 25, 30, 35, 40, 45};
    return rows;
}

// Names files after whatever folder the thread has set at the time, "content" by default. The
// order of the calls is the order of the messages, which matters when Report cuts the list short:
// the knives' faults are shown first.
std::vector<ContentCheck::Violation> ContentCheck::Check(const ContentRecords& records, const SpriteNames* sprites) {
    Violations out;
    CheckKnives(records, sprites, out);
    CheckPages(records, out);
    CheckBosses(records, sprites, out);
    CheckStages(records, out);
    CheckItems(records, sprites, out);
    CheckLevels(records.dataLevel, out, Levels(), 0);
    CheckChallenges(records, sprites, out);
    return out;
}

std::vector<ContentCheck::Violation> ContentCheck::Check(const ContentRecords& records, const SpriteNames* sprites,
                                                         const std::string& folder) {
    // Must be a named variable: a temporary would be destroyed at the end of this line and put the
    // old folder back before the check ran. The result is complete before the scope ends.
    FolderScope scope(folder);
    return Check(records, sprites);
}

std::vector<ContentCheck::Violation> ContentCheck::CheckLevelTable(const ContentRecords& records,
                                                                   const std::optional<std::string>& level,
                                                                   const std::string& folder) {
    // LevelTable is given the level list of a deep copy to work on, because the caller's records
    // are const and have to stay as they are.
    ContentRecords imported = records.DeepCopy();
    return TableCheck(folder).LevelTable(records, level, imported.dataLevel);
}

std::vector<ContentCheck::Violation> ContentCheck::CheckTables(const ContentRecords& records, const TableTexts& tables,
                                                               const SpriteNames& sprites, const std::string& folder) {
    return TableCheck(folder).Tables(records, tables, sprites);
}

std::vector<ContentCheck::Violation> ContentCheck::CheckTables(const ContentRecords& records, const TableTexts& tables,
                                                               const SpriteNames& sprites) {
    // Passes the thread's current folder on, so a call made inside a FolderScope names the same
    // files as the checks around it.
    return TableCheck(tFolder).Tables(records, tables, sprites);
}

std::vector<ContentCheck::Violation> ContentCheck::CheckLevelValues(const std::vector<std::shared_ptr<LevelData>>& levels,
                                                                    const std::string& file, int firstRow) {
    Violations out;
    // The file name goes in as given, without the folder being added. A firstRow of 0 also turns
    // on the minimum number of levels.
    CheckLevels(levels, out, file, firstRow);
    return out;
}

// Makes the number format of the messages here available outside the unnamed namespace, so text
// built elsewhere can look the same; Quoted does so for names.
std::string ContentCheck::Number(float value) { return Num(value); }

std::string ContentCheck::Quoted(const std::string& text) { return Q(text); }

// Can return one line more than maxLines: 12 violations with a limit of 10 give 10 lines and "...
// and 2 more". A limit of 0 gives just that closing line, and no violations give an empty list.
std::vector<std::string> ContentCheck::Report(const std::vector<Violation>& violations, size_t maxLines) {
    std::vector<std::string> lines;
    for (size_t i = 0; i < violations.size() && i < maxLines; ++i) lines.push_back(FormatViolation(violations[i]));
    if (violations.size() > maxLines)
        lines.push_back("... and " + std::to_string(violations.size() - maxLines) + " more");
    return lines;
}

// Builds the names by numbering them from 0 up to each count, so raising a count constant is what
// makes further sprites known to the checks.
ContentCheck::SpriteNames ContentCheck::GameSpriteNames() {
    SpriteNames names;
    for (int i = 0; i < kKnifeSpriteCount; ++i) {
        names.knives.push_back("knife_" + std::to_string(i));
        names.knifeShadows.push_back("knife_shadow_" + std::to_string(i));
    }
    // The number stands in front here, as in "3_shadow", unlike the other kinds. CheckBosses
    // relies on that when it compares the part before the underscore with the skin's id.
    for (int i = 0; i < kBossShadowCount; ++i) names.bossShadows.push_back(std::to_string(i) + "_shadow");
    for (int i = 0; i < kItemIconCount; ++i) names.items.push_back("item_" + std::to_string(i));
    for (int i = 0; i < kChallengeLogoCount; ++i) names.challenges.push_back("challenge_" + std::to_string(i));
    return names;
}

std::string ContentCheck::FormatViolation(const Violation& violation) {
    std::string line = violation.file;
    // A negative row stands for the file as a whole and is left out, giving "file: rule" instead
    // of "file row 3: rule". Row 0 is a real row and is printed.
    if (violation.row >= 0) line += " row " + std::to_string(violation.row);
    return line + ": " + violation.rule;
}
