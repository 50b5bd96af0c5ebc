#pragma once
// The room unlock panel's closing animation event: when the room has nothing left to unlock, the panel shows
// its finished state and the room's confetti plays; the animated object hides itself either way.
#include "engine/Component.h"
#include "engine/Object.h"

namespace Glimmora {

class RoomUIStateController;

class AnimationTurnOffObject : public Engine::Component {
public:
    /// How far above this object the room's panel sits.
    static constexpr int kPanelLevelsUp = 5;

    Engine::Ref<RoomUIStateController> controller;

    /// "TurnOffMyObject".
    bool ReceiveMessage(std::string_view method, const Engine::MessageArgs& args) override;
    void TurnOffMyObject();
};

}  // namespace Glimmora
