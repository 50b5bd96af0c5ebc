#pragma once
// The soap stream of the soap-preparation step and the fill level of its bottle. The scene binds its two
// operations to that step's progress event.
#include "core/Smoother1D.h"
#include "core/Smoother3D.h"
#include "engine/AnimationCurve.h"
#include "engine/Component.h"
#include "engine/Math.h"
#include "engine/Object.h"

#include <string>

namespace Engine {
class Renderer;
class Transform;
}  // namespace Engine

namespace Glimmora {

class LiquidSoap : public Engine::Component {
public:
    Engine::Ref<Engine::Transform> bottom;        // the stream's two ends
    Engine::Ref<Engine::Transform> tail;
    Engine::Ref<Engine::Transform> bottomTarget;  // where each end is placed every frame
    Engine::Ref<Engine::Transform> tailTarget;
    Engine::AnimationCurve bottomCurve = Engine::AnimationCurve::Linear(0.0f, 0.0f, 1.0f, 1.0f);  // progress → scale
    Engine::AnimationCurve tailCurve = Engine::AnimationCurve::Linear(0.0f, 0.0f, 1.0f, 1.0f);
    Smoother3D bottomSmoother{0.5f};
    Smoother3D tailSmoother{0.5f};
    Engine::Vector3 botTargetScale{0.0f, 0.0f, 0.0f};
    Engine::Vector3 tailTargetScale{0.0f, 0.0f, 0.0f};
    Engine::Ref<Engine::Renderer> fill;       // the bottle
    std::string liquidFillParameter = "_Fill";  // the float of the bottle's material that shows the fill
    Smoother1D fillSmooth = FullFill();

    void Update() override;
    /// After the frame's moves, so both ends grow from where they were placed.
    void LateUpdate() override;

    /// The ends' target scales for the preparation's progress `lerp` (0..1).
    void OnProgressUpdate(float lerp);
    /// The bottle empties as the preparation's progress `value` (0..1) grows.
    void UpdateFillAmount(float value);

private:
    static Smoother1D FullFill();
};

}  // namespace Glimmora
