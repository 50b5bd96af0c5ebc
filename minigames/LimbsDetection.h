#pragma once
// The contact sensor of a limb socket: when the new limb's collider, tagged for this socket, touches it, it tells
// the swap step being played that the limb has arrived. A current step of another class hears nothing.
#include "engine/Component.h"

#include <cstdint>
#include <string_view>

namespace Glimmora {

class LimbsDetection : public Engine::Component {
public:
    enum class Limbs : int32_t { leftArm = 0, rightArm = 1, leftLeg = 2, rightLeg = 3 };

    Limbs limbs = Limbs::leftArm;

    /// The collider tag this sensor reacts to.
    static std::string_view TagFor(Limbs limb);

    void OnTriggerEnter(Engine::Collider* other) override;
};

}  // namespace Glimmora
