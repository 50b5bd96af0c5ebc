/*
 * Deactivates the listed objects on enabling and activates them on disabling, whatever their state
 * was before; empty entries are skipped.
 */
#include "core/NegativeToggle.h"

namespace Glimmora {

void NegativeToggle::OnEnable() { ShowAll(false); }

void NegativeToggle::OnDisable() { ShowAll(true); }

void NegativeToggle::ShowAll(bool shown) {
    for (const Engine::Ref<Engine::GameObject>& entry : negativeObjects)
        if (Engine::GameObject* object = entry.Get()) object->SetActive(shown);
}

}  // namespace Glimmora
