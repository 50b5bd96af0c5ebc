#pragma once
// Draws its materials after the opaque and ordinary transparent ones (render queue 3100), so see-through doll
// parts show over what lies behind them.
#include "engine/Component.h"
#include "engine/Material.h"
#include "engine/Object.h"

#include <vector>

namespace Glimmora {

class TransparencyMaterialsUse : public Engine::Component {
public:
    static constexpr int kRenderQueue = 3100;

    std::vector<Engine::Ref<Engine::Material>> transparencyMaterial;

    void Start() override {
        for (const auto& ref : transparencyMaterial)
            if (Engine::Material* material = ref.Get()) material->SetRenderQueue(kRenderQueue);
    }
};

}  // namespace Glimmora
