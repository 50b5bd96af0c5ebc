#pragma once
// A cloth's per-vertex coefficients as stored in "clothData.json": one 2-vector per vertex, x the collision
// sphere distance and y the maximum distance (the reverse of the engine's own order).
#include "engine/Cloth.h"
#include "engine/Json.h"
#include "engine/Math.h"

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace Glimmora {

struct ClothWeightData {
    std::vector<Engine::Vector2> coefficients;

    ClothWeightData() = default;
    explicit ClothWeightData(std::span<const Engine::ClothSkinningCoefficient> values);

    /// A new coefficient array built back from the 2-vectors.
    std::vector<Engine::ClothSkinningCoefficient> Unwrap() const;

    /// Indented JSON: {"coefficients": [{"x": ..., "y": ...}, ...]}.
    std::string ToText() const;
    /// The record in `text`, or none with the reason in `error`: anything but an object whose "coefficients" is
    /// an array of objects with finite numbers "x" and "y" is refused whole.
    static std::optional<ClothWeightData> FromText(std::string_view text, std::string* error = nullptr);
};

}  // namespace Glimmora
