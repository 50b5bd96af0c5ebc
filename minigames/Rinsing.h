#pragma once
// A washing step that counts the soap bubbles the player touches.
#include "core/Step.h"
#include "engine/Object.h"

namespace Glimmora {

class Rinsing : public Step {
public:
    /// The shared instance the bubbles report to.
    static inline Engine::Ref<Rinsing> instance;

    int currentBubbles = 0;  // bubbles counted so far

    void Awake() override;
    void OnDestroy() override;
    /// Counts one bubble.
    void AddBubbles();
};

}  // namespace Glimmora
