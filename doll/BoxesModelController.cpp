/*
 * Claims the static Instance on waking and gives it up on destruction.
 */
#include "doll/BoxesModelController.h"

namespace Glimmora {

void BoxesModelController::Awake() {
    if (BoxesModelController* live = Instance.Get(); live && live != this) {
        Engine::Destroy(GetGameObject());
        return;
    }
    Instance = this;
}

void BoxesModelController::OnDestroy() {
    // A rejected duplicate also ends here and must not clear the first one's claim.
    if (Instance.Get() == this) Instance.Reset();
}

}  // namespace Glimmora
