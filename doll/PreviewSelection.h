#pragma once
// The preview panel of a Selections layout: a short while after a choice it shows the chosen option's icon,
// with a check mark when the choice is the right one. A new choice within the delay replaces the pending one.
#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Object.h"
#include "engine/Routine.h"

#include <cstdint>
#include <vector>

namespace Engine {
class Animator;
namespace UI {
class Image;
}
}  // namespace Engine

namespace Glimmora {

class PreviewSelection : public Engine::Component {
public:
    Engine::Ref<Engine::UI::Image> preview;
    std::vector<Engine::Ref<Engine::UI::Image>> icons;  // the option icons by position
    int32_t correctIndex = 2;                           // the right choice
    Engine::Ref<Engine::GameObject> checkIcon;
    Engine::Ref<Engine::Animator> animator;  // the panel's; fired with "trigger" on a choice while it is shown
    float delay = 0.4f;                      // seconds

    /// Bound to a choice event: shows the panel (or fires its trigger when already shown) and starts the
    /// delayed preview of `index`, cancelling one that is pending.
    void OnSelection(int32_t index);

private:
    Engine::Routine DelayedPreview(int32_t index);
};

}  // namespace Glimmora
