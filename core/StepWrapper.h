#pragma once
// Binds a step to its camera object and its UI object, the children at the same position in the steps manager's
// three parallel hierarchies, so that the three move and die together.
#include "engine/Object.h"
#include "engine/Transform.h"

#include <string>

namespace Glimmora {

class Step;

class StepWrapper {
public:
    StepWrapper() = default;
    StepWrapper(Step* reference, Engine::Transform* camera, Engine::Transform* ui);

    std::string name;  // the step object's name
    Engine::Ref<Step> _reference;
    Engine::Ref<Engine::Transform> _camera;
    Engine::Ref<Engine::Transform> _ui;

    Step* reference() const;  // out of line: Step is only declared here
    Engine::Transform* camera() const { return _camera.Get(); }
    Engine::Transform* ui() const { return _ui.Get(); }

    /// Puts the step, its camera and its UI at position `i` among their siblings.
    void SetSiblingIndex(int i);
    /// Destroys the step's object, its camera object and its UI object.
    void Delete();
    /// Moves all three under `holder`, keeping their world placement.
    void Transfer(Engine::Transform* holder);
};

}  // namespace Glimmora
