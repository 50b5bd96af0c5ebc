#pragma once
// The surface follower of a spray can: rides on the can's hit like RaycastFromObject and shows an aiming mark
// while the can's ray meets the doll.
#include "engine/Object.h"
#include "minigames/RaycastFromObject.h"

namespace Engine {
class Component;
}

namespace Glimmora {

class SprayHitSource;

class RaycastFromObjectSPRAY : public RaycastFromObject {
public:
    /// The spray can on rayCasterObj, taken at creation (the component there that is a SprayHitSource).
    Engine::Ref<Engine::Component> sprayRef;
    Engine::Ref<Engine::GameObject> xMark;  // the aiming mark

    void Awake() override;
    void Update() override;

private:
    const SprayHitSource* Source() const;
};

}  // namespace Glimmora
