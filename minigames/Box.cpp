/*
 * Opens a box's lid with a two-part tween and closes it by letting the lid's tweener pull it back
 * to a marker. Messages drive the opening, ActivateTweener starts the closing, and Update watches
 * the distance until the lid has arrived. The animator is switched off before either movement
 * starts.
 */
#include "minigames/Box.h"

#include "core/Kestrova/Utility/Tweener.h"
#include "engine/Animator.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Renderer.h"
#include "engine/Sequence.h"
#include "engine/Tweens.h"

namespace Glimmora {

void Box::Awake() {
    anim = GetGameObject()->GetComponent<Engine::Animator>();
    if (Engine::GameObject* lid = cover.Get()) {
        closedPosition = lid->GetTransform()->Position();
        // The marker is moved onto the lid's starting position, so whatever place it had in the
        // scene is overwritten and the lid must be in its closed place when this runs.
        if (Engine::Transform* closedRef = closedPosRef.Get()) closedRef->SetPosition(closedPosition);
        tween = lid->GetComponent<Kestrova::Utility::Tweener>();
        lid->SetActive(true);
    }
}

void Box::OnEnable() {
    if (Engine::Animator* animator = anim.Get()) animator->SetEnabled(true);
}

bool Box::ReceiveMessage(std::string_view method, const Engine::MessageArgs&) {
    if (method == "MoveCover") {
        MoveCover();
        return true;
    }
    if (method == "FinishAnimation") {
        FinishAnimation();
        return true;
    }
    return false;
}

void Box::ActivateTweener() {
    if (Engine::Animator* animator = anim.Get()) animator->SetEnabled(false);
    Engine::GameObject* lid = cover.Get();
    if (!lid) return;
    lid->SetActive(true);
    if (Kestrova::Utility::Tweener* lidTween = tween.Get()) {
        lidTween->UpdateTarget(closedPosRef.Get());
        lidTween->SetEnabled(true);
    }
    tweening = true;
}

void Box::Update() {
    if (!tweening) return;
    Engine::GameObject* lid = cover.Get();
    Engine::Transform* closedRef = closedPosRef.Get();
    if (!lid || !closedRef) return;
    const Engine::Vector3 target = closedRef->Position();
    // Within 0.01 units the lid is snapped exactly onto the marker and its tweener stops; at a
    // distance of 0.02 the glide goes on for another frame.
    if (glm::distance(lid->GetTransform()->Position(), target) >= kClosedDistance) return;
    closed = true;
    tweening = false;
    lid->GetTransform()->SetPosition(target);
    if (Kestrova::Utility::Tweener* lidTween = tween.Get()) lidTween->SetEnabled(false);
}

void Box::FinishAnimation() {
    if (Engine::Animator* animator = anim.Get()) animator->SetEnabled(false);
}

void Box::MoveCover() {
    if (Engine::Animator* animator = anim.Get()) animator->SetEnabled(false);
    Engine::Log::Info("Move cover");
    Engine::GameObject* lid = cover.Get();
    if (!lid) return;
    Engine::Transform* lidTransform = lid->GetTransform();
    const Engine::Vector3 from = lidTransform->LocalPosition();
    Engine::Sequence sequence = Engine::Tweens::CreateSequence();
    // Both targets come from the position read before the tween starts: a lid at local x 0, z 1
    // goes to z 1.25 in 0.2 s, then to x -5 in 0.5 s.
    sequence.Append(Engine::Tweens::LocalMoveZ(lidTransform, from.z + 0.25f, 0.2f));
    sequence.Append(Engine::Tweens::LocalMoveX(lidTransform, from.x - 5.0f, 0.5f));
}

void Box::SetDynamicOcclusionRecursively(bool state) {
    if (activeRends.empty())
        for (Engine::Renderer* renderer : GetGameObject()->GetComponentsInChildren<Engine::Renderer>())
            activeRends.push_back(renderer);
    for (const auto& ref : activeRends)
        if (Engine::Renderer* renderer = ref.Get()) renderer->allowOcclusionWhenDynamic = state;
}

}  // namespace Glimmora
