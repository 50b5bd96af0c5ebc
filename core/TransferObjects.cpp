/*
 * Reparents listed objects on entering or leaving a step, each moment gated by its own flag.
 */
#include "core/TransferObjects.h"

namespace Glimmora {

void TransferData::Transfer() {
    // An empty target gives null, which detaches the objects instead.
    auto* parent = target.Get();
    for (const auto& ref : objects)
        if (auto* object = ref.Get()) object->SetParent(parent, true);
}

void TransferObjects::OnEnter() {
    if (!onEnter) return;
    for (auto& data : transferables) data.Transfer();
}

void TransferObjects::OnExit() {
    if (!onExit) return;
    for (auto& data : transferables) data.Transfer();
}

}  // namespace Glimmora
