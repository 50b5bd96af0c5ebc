/*
 * Compares the pointer with its position on the previous frame to switch the painter and the hair
 * remover together, and switches both off on release.
 */
#include "minigames/TestCombRaycaster.h"

#include "core/Utility.h"
#include "engine/BoxCollider.h"
#include "engine/Input.h"
#include "engine/PaintHitBetween.h"
#include "minigames/MoveRaycaster.h"

namespace Glimmora {

void TestCombRaycaster::SetWorking(bool state) const {
    if (auto* painter = paintHitBetween.Get()) painter->SetEnabled(state);
    if (auto* remover = hairRemover.Get()) remover->SetEnabled(state);
}

void TestCombRaycaster::Update() {
    const Engine::Vector3 pointer = Engine::Input::MousePosition();
    auto* utility = Utility::instance.Get();
    if (Engine::Input::GetMouseButtonDown(0) && !(utility && utility->CustomIsFingerOverUI())) lastMousePos = pointer;
    const MoveRaycaster* tool = reference.Get();
    if (Engine::Input::GetMouseButton(0) && tool && tool->Activated()) {
        delta = pointer - lastMousePos;
        // A still finger gives a delta of 0 and keeps the comb working; only a positive y, meaning
        // upward movement, switches it off.
        SetWorking(delta.y <= 0.0f);
        lastMousePos = pointer;
    }
    if (Engine::Input::GetMouseButtonUp(0)) SetWorking(false);
}

}  // namespace Glimmora
