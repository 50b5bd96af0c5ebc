/*
 * Remembers which wigs it switched off when enabled, so that disabling brings back just those and
 * leaves wigs that were already inactive as they were.
 */
#include "scenes/care/CoveringHair.h"

namespace Glimmora::Scenes::Care {

void CoveringHair::OnEnable() {
    hidden.clear();
    for (const auto& ref : wigs) {
        Engine::GameObject* wig = ref.Get();
        if (!wig || !wig->ActiveSelf()) continue;
        wig->SetActive(false);
        hidden.push_back(ref);
    }
}

void CoveringHair::OnDisable() {
    for (const auto& ref : hidden)
        if (Engine::GameObject* wig = ref.Get()) wig->SetActive(true);
    hidden.clear();
}

}  // namespace Glimmora::Scenes::Care
