#pragma once
// Keeps an arrow image on screen that points to a world object; a target behind the viewer pins the arrow to
// the opposite side of the screen.
#include "engine/Component.h"
#include "engine/Math.h"
#include "engine/Object.h"
#include "engine/Renderer.h"
#include "engine/Transform.h"
#include "engine/UIImage.h"

namespace Glimmora {

class UiIndicator : public Engine::Component {
public:
    Engine::Ref<Engine::UI::Image> img;      // the arrow
    Engine::Ref<Engine::Transform> target;   // what it points to
    float minX = 0.0f;
    float maxX = 0.0f;
    float minY = 0.0f;
    float maxY = 0.0f;
    Engine::Vector3 pos{0.0f, 0.0f, 0.0f};     // the arrow's screen point this frame
    Engine::Vector3 offset{0.0f, 0.0f, 0.0f};  // added to the target's position
    Engine::Ref<Engine::Renderer> rd;

    void Update() override;
};

}  // namespace Glimmora
