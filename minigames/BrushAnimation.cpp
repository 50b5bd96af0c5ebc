/*
 * Turns pointer movement into animator triggers. A vertical brush asks the gauge which pose to
 * trigger; a sideways one remembers its last direction and fires a stroke only when that direction
 * changes.
 */
#include "minigames/BrushAnimation.h"

#include "core/WaitForFill.h"
#include "engine/Animator.h"
#include "engine/Input.h"

namespace Glimmora {

bool BrushAnimation::Filled() const {
    const Glimmora::WaitForFill* gauge = WaitForFill.Get();
    return gauge && gauge->filled;
}

void BrushAnimation::Update() {
    const Engine::Vector3 pointer = Engine::Input::MousePosition();
    // Starting from the press position makes the first delta zero, so the jump from the previous
    // release point doesn't count as a stroke.
    if (Engine::Input::GetMouseButtonDown(0)) lastMousePos = pointer;
    if (Engine::Input::GetMouseButton(0)) {
        delta = pointer - lastMousePos;
        lastMousePos = pointer;
    }
    Engine::Animator* anim = HairBrush.Get();
    if (!anim) return;
    if (!leftRight) {
        if (delta.y == 0.0f) return;
        if (delta.y > 0.0f)
            anim->SetTrigger(Filled() ? "Move_Down" : "Stay");
        else
            anim->SetTrigger(Filled() ? "Move_Up" : "Stay");
        return;
    }
    if (Engine::Input::GetMouseButtonUp(0)) {
        anim->SetTrigger("Stay");
        return;
    }
    if (delta.x > 0.0f && !moveLeft) {
        moveLeft = true;
        moveRight = false;
        // A pending opposite trigger is cleared first; left set, it could still fire after this
        // one.
        anim->ResetTrigger("Move_Right");
        anim->SetTrigger("Move_Left");
    } else if (delta.x < 0.0f && !moveRight) {
        moveRight = true;
        moveLeft = false;
        anim->ResetTrigger("Move_Left");
        anim->SetTrigger("Move_Right");
    }
}

}  // namespace Glimmora
