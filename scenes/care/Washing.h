#pragma once
// The washing stages as content: the dirty dress cut off with scissors ("CutDress"), the soap prepared
// ("SoapPrepare"), soaped onto the body by the hands ("SoapBody") and rinsed off under the shower ("RinseBody"),
// the face sprayed with soap ("SoapFace") and wiped clean ("WipeFace"). The bubble layouts sit on the doll's torso
// and face; the dirt is a layer (slot 1) on the doll's skin pieces that the step loader fills with the level's
// dirty or messy picture and the washing clears. Tools and props belong to their step's object, so each shows
// only while its step plays; every tool sits inside the bounds its finger-following mode allows.
#include "engine/Object.h"

#include <functional>
#include <string>
#include <vector>

namespace Engine {
class GameObject;
}

namespace Glimmora {
class StepLoader;
}

namespace Glimmora::Scenes {

struct DollContent;

/// The three objects of one step: the step itself (built inactive), its camera and its UI.
struct CareStepSlot {
    Engine::GameObject* step = nullptr;
    Engine::GameObject* camera = nullptr;
    Engine::GameObject* ui = nullptr;
};
/// Makes the next step's objects under the steps manager, its camera parent and its UI, in step order.
using CareStepMaker = std::function<CareStepSlot(const std::string& name)>;

class Washing {
public:
    using StepObjects = std::vector<Engine::Ref<Engine::GameObject>>;

    /// Builds the washing steps and their content and hands the loader its stages (messy face, dirty body,
    /// dirty dress), the dirty dress models, the paintable face, its repainting stroke and its change counter.
    /// Answers every step object made, for the loader's list of steps to turn off.
    static StepObjects Build(const CareStepMaker& makeStep, StepLoader& loader, const DollContent& doll);
};

}  // namespace Glimmora::Scenes
