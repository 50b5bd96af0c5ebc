#pragma once
// The photo backdrop: takes the level's background material and floor colour when shown.
#include "engine/Component.h"
#include "engine/MaterialAsset.h"
#include "engine/Object.h"
#include "engine/Renderer.h"

namespace Glimmora {

class GreenScreen : public Engine::Component {
public:
    Engine::Ref<Engine::Renderer> backdropRend;
    Engine::Ref<Engine::MaterialAsset> backdropFloorMat;

    void OnEnable() override;
};

}  // namespace Glimmora
