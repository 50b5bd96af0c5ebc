/*
 * Turns mouse presses into holding a Moveable. A press that hits one marks it as held, and a
 * button release, a miss or a hit on something else lets the previous piece go. `tapped` spans the
 * time from press to release, so one press casts one ray.
 */
#include "doll/DollRoomInput.h"

#include "core/Utility.h"
#include "engine/Camera.h"
#include "engine/GameObject.h"
#include "engine/Input.h"
#include "engine/Physics.h"
#include "minigames/Moveable.h"

namespace Glimmora {

void DollRoomInput::Release() {
    if (Moveable* held = moveable.Get()) held->SetStateOfObject(false);
    moveable.Reset();
}

void DollRoomInput::Update() {
    if (Engine::Input::GetMouseButtonDown(0) && !tapped) {
        Utility* utility = Utility::instance.Get();
        if (utility && utility->CustomIsFingerOverUI()) {
            dragObject = false;
            return;
        }
        tapped = true;
        touchPos = Engine::Input::MousePosition();
        const Engine::Camera* camera = Engine::Camera::Main();
        if (camera) ray = camera->ScreenPointToRay(touchPos);
        if (camera && Engine::Physics::Raycast(ray, hit)) {
            // The old piece is let go before the new one is stored, because Release acts on
            // whatever `moveable` refers to at that moment.
            Release();
            Engine::GameObject* touched = hit.GetGameObject();
            Moveable* piece = touched ? touched->GetComponent<Moveable>() : nullptr;
            if (piece) {
                moveable = piece;
                piece->SetStateOfObject(true);
            }
            dragObject = piece != nullptr;
        } else {
            Release();
            dragObject = false;
        }
    }
    if (Engine::Input::GetMouseButtonUp(0)) {
        Release();
        dragObject = false;
        tapped = false;
    }
}

}  // namespace Glimmora
