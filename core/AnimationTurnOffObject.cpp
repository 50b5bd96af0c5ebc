/*
 * Handles one named animation event and tells the sender whether the name was recognised; the
 * hiding comes last and happens even without a room manager or panel.
 */
#include "core/AnimationTurnOffObject.h"

#include "engine/GameObject.h"
#include "shop/RoomManager.h"
#include "shop/RoomUIStateController.h"

namespace Glimmora {

bool AnimationTurnOffObject::ReceiveMessage(std::string_view method, const Engine::MessageArgs&) {
    if (method != "TurnOffMyObject") return false;
    TurnOffMyObject();
    return true;
}

void AnimationTurnOffObject::TurnOffMyObject() {
    auto* rooms = RoomManager::instance.Get();
    if (rooms && !rooms->CheckRemainingItem()) {
        Engine::Transform* up = GetTransform();
        // Stops with null when the hierarchy has fewer levels than kPanelLevelsUp, and then the
        // confetti is skipped too.
        for (int i = 0; i < kPanelLevelsUp && up; ++i) up = up->Parent();
        if (auto* panel = up ? up->GetGameObject()->GetComponent<RoomUIStateController>() : nullptr) {
            controller = panel;
            panel->NoMoreItems();
            rooms->PlayConfetti();
        }
    }
    GetGameObject()->SetActive(false);
}

}  // namespace Glimmora
