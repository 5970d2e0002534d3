/*
 * Copies a whole set of records so that the copy shares no boss or knife with the source. The
 * arrays are copied first, noting which new record replaces which old one, and the challenges'
 * pointers are then moved over to the new records.
 */
#include "game/data/ContentRecords.h"

#include <unordered_map>

namespace {

// Null slots stay null, so positions match the source. `index` may be null for kinds that no
// challenge refers to.
template <typename T>
std::vector<std::shared_ptr<T>> CopyArray(const std::vector<std::shared_ptr<T>>& source,
                                          std::unordered_map<const T*, std::shared_ptr<T>>* index) {
    std::vector<std::shared_ptr<T>> copy;
    copy.reserve(source.size());
    for (const auto& record : source) {
        auto fresh = record ? std::make_shared<T>(*record) : nullptr;
        if (index && record) (*index)[record.get()] = fresh;
        copy.push_back(fresh);
    }
    return copy;
}

// A reference whose record was not in the copied array, or a null one, is dropped.
template <typename T>
std::vector<std::shared_ptr<T>> Repoint(const std::vector<std::shared_ptr<T>>& references,
                                        const std::unordered_map<const T*, std::shared_ptr<T>>& index) {
    std::vector<std::shared_ptr<T>> out;
    for (const auto& reference : references) {
        auto found = index.find(reference.get());
        if (found != index.end()) out.push_back(found->second);
    }
    return out;
}

}  // namespace

ContentRecords ContentRecords::DeepCopy() const {
    ContentRecords copy;
    std::unordered_map<const DataBoss*, std::shared_ptr<DataBoss>> bosses;
    std::unordered_map<const KnifeData*, std::shared_ptr<KnifeData>> knives;
    copy.dataBosses = CopyArray(dataBosses, &bosses);
    copy.dataTarget = CopyArray<DataTarget>(dataTarget, nullptr);
    copy.dataKnife = CopyArray(dataKnife, &knives);
    copy.dataItem = CopyArray<DataItem>(dataItem, nullptr);
    copy.dataLevel = CopyArray<LevelData>(dataLevel, nullptr);
    copy.dataChallenges = CopyArray<DataChallenge>(dataChallenges, nullptr);
    // Until this loop runs, the copied challenges still point at the source's records.
    for (auto& challenge : copy.dataChallenges) {
        if (!challenge) continue;
        challenge->idBoss = Repoint(challenge->idBoss, bosses);
        challenge->knifeUnlock = Repoint(challenge->knifeUnlock, knives);
    }
    copy.pageScrolls = pageScrolls;
    return copy;
}
