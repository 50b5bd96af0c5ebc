#pragma once
// A trigger volume that hides the strands it touches without counting them, so a cutting step never learns of
// them: no cutting scene may rely on it.
#include "engine/Component.h"

namespace Glimmora {

class HairStrandRemover : public Engine::Component {
public:
    void OnTriggerEnter(Engine::Collider* other) override;
};

}  // namespace Glimmora
