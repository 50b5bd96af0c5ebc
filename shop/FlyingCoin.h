#pragma once
// One coin of a money effect: it flies to the balance icon and removes itself on arrival.
#include "engine/Component.h"
#include "engine/Object.h"

namespace Engine {
class RectTransform;
class Transform;
}  // namespace Engine

namespace Glimmora {

class FlyingCoin : public Engine::Component {
public:
    Engine::Ref<Engine::Transform> target;  // the balance icon; a coin without one stays where it was made
    float tweenSpeed = 10.0f;               // fraction of the way per second
    Engine::Ref<Engine::RectTransform> rect;

    void Start() override;
    void Update() override;

    void SetTarget(Engine::Transform* newTarget);
};

}  // namespace Glimmora
