#pragma once
// The hair combing step: the level's combable hair model is chosen by the step loader.
#include "core/Step.h"
#include "engine/GameObject.h"

#include <vector>

namespace Glimmora {

class CombHair : public Step {
public:
    std::vector<Engine::Ref<Engine::GameObject>> hairCombModelList;  // one per comb model index of the level
    Engine::Ref<Engine::GameObject> hairModelInUse;                  // the model chosen for the level
    int indexOfModelToUse = 0;
};

}  // namespace Glimmora
