#pragma once
// A set of objects shown exactly while this component is enabled.
#include "engine/Component.h"
#include "engine/Object.h"

#include <vector>

namespace Engine {
class GameObject;
}

namespace Glimmora {

class DollAccessories : public Engine::Component {
public:
    std::vector<Engine::Ref<Engine::GameObject>> accessories;  // may be empty

    void OnEnable() override { ShowAll(true); }
    void OnDisable() override { ShowAll(false); }

private:
    void ShowAll(bool shown);
};

}  // namespace Glimmora
