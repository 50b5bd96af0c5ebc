/*
 * Switches off the object of a HairStrand-tagged collider that enters, without destroying it;
 * other colliders are ignored.
 */
#include "minigames/HairStrandRemover.h"

#include "engine/Collider.h"
#include "engine/GameObject.h"
#include "engine/Log.h"

namespace Glimmora {

void HairStrandRemover::OnTriggerEnter(Engine::Collider* other) {
    Engine::Log::Info("Test");
    if (other && other->CompareTag("HairStrand")) other->GetGameObject()->SetActive(false);
}

}  // namespace Glimmora
