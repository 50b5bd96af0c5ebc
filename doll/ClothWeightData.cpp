/*
 * Converts cloth coefficients between the engine's structs, a list of 2-vectors and JSON text. The
 * constructor and Unwrap mirror each other, as do ToText and FromText, so a change to the field
 * order or the key names has to be made on both sides.
 */
#include "doll/ClothWeightData.h"

#include <cmath>
#include <stdexcept>

namespace Glimmora {

ClothWeightData::ClothWeightData(std::span<const Engine::ClothSkinningCoefficient> values) {
    coefficients.reserve(values.size());
    for (const auto& c : values) coefficients.emplace_back(c.collisionSphereDistance, c.maxDistance);
}

std::vector<Engine::ClothSkinningCoefficient> ClothWeightData::Unwrap() const {
    std::vector<Engine::ClothSkinningCoefficient> values;
    values.reserve(coefficients.size());
    for (const Engine::Vector2& v : coefficients) {
        Engine::ClothSkinningCoefficient c;
        c.collisionSphereDistance = v.x;
        c.maxDistance = v.y;
        values.push_back(c);
    }
    return values;
}

std::string ClothWeightData::ToText() const {
    // Starting from an explicit array makes a cloth without vertices write an empty list, which
    // FromText accepts.
    Engine::Json list = Engine::Json::array();
    for (const Engine::Vector2& v : coefficients) list.push_back({{"x", v.x}, {"y", v.y}});
    Engine::Json root = Engine::Json::object();
    root["coefficients"] = std::move(list);
    return root.dump(4);
}

// Every failure inside, whether from the parser or a check here, is thrown and caught at the end,
// where it becomes the error text and an empty result.
std::optional<ClothWeightData> ClothWeightData::FromText(std::string_view text, std::string* error) {
    auto number = [](const Engine::Json& entry, const char* key) {
        const auto it = entry.find(key);
        if (it == entry.end() || !it->is_number()) throw std::invalid_argument(std::string("a coefficient has no number ") + key);
        const double value = it->get<double>();
        // The limit lies just under the largest float, about 3.4e38, so the cast below cannot
        // overflow: 1e39 is a valid double but is refused.
        if (!std::isfinite(value) || std::abs(value) > 3.0e38) throw std::invalid_argument("a coefficient is out of range");
        return static_cast<float>(value);
    };
    try {
        const Engine::Json root = Engine::ParseWithin(text);
        if (!root.is_object()) throw std::invalid_argument("expected an object");
        const auto list = root.find("coefficients");
        if (list == root.end() || !list->is_array()) throw std::invalid_argument("no \"coefficients\" array");
        ClothWeightData data;
        data.coefficients.reserve(list->size());
        for (const Engine::Json& entry : *list) {
            if (!entry.is_object()) throw std::invalid_argument("a coefficient is not an object");
            data.coefficients.emplace_back(number(entry, "x"), number(entry, "y"));
        }
        return data;
    } catch (const std::exception& e) {
        if (error) *error = e.what();
        return std::nullopt;
    }
}

}  // namespace Glimmora
