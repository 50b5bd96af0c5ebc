#pragma once
// The limb care steps of "Main" as content: the head and single-bone repairs (one guide slider each, laid out over
// the bone it turns), the whole-limb repairs (their sliders come from the level's pose profile), and the limb
// swaps with their sockets, sensors and limb templates. It wires the doll's broken pose: the bones the pose bends
// and the repair steps the level's set-up prepares.
#include "engine/Object.h"

#include <functional>
#include <string>
#include <vector>

namespace Engine {
class GameObject;
}

namespace Glimmora {
class SetBodyPart;
class StepLoader;
}  // namespace Glimmora

namespace Glimmora::Scenes {

struct DollContent;

/// A step's objects under the steps manager (the step object and its UI panel; its camera comes with them).
struct StepObjectsMade {
    Engine::GameObject* step = nullptr;
    Engine::GameObject* ui = nullptr;
};
using MakeStepObjects = std::function<StepObjectsMade(const std::string& name)>;

class Limbs {
public:
    /// Builds the repair stages into `loader` (placed by the level's kinds) and the swap steps, which no level
    /// kind places (they stay skipped). Every step object goes to `optional`.
    static void Build(const MakeStepObjects& make, StepLoader& loader, SetBodyPart* setup, const DollContent& doll,
                      std::vector<Engine::GameObject*>& optional);
};

}  // namespace Glimmora::Scenes
