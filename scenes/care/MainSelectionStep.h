#pragma once
// The content of the main selection step: its next button.
namespace Engine {
class GameObject;
}

namespace Glimmora {
class StepMainSelection;
}

namespace Glimmora::Scenes {

/// Adds the step's next button to its UI (hidden until the step shows it).
void BuildMainSelectionStep(StepMainSelection& step, Engine::GameObject* stepUI);

}  // namespace Glimmora::Scenes
