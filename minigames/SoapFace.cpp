#include "minigames/SoapFace.h"

namespace Glimmora {

void SoapFace::Awake() { instance = this; }

void SoapFace::OnDestroy() {
    if (instance.Get() == this) instance.Reset();
}

void SoapFace::AddBubbles() { ++currentBubbles; }

}  // namespace Glimmora
