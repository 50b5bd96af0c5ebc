#pragma once
// Takes the dirt off the doll's body: the scene binds its operation to the washing.
#include "engine/Component.h"
#include "engine/Math.h"
#include "engine/Object.h"

#include <string>
#include <vector>

namespace Engine {
class Renderer;
}

namespace Glimmora {

class Cleaning : public Engine::Component {
public:
    // Authored with the scene; the operation reads none of them.
    std::string referenceName = "textureOnTopLerp";
    Engine::Vector2 lerpValue{1.0f, 0.3f};
    std::vector<Engine::Ref<Engine::Renderer>> renderers;

    /// Every paintable body part starts from the clean texture again.
    void RemoveDirtyTextureOnMaterials();
};

}  // namespace Glimmora
