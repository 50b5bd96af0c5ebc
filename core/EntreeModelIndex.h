#pragma once
// Which dirty-dress, messy-hair and combable-hair model a client's doll arrives with, and its underwear colour.
// An index of -1 (or one outside the step loader's list) leaves the level's own variant in place.
#include "engine/Json.h"
#include "engine/Math.h"

#include <cstdint>

namespace Glimmora {

struct EntreeModelIndex {
    int32_t dirtyDressIndex = -1;     // into the step loader's dirty dress models
    int32_t messyHairIndex = -1;      // into its messy hair models
    int32_t hairCombModelIndex = -1;  // into the comb step's hair models
    /// Kept on the 0-255 scale as authored; data that sets the colour writes it in 0..1.
    Engine::Color underwearColor{211.0f, 204.0f, 226.0f, 255.0f};

    friend bool operator==(const EntreeModelIndex&, const EntreeModelIndex&) = default;
};
GLIMMORA_RECORD(EntreeModelIndex, dirtyDressIndex, messyHairIndex, hairCombModelIndex, underwearColor)

}  // namespace Glimmora
