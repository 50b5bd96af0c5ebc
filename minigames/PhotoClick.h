#pragma once
// Hides an object at the next press anywhere (a hint over the photo that the first touch dismisses).
#include "engine/Component.h"
#include "engine/Object.h"

namespace Engine {
class GameObject;
}

namespace Glimmora {

class PhotoClick : public Engine::Component {
public:
    Engine::Ref<Engine::GameObject> parent;

    void Update() override;
};

}  // namespace Glimmora
