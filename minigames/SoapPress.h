#pragma once
// The pump of the soap bottle: glides to its pressed position.
#include "core/Smoother3D.h"
#include "engine/Component.h"
#include "engine/Math.h"
#include "engine/Object.h"

namespace Engine {
class Transform;
}

namespace Glimmora {

class SoapPress : public Engine::Component {
public:
    Engine::Ref<Engine::Transform> press;
    Engine::Vector3 offPosition{0.0f, 0.0f, 0.0f};  // local positions
    Engine::Vector3 onPosition{0.0f, 0.0f, 0.0f};
    Smoother3D pressSmoother{0.12f};

    void Update() override;
};

}  // namespace Glimmora
