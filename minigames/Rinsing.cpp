#include "minigames/Rinsing.h"

namespace Glimmora {

void Rinsing::Awake() { instance = this; }

void Rinsing::OnDestroy() {
    if (instance.Get() == this) instance.Reset();
}

void Rinsing::AddBubbles() { ++currentBubbles; }

}  // namespace Glimmora
