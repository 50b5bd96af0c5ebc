#pragma once
// What a care building block gets for each step it builds: the objects the scene made for that step, in step
// order, so child i under the steps manager, the camera parent and the step UI all belong to step i.
#include <functional>
#include <string>

namespace Engine {
class GameObject;
}

namespace Glimmora::Scenes {

/// A step's objects: the step object under the steps manager, its virtual camera and its UI panel.
struct StepSlot {
    Engine::GameObject* step = nullptr;
    Engine::GameObject* camera = nullptr;
    Engine::GameObject* ui = nullptr;
};
/// Makes the next step's objects, named after the step.
using StepSlotMaker = std::function<StepSlot(const std::string& name)>;

}  // namespace Glimmora::Scenes
