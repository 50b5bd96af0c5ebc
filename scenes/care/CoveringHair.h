#pragma once
// On a hair model that the care steps put on the doll instead of her wig (the combable and the dyeable hair):
// while the model is shown, the wig models shown at that moment are hidden, and they come back when it hides, so
// the two heads of hair never show through each other.
#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Object.h"

#include <vector>

namespace Glimmora::Scenes::Care {

class CoveringHair : public Engine::Component {
public:
    std::vector<Engine::Ref<Engine::GameObject>> wigs;  // the doll's wig models

    void OnEnable() override;
    void OnDisable() override;

private:
    std::vector<Engine::Ref<Engine::GameObject>> hidden;  // the wigs this model hid
};

}  // namespace Glimmora::Scenes::Care
