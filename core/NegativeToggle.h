#pragma once
// Shows the opposite of itself: while it is enabled its objects are hidden, when it is disabled they show.
#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Object.h"

#include <vector>

namespace Glimmora {

class NegativeToggle : public Engine::Component {
public:
    std::vector<Engine::Ref<Engine::GameObject>> negativeObjects;

    void OnEnable() override;
    void OnDisable() override;

private:
    void ShowAll(bool shown);
};

}  // namespace Glimmora
