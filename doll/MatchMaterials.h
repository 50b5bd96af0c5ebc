#pragma once
// Gives the renderer on its object fresh copies of another renderer's first two materials when enabled: on its
// first enabling only with `matchedOnceOnly`, else on every enabling. The copies are kept and freed with this
// component; a later match frees the copies the renderer no longer shows.
#include "engine/Component.h"
#include "engine/Material.h"
#include "engine/Object.h"
#include "engine/Renderer.h"
#include "engine/Routine.h"

#include <vector>

namespace Glimmora {

class MatchMaterials : public Engine::Component {
public:
    Engine::Ref<Engine::Renderer> ObjectToMatch;  // whose materials are copied
    bool matchedOnceOnly = true;
    bool hasMatched = false;

    MatchMaterials() = default;
    /// A copy (a doll copy) makes copies of its own; it never frees its original's.
    MatchMaterials(const MatchMaterials& other);

    void OnEnable() override;
    void OnDestroy() override;

private:
    Engine::Routine Match();
    static void Free(std::vector<Engine::Ref<Engine::Material>>& list);

    std::vector<Engine::Ref<Engine::Material>> copies;   // the copies shown, freed with this component
    std::vector<Engine::Ref<Engine::Material>> pending;  // made, shown at the end of the frame
};

}  // namespace Glimmora
