#pragma once
// A small step that pulls a chosen box into place: a downward swipe of at least `swipeSensitivity` pixels starts
// the pull, and the step moves on `timeDelay` seconds later with the box exactly in place.
#include "core/Smoother3D.h"
#include "core/Step.h"
#include "engine/Math.h"
#include "engine/Object.h"
#include "engine/Transform.h"

namespace Engine {
class GameObject;
}

namespace Glimmora {

class PullBoxIn : public Step {
public:
    float swipeSensitivity = 150.0f;  // screen pixels
    float timeDelay = 0.5f;           // seconds from the start of the pull to the next step
    Smoother3D positionSmoother{0.25f};
    Engine::Ref<Engine::Transform> endLocation;
    Engine::Ref<Engine::GameObject> selectedBox;

    bool activated = false;
    bool pullIn = false;
    float timer = 0.0f;
    Engine::Vector2 lastMousePos{0.0f, 0.0f};
    Engine::Vector2 currentMousePos{0.0f, 0.0f};
    float yDiff = 0.0f;

    void OnStepStart() override;
    void Update() override;
    /// The box to pull (bound in the scene).
    void AssignSelectedBox(Engine::GameObject* selection) { selectedBox = selection; }
};

}  // namespace Glimmora
