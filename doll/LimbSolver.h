#pragma once
// What the posing handles need from a two-bone solver: turn a limb's root and middle bones so its tip reaches a
// target, bending towards a hint. The game talks to this interface; LocalLimbSolver is the one it uses now.
#include "engine/Math.h"

namespace Engine {
class Transform;
}

namespace Glimmora {

/// Three bones, each the parent of the next (upper arm, fore arm, hand).
struct LimbChain {
    Engine::Transform* root = nullptr;
    Engine::Transform* mid = nullptr;
    Engine::Transform* tip = nullptr;
};

class LimbSolver {
public:
    virtual ~LimbSolver() = default;
    /// Turns `chain.root` and `chain.mid` so the tip lies at `target`, or as near as the bones reach; with a
    /// `hint`, the middle bone bends towards it. The tip keeps its own local turn.
    virtual void Solve(const LimbChain& chain, const Engine::Vector3& target, const Engine::Vector3* hint) const = 0;
};

}  // namespace Glimmora
