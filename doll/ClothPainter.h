#pragma once
// Computes how far each vertex of the skinned cloth on its object may move, from the vertex's height (the lowest
// moves least, along `fallOff`), and keeps those coefficients in "clothData.json" in the data folder.
#include "engine/AnimationCurve.h"
#include "engine/Cloth.h"
#include "engine/Component.h"
#include "engine/Math.h"
#include "engine/Object.h"

#include <cstdint>
#include <string>
#include <vector>

namespace Glimmora {

class ClothPainter : public Engine::Component {
public:
    static constexpr const char* kFileName = "clothData.json";

    /// A vertex and its world height, for sorting.
    struct VertexInfo {
        int32_t index = 0;
        float position = 0.0f;
    };

    Engine::Vector2 weightMinMax{0.0f, 5.0f};  // the smallest and largest allowed vertex movement
    Engine::AnimationCurve fallOff;            // over 0..1, lowest vertex to highest
    Engine::Ref<Engine::Cloth> _cloth;         // found on this object on first use
    std::vector<VertexInfo> weightInfo;        // scratch, empty between calls

    /// The cloth on this object, found once; null without one.
    Engine::Cloth* cloth();
    /// The data folder followed by "/clothData.json".
    std::string dataPath() const;
    /// Logs `dataPath`.
    void DataPath() const;

    /// Recomputes the cloth's maximum distances from vertex height; collision sphere distances stay.
    void Paint();
    /// Writes the cloth's coefficients to `dataPath` and logs "SAVED: " with the path.
    void GetWeightData();
    /// Gives the cloth the coefficients stored at `dataPath`. A missing file warns "NOT FOUND! " with the path
    /// and a malformed one warns too; either way the cloth keeps its coefficients.
    void SetWeightData();
};

}  // namespace Glimmora
