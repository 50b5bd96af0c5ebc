#pragma once
// The washing stages as content: the dirty dress cut off with scissors ("CutDress"), the soap prepared
// ("SoapPrepare"), soaped onto the body by the hands ("SoapBody") and rinsed off under the shower ("RinseBody"),
// the face sprayed with soap ("SoapFace") and wiped clean ("WipeFace"). The bubble layouts sit on the doll's torso
// and face; the dirt is a layer (slot 1) on the doll's skin pieces that the step loader fills with the level's
// dirty or messy picture and the washing clears. Tools and props belong to their step's object, so each shows
// only while its step plays; every tool sits inside the bounds its finger-following mode allows.
#include "engine/Object.h"
#include "scenes/care/StepSlot.h"

#include <vector>

namespace Engine {
class GameObject;
}

namespace Glimmora {
class StepLoader;
}

namespace Glimmora::Scenes {

struct DollContent;

class Washing {
public:
    using StepObjects = std::vector<Engine::Ref<Engine::GameObject>>;

    /// Builds the washing steps and their content and hands the loader its stages (messy face, dirty body,
    /// dirty dress), the dirty dress models, the paintable face, its repainting stroke and its change counter.
    /// `makeStep` makes each step's objects, the step object inactive until its step plays.
    /// Answers every step object made, for the loader's list of steps to turn off.
    static StepObjects Build(const StepSlotMaker& makeStep, StepLoader& loader, const DollContent& doll);
};

}  // namespace Glimmora::Scenes
