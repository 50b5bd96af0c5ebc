/*
 * Draws a wait of 0 to 2 seconds, adds up frame time until it is reached, then puts an active copy
 * of the template under this object and asks for a new draw.
 */
#include "modes/SpawnComments.h"

#include "engine/GameObject.h"
#include "engine/Random.h"
#include "engine/Time.h"
#include "engine/Transform.h"

namespace Glimmora {

void SpawnComments::Update() {
    if (timerFlag) {
        timer = Engine::Random::Range(0.0f, 2.0f);
        timerFlag = false;
        timerStart = true;
    } else if (!timerStart) {
        return;
    }
    actualTime += Engine::Time::DeltaTime();
    if (actualTime < timer) return;
    if (Engine::GameObject* comment = Engine::Instantiate(textSpawn.Get(), GetTransform(), false))
        comment->SetActive(true);
    actualTime = 0.0f;
    timerFlag = true;
}

}  // namespace Glimmora
