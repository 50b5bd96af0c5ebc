#pragma once
// The two-bone solver the game uses until the engine's own is connected: the bend from the triangle the bone
// lengths and the target distance make, then a swing of the root onto the target, then a turn about the
// root-target line that brings the middle joint to the hint's side.
#include "doll/LimbSolver.h"

namespace Glimmora {

class LocalLimbSolver : public LimbSolver {
public:
    void Solve(const LimbChain& chain, const Engine::Vector3& target, const Engine::Vector3* hint) const override;
    /// One shared solver.
    static const LocalLimbSolver& Instance();
};

}  // namespace Glimmora
