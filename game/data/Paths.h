#pragma once
#include <string>

// Where the progress files live: the data folder followed by a fixed name.
class Paths {
public:
    std::string level;      // SaveLevel
    std::string challenge;  // SaveChallenge
    std::string items;      // SaveItem
    std::string knife;      // SaveKnife
    std::string iventory;   // SaveIventory
    std::string records;    // SaveRecords: best runs and lifetime figures

    // The names in `dataFolder`. They are formed the first time and kept; they are formed
    // again only when a different folder is asked for (a test game started on a fresh folder,
    // or a second game in the same process).
    // NOTE: the reference stays valid, but its strings change with the folder; copy a path
    // before asking for another folder.
    static const Paths& For(const std::string& dataFolder);

private:
    std::string folder_;
};
