/*
 * Reacts to hand and spray contacts while armed, reports the touch to the washing step that is
 * live, and fires the animation trigger named by animTrigger. Clearing isActivated before anything
 * else is what limits a bubble to one reaction per arming.
 */
#include "core/Bubble.h"

#include "engine/Animator.h"
#include "engine/Collider.h"
#include "minigames/Rinsing.h"
#include "minigames/SoapFace.h"
#include "minigames/Soaping.h"

namespace Glimmora {

namespace {

constexpr float kRinseDelay = 0.5f;

}  // namespace

void Bubble::Awake() {
    anim = GetComponent<Engine::Animator>();
    isActivated = false;
}

void Bubble::OnTriggerEnter(Engine::Collider* other) {
    if (!other || !isActivated) return;
    if (other->CompareTag("Hand")) {
        isActivated = false;
        if (animTrigger == "in") {
            if (auto* soaping = Soaping::instance.Get()) soaping->AddBubbles();
            PlayTrigger();
        } else {
            // The bubble is already disarmed during the wait, so further touches and CleanBubble
            // are ignored until it is armed again.
            StartCoroutine(RinseAfterDelay());
        }
    } else if (other->CompareTag("Spray")) {
        isActivated = false;
        // An "out" bubble touched by the spray plays its trigger without being counted.
        if (animTrigger == "in")
            if (auto* face = SoapFace::instance.Get()) face->AddBubbles();
        PlayTrigger();
    }
}

Engine::Routine Bubble::RinseAfterDelay() {
    co_await Engine::WaitSeconds(kRinseDelay);
    if (auto* rinsing = Rinsing::instance.Get()) rinsing->AddBubbles();
    PlayTrigger();
}

void Bubble::CleanBubble() {
    if (!isActivated) return;
    isActivated = false;
    animTrigger = "out";
    PlayTrigger();
}

void Bubble::PlayTrigger() {
    if (auto* animator = anim.Get()) animator->SetTrigger(animTrigger);
}

}  // namespace Glimmora
