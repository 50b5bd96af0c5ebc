/*
 * Keeps one screen fader alive across scenes and drives its animator through triggers. Enabling
 * the object starts a countdown that ends by hiding the white cover and deactivating the object,
 * so the methods that show a fade activate the object first. The animation reports back by message
 * name, which is passed on as `finishedFadeIn`.
 */
#include "core/TurnOff.h"

#include "engine/Animator.h"
#include "engine/Transform.h"

namespace Glimmora {

namespace {

/// The fader lives under a holder object; that holder is what survives or goes.
Engine::GameObject* Holder(const TurnOff& fader) {
    // Without a parent the fader's own object stands in as the holder.
    auto* parent = fader.GetTransform()->Parent();
    return parent ? parent->GetGameObject() : fader.GetGameObject();
}

}  // namespace

void TurnOff::Awake() {
    if (auto* live = instance.Get(); live && live != this) {
        Engine::Destroy(Holder(*this));
        return;
    }
    instance = this;
    Engine::DontDestroyOnLoad(Holder(*this));
    anim = GetComponent<Engine::Animator>();
    TurnOnStartWhite();
}

void TurnOff::OnEnable() { RestartSelfDisable(); }

void TurnOff::OnDestroy() {
    // A destroyed duplicate must not clear the reference to the live fader.
    if (instance.Get() == this) instance.Reset();
}

bool TurnOff::ReceiveMessage(std::string_view method, const Engine::MessageArgs&) {
    if (method != "FinishedFadeIn") return false;
    FinishedFadeIn();
    return true;
}

void TurnOff::TransitionToEndFade() {
    GetGameObject()->SetActive(true);
    // Activation restarts the countdown only when the object was inactive, so a fade already
    // showing needs this call to get its full `waitTime`.
    RestartSelfDisable();
    if (auto* animator = anim.Get(); animator && !animator->GetBool("FadeOut")) animator->SetTrigger("FadeOut");
}

void TurnOff::FadeInOut() {
    GetGameObject()->SetActive(true);
    if (auto* animator = anim.Get(); animator && !animator->GetBool("FadeIn2")) animator->SetTrigger("FadeIn2");
}

void TurnOff::FinishedFadeIn() { finishedFadeIn.Invoke(); }

void TurnOff::TurnOffStartWhite() {
    if (auto* white = startWhite.Get()) white->SetActive(false);
}

void TurnOff::TurnOnStartWhite() {
    if (auto* white = startWhite.Get()) white->SetActive(true);
}

void TurnOff::RestartSelfDisable() {
    // Stopping the old countdown first keeps it from switching the object off early.
    StopCoroutine(routine);
    routine = StartCoroutine(SelfDisable());
}

Engine::Routine TurnOff::SelfDisable() {
    co_await Engine::WaitSeconds(waitTime);
    TurnOffStartWhite();
    GetGameObject()->SetActive(false);
}

}  // namespace Glimmora
