#pragma once
// One draggable handle of a two-bone limb: the limb's end bone, the handle's collider, and whether the handle is a
// pole (a bend hint that snaps back while another handle is dragged).
#include "engine/Math.h"
#include "engine/Object.h"

#include <string>

namespace Engine {
class Collider;
class Transform;
}  // namespace Engine

namespace Glimmora {

struct TwoBoneIKConstraint {
    std::string name;
    Engine::Ref<Engine::Transform> bone;
    Engine::Ref<Engine::Collider> handle;
    bool pole = false;

    /// Moves the handle to `point`.
    void SetPosition(const Engine::Vector3& point) const;
    /// Moves the handle back onto its bone.
    void ResetPosition() const;
};

}  // namespace Glimmora
