#pragma once
// The clipper's trigger volume: every strand it touches falls and the cutting step counts again.
#include "engine/Component.h"
#include "engine/Object.h"

namespace Glimmora {

class HairCutting;

class RemoveHairTrigger : public Engine::Component {
public:
    Engine::Ref<HairCutting> hairCuttingScript;

    void OnTriggerEnter(Engine::Collider* other) override;
};

}  // namespace Glimmora
