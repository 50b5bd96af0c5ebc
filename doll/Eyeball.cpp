#include "doll/Eyeball.h"

#include "core/Utility.h"
#include "doll/DollAnim.h"
#include "engine/Animator.h"
#include "engine/Material.h"
#include "engine/ParticleSystem.h"
#include "engine/Texture2D.h"
#include "engine/UIImage.h"
#include "engine/UIButton.h"
#include "engine/PaintChangeCounter.h"
#include "engine/PaintableTexture.h"
#include "engine/Camera.h"
#include "engine/GameObject.h"
#include "engine/Input.h"
#include "engine/Material.h"
#include "engine/ParticleSystem.h"
#include "engine/Physics.h"
#include "engine/Renderer.h"
#include "engine/Runtime.h"
#include "minigames/EyeBallOnly.h"

namespace Glimmora {

void Eyeball::FindRenderer() {
    if (Engine::GameObject* dragged = eyeballObj.Get())
        eyeballRenderer = dragged->GetComponentInChildren<Engine::Renderer>(true);
}

void Eyeball::Start() { FindRenderer(); }

void Eyeball::ResetEye() {
    if (!eyeballRenderer) FindRenderer();
    if (Engine::Renderer* renderer = eyeballRenderer.Get()) renderer->SetEnabled(Enabled());
    rightEyeEmojiTriggered = false;
    leftEyeEmojiTriggered = false;
}

void Eyeball::Update() {
    if (!Engine::Input::GetMouseButton(0)) return;
    if (Utility* utility = Utility::instance.Get(); utility && utility->CustomIsFingerOverUI()) return;
    Engine::Camera* camera = Engine::Camera::Main();
    if (!camera) return;
    Engine::RaycastHit hit;
    if (!Engine::Physics::Raycast(camera->ScreenPointToRay(Engine::Vector2(Engine::Input::MousePosition())), hit))
        return;
    hitInfo = hit;
    Engine::Renderer* dragged = eyeballRenderer.Get();
    Engine::GameObject* over = hit.GetGameObject();
    if (!over || !over->CompareTag("EyeballSocket")) {
        if (dragged) dragged->SetEnabled(true);
        return;
    }
    if (dragged) dragged->SetEnabled(false);
    const bool right = over->GetName() == "EyeSocketHitBox (Right)";
    if (!right && over->GetName() != "EyeSocketHitBox (Left)") return;
    Engine::GameObject* eye = (right ? dollRightEyeball : dollLeftEyeball).Get();
    if (eye) {
        if (auto* renderer = eye->GetComponentInChildren<Engine::Renderer>(true)) {
            // A held finger stays over the socket for many frames: the eye takes a copy only when it shows
            // another eyeball than the one in hand.
            Engine::Material* held = dragged ? dragged->SharedMaterial() : nullptr;
            Engine::Material* shown = renderer->SharedMaterial();
            if (held && (!shown || shown->GetMainTexture() != held->GetMainTexture() ||
                         !(right ? rightEyeIn : leftEyeIn))) {
                auto* copy = Engine::Runtime::Current().CreateOwned<Engine::Material>(*held);
                renderer->SetSharedMaterial(copy);
            }
            dollEyeRenderer = renderer;
        }
        eye->SetActive(true);
    }
    (right ? rightEyeIn : leftEyeIn) = true;
    if (EyeBallOnly* step = eyeBallOnlyScript.Get()) step->RegisterIndexForEyeBall(right);
    bool& triggered = right ? rightEyeEmojiTriggered : leftEyeEmojiTriggered;
    if (triggered) return;
    triggered = true;
    if (Engine::ParticleSystem* emojis = (right ? RightEyeEmojis : LeftEyeEmojis).Get()) {
        emojis->GetGameObject()->SetActive(true);
        emojis->Play();
    }
    if (DollAnim* anim = DollAnim::instance.Get()) anim->DoWiggleHair();
}

}  // namespace Glimmora
