/*
 * A collider tagged HairStrand that enters the trigger makes its hair fall, plays the shave sound
 * and has the cutting step count again.
 */
#include "minigames/RemoveHairTrigger.h"

#include "doll/Hair.h"
#include "engine/Collider.h"
#include "minigames/HairCutting.h"
#include "services/AudioManager.h"

namespace Glimmora {

void RemoveHairTrigger::OnTriggerEnter(Engine::Collider* other) {
    if (!other || !other->CompareTag("HairStrand")) return;
    if (auto* strand = other->GetComponent<Hair>()) strand->Fall();
    if (auto* audio = AudioManager::instance.Get()) audio->PlayHairShaveAudio();
    // The count follows Fall(), so this strand's change is already made when the step updates.
    if (auto* step = hairCuttingScript.Get()) step->UpdateHairsAccurately();
}

}  // namespace Glimmora
