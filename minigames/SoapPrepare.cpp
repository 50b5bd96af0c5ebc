#include "minigames/SoapPrepare.h"

#include "core/SetOrientation.h"
#include "engine/Animator.h"
#include "engine/Input.h"
#include "engine/Time.h"
#include "minigames/LiquidSoap.h"

namespace Glimmora {

namespace {

constexpr float kPressWait = 0.25f;

template <class T>
void Switch(const Engine::Ref<T>& component, bool on) {
    if (T* c = component.Get()) c->SetEnabled(on);
}

}  // namespace

void SoapPrepare::OnStepStart() {
    Step::OnStepStart();
    ending = false;
    // Prepared already (the step begun again): nothing would fill any more, so the press plays at once.
    if (progress >= 1.0f) {
        ending = true;
        StartCoroutine(EndSequence());
    }
}

void SoapPrepare::Update() {
    if (progress >= 1.0f) return;
    progress += Engine::Time::DeltaTime() * speed;
    if (progress >= 1.0f) {
        if (!ending) {
            ending = true;
            StartCoroutine(EndSequence());
        }
        return;
    }
    UpdateProgress(progress);
}

Engine::Routine SoapPrepare::SkippableWait(float seconds) {
    float waited = 0.0f;
    while (waited < seconds) {
        co_await Engine::NextFrame();
        if (Engine::Input::GetMouseButtonDown(0)) break;
        waited += Engine::Time::DeltaTime();
    }
}

Engine::Routine SoapPrepare::EndSequence() {
    // The stream's tail joins its bottom: the last of the soap has left the bottle.
    if (LiquidSoap* soap = liquidSoap.Get()) soap->tailTarget = soap->bottomTarget;
    Switch(handAnimator, true);
    Switch(setOrientationSoap, true);
    co_await SkippableWait(kPressWait);
    Switch(soapAnimator, true);
    co_await SkippableWait(kPressWait);
    Switch(handAnimator, false);
    UpdateProgress(1.0f);
}

}  // namespace Glimmora
