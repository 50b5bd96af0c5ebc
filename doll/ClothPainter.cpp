/*
 * Sets a cloth's freedom of movement from the height order of its vertices and moves the result to
 * and from a JSON file. Paint changes the live cloth only; GetWeightData saves what the cloth
 * holds at that moment, and SetWeightData puts a saved set back.
 */
#include "doll/ClothPainter.h"

#include "doll/ClothWeightData.h"
#include "engine/Files.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Mathf.h"
#include "engine/Transform.h"

#include <fmt/format.h>

#include <algorithm>

namespace Glimmora {

Engine::Cloth* ClothPainter::cloth() {
    if (!_cloth) _cloth = GetComponent<Engine::Cloth>();
    return _cloth.Get();
}

std::string ClothPainter::dataPath() const { return (Engine::Files::PersistentDataPath() / kFileName).string(); }

void ClothPainter::DataPath() const { Engine::Log::Info(dataPath()); }

void ClothPainter::Paint() {
    Engine::Cloth* target = cloth();
    if (!target) return;
    const std::vector<Engine::Vector3> vertices = target->Vertices();
    const Engine::Transform* transform = GetTransform();
    for (size_t i = 0; i < vertices.size(); ++i)
        weightInfo.push_back({static_cast<int32_t>(i), transform->TransformPoint(vertices[i]).y});
    // Vertices of equal height keep their index order, so repeated runs give the same result.
    std::stable_sort(weightInfo.begin(), weightInfo.end(),
                     [](const VertexInfo& a, const VertexInfo& b) { return a.position < b.position; });
    std::vector<Engine::ClothSkinningCoefficient> coefficients = target->Coefficients();
    const size_t n = weightInfo.size();
    // Nothing is changed when there are fewer coefficients than vertices, which keeps every vertex
    // index below inside the array.
    for (size_t k = 0; k < n && n <= coefficients.size(); ++k) {
        // A single vertex has no range of heights: it takes the curve's start.
        const float along = n > 1 ? static_cast<float>(k) / static_cast<float>(n - 1) : 0.0f;
        const float t = std::clamp(fallOff.Evaluate(along), 0.0f, 1.0f);
        // With the default limits 0 and 5, a curve value of 0.5 gives a maximum distance of 2.5.
        coefficients[static_cast<size_t>(weightInfo[k].index)].maxDistance =
            weightMinMax.x + (weightMinMax.y - weightMinMax.x) * t;
    }
    target->SetCoefficients(coefficients);
    weightInfo.clear();
}

void ClothPainter::GetWeightData() {
    Engine::Cloth* target = cloth();
    if (!target) return;
    const ClothWeightData data(target->Coefficients());
    if (Engine::Files::Write(kFileName, data.ToText())) Engine::Log::Info("SAVED: " + dataPath());
}

void ClothPainter::SetWeightData() {
    if (!Engine::Files::FileExists(kFileName)) {
        Engine::Log::Warning("NOT FOUND! " + dataPath());
        return;
    }
    const std::optional<std::string> text = Engine::Files::Read(kFileName);
    if (!text) return;
    std::string error;
    // The whole text is parsed before the cloth is touched, so a bad entry cannot leave it half
    // updated.
    const std::optional<ClothWeightData> data = ClothWeightData::FromText(*text, &error);
    if (!data) {
        Engine::Log::Warning(fmt::format("{} is malformed ({}); the cloth keeps its coefficients", dataPath(), error));
        return;
    }
    if (Engine::Cloth* target = cloth()) target->SetCoefficients(data->Unwrap());
}

}  // namespace Glimmora
