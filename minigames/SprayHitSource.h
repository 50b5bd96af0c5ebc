#pragma once
// What a spray can tells the tools that follow its aim: whether it moved since the press and where its ray last
// met the doll. The spray can implements it, so its followers need not know the can's own class.
#include "engine/Collider.h"

namespace Glimmora {

class SprayHitSource {
public:
    virtual ~SprayHitSource() = default;
    /// The can moved during the current press.
    virtual bool Activated() const = 0;
    /// Its latest surface hit.
    virtual const Engine::RaycastHit& HitInfo() const = 0;
    /// Its latest ray hit something.
    virtual bool HitPos() const = 0;
};

}  // namespace Glimmora
