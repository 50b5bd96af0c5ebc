#include "doll/Eyeball.h"

#include "core/Utility.h"
#include "doll/DollAnim.h"
#include "engine/Animator.h"
#include "doll/EyeballReceiver.h"
#include "engine/GameObject.h"
#include "engine/Input.h"
#include "engine/Material.h"
#include "engine/ParticleSystem.h"
#include "engine/Renderer.h"
#include "engine/Runtime.h"
#include "minigames/MoveRaycaster.h"

namespace Glimmora {

namespace {

Engine::Renderer* RendererOf(Engine::GameObject* object) {
    if (!object) return nullptr;
    if (auto* own = object->GetComponent<Engine::Renderer>()) return own;
    return object->GetComponentInChildren<Engine::Renderer>(true);
}

void SetRendererShown(const Engine::Ref<Engine::Renderer>& renderer, bool shown) {
    if (Engine::Renderer* r = renderer.Get()) r->SetEnabled(shown);
}

}  // namespace

void Eyeball::Start() { eyeballRenderer = RendererOf(eyeballObj.Get()); }

void Eyeball::Update() {
    if (!Engine::Input::GetMouseButton(0)) return;
    auto* utility = Utility::instance.Get();
    if (utility && utility->CustomIsFingerOverUI()) return;
    // Only a drag the tool holds counts: once an eyeball is in, the tool is off until the next ResetEye, so the
    // finger resting on the socket does not fill the eye again every frame.
    const MoveRaycaster* tool = raycasterScript.Get();
    if (!tool || !tool->IsActiveAndEnabled() || !tool->isActivated) return;
    hitInfo = tool->HitInfo();
    Engine::GameObject* hitObject = hitInfo.GetGameObject();
    if (!hitObject) return;  // nothing under the eyeball yet
    if (!hitObject->CompareTag(kSocketTag)) {
        SetRendererShown(eyeballRenderer, true);
        return;
    }
    SetRendererShown(eyeballRenderer, false);
    if (auto* raycaster = raycasterScript.Get()) raycaster->SetEnabled(false);
    const std::string& name = hitObject->GetName();
    if (name == kRightSocket) {
        Fill(true);
    } else if (name == kLeftSocket) {
        Fill(false);
    }
}

void Eyeball::Fill(bool right) {
    Engine::GameObject* dollEye = (right ? dollRightEyeball : dollLeftEyeball).Get();
    const Engine::Renderer* dragged = eyeballRenderer.Get();
    if (Engine::Renderer* target = RendererOf(dollEye); target && dragged && dragged->SharedMaterial()) {
        target->SetMaterial(Engine::Runtime::Current().CreateOwned<Engine::Material>(*dragged->SharedMaterial()));
        dollEyeRenderer = target;
    }
    if (dollEye) dollEye->SetActive(true);
    (right ? rightEyeIn : leftEyeIn) = true;
    if (auto* receiver = dynamic_cast<EyeballReceiver*>(eyeBallOnlyScript.Get()))
        receiver->RegisterIndexForEyeBall(right);

    bool& burstPlayed = right ? rightEyeEmojiTriggered : leftEyeEmojiTriggered;
    if (burstPlayed) return;
    if (Engine::ParticleSystem* emojis = (right ? RightEyeEmojis : LeftEyeEmojis).Get()) {
        emojis->GetGameObject()->SetActive(true);
        emojis->Play();
    }
    if (DollAnim* anim = DollAnim::instance.Get()) anim->DoWiggleHair();
    burstPlayed = true;
}

void Eyeball::ResetEye() {
    SetRendererShown(eyeballRenderer, Enabled());
    if (auto* tool = raycasterScript.Get()) {
        tool->SetEnabled(Enabled());
        tool->SnapToOrigin();
        // The tool keeps its last hit until its ray meets something else; from its origin that would be the
        // socket just filled, and the new eyeball would drop in before it was moved.
        tool->hitInfo = Engine::RaycastHit{};
    }
    rightEyeEmojiTriggered = false;
    leftEyeEmojiTriggered = false;
}

}  // namespace Glimmora
