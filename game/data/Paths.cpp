/*
 * Forms the progress file paths for a data folder and keeps them in one static object shared by
 * all callers.
 */
#include "game/data/Paths.h"

const Paths& Paths::For(const std::string& dataFolder) {
    static Paths paths;
    // Without this flag, a first call with an empty folder would match the fresh folder_ and
    // return paths never formed.
    static bool formed = false;
    if (formed && paths.folder_ == dataFolder) return paths;
    paths.folder_ = dataFolder;
    paths.level = dataFolder + "/level.fun";
    paths.challenge = dataFolder + "/challenge.fun";
    paths.items = dataFolder + "/items.fun";
    paths.knife = dataFolder + "/knife.fun";
    paths.iventory = dataFolder + "/iventory.fun";
    paths.records = dataFolder + "/records.fun";
    formed = true;
    return paths;
}
