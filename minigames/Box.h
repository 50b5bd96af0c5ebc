#pragma once
// One doll box model (on the model's first child): its lid, the doll's place inside and the closing of the lid.
// The box's own animation plays its intro and calls MoveCover (the lid moves away) and FinishAnimation.
#include "engine/Component.h"
#include "engine/Math.h"
#include "engine/Object.h"
#include "engine/Transform.h"

#include <vector>

namespace Engine {
class Animator;
class GameObject;
class Renderer;
}  // namespace Engine

namespace Glimmora::Kestrova::Utility {
class Tweener;
}

namespace Glimmora {

class Box : public Engine::Component {
public:
    bool hasItems = false;                          // the box has a place for the doll (charPosInBox)
    Engine::Ref<Engine::GameObject> cover;          // the lid
    Engine::Ref<Engine::Transform> closedPosRef;    // the lid's closed position
    Engine::Ref<Engine::Transform> charPosInBox;    // the doll's place inside
    Engine::Ref<Engine::Animator> anim;             // taken from this object at creation
    Engine::Ref<Kestrova::Utility::Tweener> tween;  // the lid's tweener, taken at creation
    Engine::Vector3 closedPosition{0.0f, 0.0f, 0.0f};
    bool closed = false;
    bool tweening = false;
    std::vector<Engine::Ref<Engine::Renderer>> activeRends;  // gathered on first use

    void Awake() override;
    void OnEnable() override;
    void Update() override;
    bool ReceiveMessage(std::string_view method, const Engine::MessageArgs& args) override;

    /// Starts closing the lid: it glides from where it is to its closed position.
    void ActivateTweener();
    /// The box's animation is done with.
    void FinishAnimation();
    /// Opens the lid: a little forward, then far to the side.
    void MoveCover();
    /// Whether the box's renderers may be hidden by occlusion while they move.
    void SetDynamicOcclusionRecursively(bool state);

    /// Distance within which the lid counts as closed.
    static constexpr float kClosedDistance = 0.01f;
};

}  // namespace Glimmora
