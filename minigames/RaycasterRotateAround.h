#pragma once
// Turns a pivot about the vertical axis by horizontal drags on a UI drag area, smoothed, so that a tool in the
// orbit mode circles around the doll.
#include "core/DragInput_UI.h"
#include "core/Smoother3D.h"
#include "engine/Component.h"
#include "engine/Math.h"
#include "engine/Object.h"

namespace Engine {
class Transform;
}

namespace Glimmora {

class RaycasterRotateAround : public Engine::Component {
public:
    Engine::Ref<Engine::Transform> targetLook;  // the pivot that is turned
    Engine::Ref<DragInput_UI> input;            // also read by the orbit tool for its vertical drag
    float sensitivity = 0.25f;                  // degrees per unit of horizontal drag
    bool disableClamp = false;
    Engine::Vector2 angleMinMax{-45.0f, 45.0f};  // degrees
    Smoother3D smoother{0.25f};
    float angle = 0.0f;  // target angle about the vertical axis, degrees
    Engine::Vector3 eulerAngles{0.0f};

    void Update() override;
};

}  // namespace Glimmora
