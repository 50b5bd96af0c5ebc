/*
 * Switches all listed objects on or off together, skipping entries whose handle gives null.
 */
#include "doll/DollAccessories.h"

#include "engine/GameObject.h"

namespace Glimmora {

void DollAccessories::ShowAll(bool shown) {
    for (const auto& entry : accessories)
        if (Engine::GameObject* accessory = entry.Get()) accessory->SetActive(shown);
}

}  // namespace Glimmora
