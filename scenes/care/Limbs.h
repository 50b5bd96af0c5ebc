#pragma once
// The limb care steps of "Main" as content: the head and single-bone repairs (one guide slider each, laid out over
// the bone it turns) and the whole-limb repairs (their sliders come from the level's pose profile). The level's
// set-up prepares each repair from the level's pose before the doll takes it. The limb swaps come with their
// sockets on the doll (tagged "Hold" while a swap exists; each variant child stands for the doll's pieces of that
// variant), their contact sensors, and the loose-limb and new-limb templates, made once per run; no level kind
// places a swap yet, so the swaps stay skipped.
#include "engine/Object.h"
#include "scenes/care/StepSlot.h"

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

class Limbs {
public:
    /// Builds the repair stages into `loader` (placed by the level's kinds) and the swap steps. Every step object
    /// goes to `optional`.
    static void Build(const StepSlotMaker& make, StepLoader& loader, const DollContent& doll,
                      std::vector<Engine::GameObject*>& optional);
    /// Hands the repair steps `Build` placed in `loader` to the level's set-up, which prepares each from the
    /// level's pose before the doll takes it.
    static void PrepareBrokenPose(SetBodyPart& setup, const StepLoader& loader);
};

}  // namespace Glimmora::Scenes
