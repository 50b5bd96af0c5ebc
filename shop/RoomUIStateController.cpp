/*
 * Switches the panel to its finished look, skipping references whose objects no longer exist.
 */
#include "shop/RoomUIStateController.h"

namespace Glimmora {

void RoomUIStateController::NoMoreItems() {
    for (const auto& ref : toggles)
        if (auto* toggle = ref.Get()) toggle->SetActive(false);
    for (const auto& ref : finishedObjects)
        if (auto* shown = ref.Get()) shown->SetActive(true);
}

}  // namespace Glimmora
