#pragma once
// The stored looks of finished dolls: one record per level the gallery lists, with the indices of the pieces the
// doll wore, its skin's name and the PNG copies of its painted textures. The whole list is one JSON text in the
// stored preferences under "DollVisualData".
#include "engine/Json.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace Glimmora {

struct DollVisualData {
    int32_t outfitIndex = 0;       // the top; into the fantasy lists when isFantasyLevel
    int32_t hairIndex = 0;         // into the hair-dye models with hasHairDye, the combing models with hasHairCombing
    int32_t jewelryIndex = 0;
    int32_t shoeIndex = 0;
    int32_t fakeEyelashIndex = -1;  // -1: none
    int32_t levelIndex = 0;         // 0-based level that produced the look
    int32_t pathIndex = 0;          // the folder of its textures; the record's position once saved
    bool isFantasyLevel = false;
    bool hasHairDye = false;
    bool hasHairCombing = false;
    bool isNewlyUnlocked = false;   // marked new in the wardrobe until tapped
    std::string dollSkinPath;       // name of the skin material
    std::vector<std::string> visualDataPaths;  // every PNG written for the look, each once, inside the data folder

    /// Keeps `path` among the look's files; a path already kept is not added again.
    void AddPath(std::string_view path);

    friend bool operator==(const DollVisualData&, const DollVisualData&) = default;
};
GLIMMORA_RECORD(DollVisualData, outfitIndex, hairIndex, jewelryIndex, shoeIndex, fakeEyelashIndex, levelIndex,
                pathIndex, isFantasyLevel, hasHairDye, hasHairCombing, isNewlyUnlocked, dollSkinPath, visualDataPaths)

struct DollVisualDataList {
    std::vector<DollVisualData> dollVisualDatas;  // in the order they were created
    int32_t saveDataIndex = 0;                    // position of the record GetVisualData found last
    int32_t selectedOutfitIndex = 0;              // the look the idle wardrobe last put on

    /// The first record of `levelIndex` and variant, remembering its position in saveDataIndex; null (and
    /// saveDataIndex as it was) when there is none.
    DollVisualData* GetVisualData(int levelIndex, bool isFantasyLevel);

    friend bool operator==(const DollVisualDataList&, const DollVisualDataList&) = default;
};
GLIMMORA_RECORD(DollVisualDataList, dollVisualDatas, saveDataIndex, selectedOutfitIndex)

}  // namespace Glimmora
