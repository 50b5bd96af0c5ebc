/*
 * Keeps a look's file list free of duplicates and finds a level's record by a linear search that
 * also notes where it was found.
 */
#include "doll/DollVisualData.h"

#include <algorithm>

namespace Glimmora {

void DollVisualData::AddPath(std::string_view path) {
    if (std::find(visualDataPaths.begin(), visualDataPaths.end(), path) != visualDataPaths.end()) return;
    visualDataPaths.emplace_back(path);
}

DollVisualData* DollVisualDataList::GetVisualData(int levelIndex, bool isFantasyLevel) {
    for (size_t i = 0; i < dollVisualDatas.size(); ++i) {
        DollVisualData& record = dollVisualDatas[i];
        if (record.levelIndex != levelIndex || record.isFantasyLevel != isFantasyLevel) continue;
        // SaveVisuals reads this position back as the record's folder number.
        saveDataIndex = static_cast<int32_t>(i);
        return &record;
    }
    return nullptr;
}

}  // namespace Glimmora
