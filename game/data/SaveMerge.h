#pragma once

class SaveChallenge;
class SaveItem;
class SaveIventory;
class SaveKnife;
class SaveLevel;
class SaveRecords;

// How a save file the disk would not let the game read at start is taken back once it can
// be read: `disk` is what the file holds, `start` what the session played on from instead
// (its previous copy or the start values), `now` the session's latest state. The result is
// the disk's progress with the session's own added to it, wherever both can hold:
//
// - Counts (apples, bonus coins, videos still to watch, power-up rates, lifetime figures):
//   the disk's count plus what the session gained or spent (now - start), kept in range.
//   Both were earned, by the same player, on top of one another.
// - Owned things (knives, power-ups): owned on either side stays owned; the session may
//   have paid for it.
// - Choices (the equipped knife): the session's when it made one, else the disk's.
// - Ladders that only climb (a challenge, the level and its experience): the side further
//   along wins whole. NOTE: their steps pay rewards (a knife, a power-up) that the merge of
//   those files keeps anyway; replaying one side's steps on top of the other's could pay a
//   reward twice or skip one.
// - Records: the best runs of both, the faster win, the higher stage.
class SaveMerge {
public:
    static SaveIventory Iventory(const SaveIventory& disk, const SaveIventory& start, const SaveIventory& now);
    static SaveKnife Knife(const SaveKnife& disk, const SaveKnife& start, const SaveKnife& now);
    static SaveItem Items(const SaveItem& disk, const SaveItem& start, const SaveItem& now);
    static SaveChallenge Challenge(const SaveChallenge& disk, const SaveChallenge& now);
    static SaveLevel Level(const SaveLevel& disk, const SaveLevel& now);
    static SaveRecords Records(const SaveRecords& disk, const SaveRecords& start, const SaveRecords& now);
};
