#include "minigames/LimbsDetection.h"

#include "core/StepsManager.h"
#include "engine/Collider.h"
#include "engine/GameObject.h"
#include "minigames/LimbSwap.h"

namespace Glimmora {

namespace {

/// The swap step the sensor reports to, when it is the current step.
LimbSwap* ListenerFor(LimbsDetection::Limbs limb, Step* current) {
    using Limbs = LimbsDetection::Limbs;
    switch (limb) {
        case Limbs::leftArm: return dynamic_cast<AddDollPart*>(current);
        case Limbs::rightArm: return dynamic_cast<RightArmRemoveAdd*>(current);
        case Limbs::leftLeg: return dynamic_cast<LeftLegRemoveAdd*>(current);
        case Limbs::rightLeg: return dynamic_cast<RightLegRemoveAdd*>(current);
    }
    return nullptr;
}

}  // namespace

std::string_view LimbsDetection::TagFor(Limbs limb) {
    // A leg sensor reacts to the other leg's tag: the new-leg templates are tagged for the side they replace.
    switch (limb) {
        case Limbs::leftArm: return "LeftArm";
        case Limbs::rightArm: return "RightArm";
        case Limbs::leftLeg: return "RightLeg";
        case Limbs::rightLeg: return "LeftLeg";
    }
    return {};
}

void LimbsDetection::OnTriggerEnter(Engine::Collider* other) {
    if (!other || !other->GetGameObject()->CompareTag(TagFor(limbs))) return;
    StepsManager* manager = StepsManager::instance.Get();
    if (LimbSwap* step = ListenerFor(limbs, manager ? manager->currentStep.Get() : nullptr)) step->turnOnFromCollision();
}

}  // namespace Glimmora
