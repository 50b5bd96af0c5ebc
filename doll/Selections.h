#pragma once
// One choice among several options laid out as buttons (alternative models, say): shows the chosen option and
// tells its listeners the option's position. OnStepExit makes the choice final by removing the other options.
#include "engine/Component.h"
#include "engine/Event.h"
#include "engine/GameObject.h"
#include "engine/Object.h"

#include <cstdint>
#include <vector>

namespace Glimmora {

class Selections : public Engine::Component {
public:
    /// Raised on every choice with the option's position.
    using OnSelect = Engine::Event<int32_t>;

    std::vector<Engine::Ref<Engine::GameObject>> options;  // by position
    Engine::Ref<Engine::GameObject> defaultOption;  // shown before any choice; may be empty
    bool toggleObjects = true;  // a choice hides the other options
    OnSelect onSelect;
    Engine::Event<int32_t> _onSelect;  // bound in the scene; raised after onSelect

    /// The chosen option; null until the first choice.
    Engine::GameObject* Selected() const { return selected.Get(); }
    void SetSelected(Engine::GameObject* option) { selected = option; }

    /// Chooses option `index`: shows it (and, with `toggleObjects`, only it), hides the default option, then
    /// raises onSelect and _onSelect. A position outside the options is refused with a warning.
    void Select(int32_t index);
    /// Bound to the end of a step: destroys every option but the chosen one (all of them without a choice), and
    /// the default option with the first of them.
    void OnStepExit();

private:
    Engine::Ref<Engine::GameObject> selected;
};

}  // namespace Glimmora
