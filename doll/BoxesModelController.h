#pragma once
// The doll-box models of the idle world, for normal and fantasy looks. One instance: a later one removes its
// object.
#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Object.h"

#include <vector>

namespace Glimmora {

class BoxesModelController : public Engine::Component {
public:
    /// The live controller; null when none exists.
    static inline Engine::Ref<BoxesModelController> Instance;

    std::vector<Engine::Ref<Engine::GameObject>> boxModels;
    std::vector<Engine::Ref<Engine::GameObject>> fantasyBoxModels;

    void Awake() override;
    void OnDestroy() override;
};

}  // namespace Glimmora
