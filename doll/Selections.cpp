/*
 * Keeps one chosen option, updates what is visible and only then tells the listeners, so they find
 * the new choice already on screen.
 */
#include "doll/Selections.h"

#include "core/Shown.h"
#include "engine/Log.h"

#include <fmt/format.h>

namespace Glimmora {

void Selections::Select(int32_t index) {
    if (index < 0 || index >= static_cast<int32_t>(options.size())) {
        // A button laid out past the options must not read past them.
        Engine::Log::Warning(fmt::format("Selections on {}: no option {}", GetName(), index));
        return;
    }
    selected = options[static_cast<size_t>(index)];
    // Without toggleObjects, earlier choices stay visible: choosing 0 and then 2 leaves both
    // shown.
    for (const Engine::Ref<Engine::GameObject>& option : options) {
        if (toggleObjects) {
            Show(option, option == selected);
        } else if (option == selected) {
            Show(option, true);
        }
    }
    Show(defaultOption, false);
    onSelect.Invoke(index);
    _onSelect.Invoke(index);
}

void Selections::OnStepExit() {
    bool first = true;
    for (const Engine::Ref<Engine::GameObject>& option : options) {
        if (option == selected) continue;
        if (Engine::GameObject* rest = option.Get()) Engine::Destroy(rest);
        // The default goes once, with the first option that was not chosen. If the chosen option
        // is the only one, the default is kept.
        if (first) {
            if (Engine::GameObject* fallback = defaultOption.Get()) Engine::Destroy(fallback);
            first = false;
        }
    }
}

}  // namespace Glimmora
