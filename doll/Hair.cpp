/*
 * Fall hands the strand to physics and schedules Deactivate, which switches the object off without
 * destroying it; a strand without a body is hidden just the same.
 */
#include "doll/Hair.h"

#include "engine/GameObject.h"
#include "engine/Rigidbody.h"

namespace Glimmora {

void Hair::Start() { rb = GetComponent<Engine::Rigidbody>(); }

void Hair::Fall() {
    if (Engine::Rigidbody* body = rb.Get()) body->isKinematic = false;
    cut = true;
    Invoke([this] { Deactivate(); }, despawnTime, "Deactivate");
}

void Hair::Deactivate() { GetGameObject()->SetActive(false); }

}  // namespace Glimmora
