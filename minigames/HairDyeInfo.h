#pragma once
// On each hair-dye model: per hair part, the box within which the dye brush may move, and the detail normal map
// its materials get.
#include "engine/Component.h"
#include "engine/Math.h"
#include "engine/Object.h"

#include <vector>

namespace Engine {
class Renderer;
class Texture;
}  // namespace Engine

namespace Glimmora {

/// One hair part's brush bounds: minimum and maximum along each axis.
struct DyeClamps {
    enum class HairPart : int32_t { All = 0, Left = 1, Right = 2, Bottom = 3, Top = 4 };

    HairPart hairPart = HairPart::All;
    Engine::Vector2 clampXAxis{0.0f};
    Engine::Vector2 clampYAxis{0.0f};
    Engine::Vector2 clampZAxis{0.0f};
};

class HairDyeInfo : public Engine::Component {
public:
    Engine::Vector3 raycasterClampInfoMin{0.0f};  // authored; nothing reads them
    Engine::Vector3 raycasterClampInfoMax{0.0f};
    std::vector<DyeClamps> clampInfo;  // one per hair part
    Engine::Ref<Engine::Texture> normalMap;
    Engine::Ref<Engine::Renderer> rend;

    /// Gives the model's materials the normal map, as "_DetailNormalMap" where they have it, else "_BumpMap".
    void Start() override;
};

}  // namespace Glimmora
