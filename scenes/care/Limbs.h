#pragma once
// The limb care steps of "Main" as content: the head and single-bone repairs (one guide slider each, laid out over
// the bone it turns) and the whole-limb repairs (their sliders come from the level's pose profile). The level's
// set-up prepares each repair from the level's pose before the doll takes it.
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
    static void Build(const MakeStepObjects& make, StepLoader& loader, const DollContent& doll,
                      std::vector<Engine::GameObject*>& optional);
    /// Hands the repair steps `Build` placed in `loader` to the level's set-up, which prepares each from the
    /// level's pose before the doll takes it.
    static void PrepareBrokenPose(SetBodyPart& setup, const StepLoader& loader);
};

}  // namespace Glimmora::Scenes
