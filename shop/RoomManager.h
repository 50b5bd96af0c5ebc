#pragma once
// The doll-house room on show: whether it still has items to unlock, and its confetti.
#include "engine/Component.h"
#include "engine/Object.h"
#include "engine/ParticleSystem.h"

#include <vector>

namespace Glimmora {

class RoomManager : public Engine::Component {
public:
    /// The live room manager.
    static inline Engine::Ref<RoomManager> instance;

    int remainingItems = 0;  // items of the current room still to unlock
    std::vector<Engine::Ref<Engine::ParticleSystem>> confettis;

    void Awake() override;
    void OnDestroy() override;
    /// The current room still has items to unlock.
    bool CheckRemainingItem() const;
    /// Plays every confetti effect of the room.
    void PlayConfetti();
};

}  // namespace Glimmora
