#include "minigames/Soaping.h"

namespace Glimmora {

void Soaping::Awake() { instance = this; }

void Soaping::OnDestroy() {
    if (instance.Get() == this) instance.Reset();
}

void Soaping::AddBubbles() { ++currentBubbles; }

}  // namespace Glimmora
