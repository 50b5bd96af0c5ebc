#pragma once
// A comb tool variant: it paints and removes hair only on frames in which the finger, holding the moving tool,
// does not move up.
#include "engine/Component.h"
#include "engine/Math.h"
#include "engine/Object.h"

namespace Engine {
class BoxCollider;
class PaintHitBetween;
}  // namespace Engine

namespace Glimmora {

class MoveRaycaster;

class TestCombRaycaster : public Engine::Component {
public:
    Engine::Ref<Engine::PaintHitBetween> paintHitBetween;
    Engine::Ref<Engine::BoxCollider> hairRemover;
    Engine::Ref<MoveRaycaster> reference;  // the tool's finger-following component
    Engine::Vector3 lastMousePos{0.0f};
    Engine::Vector3 delta{0.0f};

    void Update() override;

private:
    void SetWorking(bool state) const;
};

}  // namespace Glimmora
