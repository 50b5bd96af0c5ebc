#pragma once
// A flash effect that removes itself a quarter second after it is created.
#include "engine/Component.h"

namespace Glimmora {

class DestroyFlash : public Engine::Component {
public:
    static constexpr float kLifetime = 0.25f;

    void Awake() override;
};

}  // namespace Glimmora
