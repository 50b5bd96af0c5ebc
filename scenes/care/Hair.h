#pragma once
// The hair-care stages of "Main" as content: hair cutting ("CutHair"), combing ("CombHair") and dyeing ("HairDye"
// and its colouring steps), each with its tools, props and the hair models the step loader chooses from by the
// level's indices. Each builder makes its steps (inactive, each with its camera and UI in the steps manager's
// parallel hierarchies), gives the loader its models and answers the stage's step objects in playing order.
#include "engine/Object.h"

#include <vector>
#include "scenes/care/StepSlot.h"

namespace Engine {
class GameObject;
}

namespace Glimmora {
class StepLoader;
}

namespace Glimmora::Scenes {

struct DollContent;

namespace Care {

using StepObjects = std::vector<Engine::Ref<Engine::GameObject>>;

/// The cutting step, its clipper and the messy hair models (strands tagged "HairStrand").
StepObjects BuildCutHair(const StepSlotMaker& make, StepLoader& loader, const DollContent& doll);
/// The combing step, its straightener and the combable hair models with their parts.
StepObjects BuildCombHair(const StepSlotMaker& make, StepLoader& loader, const DollContent& doll);
/// The dye stage: the style step "HairDye", then its colouring steps, and the hair-dye models.
StepObjects BuildHairDye(const StepSlotMaker& make, StepLoader& loader, const DollContent& doll);

}  // namespace Care
}  // namespace Glimmora::Scenes
