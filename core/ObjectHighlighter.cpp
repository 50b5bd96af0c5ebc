/*
 * Maps a sine of the running time to 0 to 1 and writes it to one named float on the renderers'
 * materials. StartGlowing and StopGlowing switch the component itself on and off.
 */
#include "core/ObjectHighlighter.h"

#include "engine/GameObject.h"
#include "engine/Material.h"
#include "engine/Time.h"

#include <algorithm>
#include <cmath>

namespace Glimmora {

void ObjectHighlighter::Awake() {
    if (!autoGetRenderersComponentOnStart) return;
    // The collected renderers replace a list that was filled in beforehand.
    renderers.clear();
    for (auto* renderer : GetGameObject()->GetComponents<Engine::Renderer>()) renderers.emplace_back(renderer);
}

void ObjectHighlighter::LateUpdate() {
    float value = 0.0f;
    if (frequency > 0.0f)
        value = std::clamp((std::sin(Engine::Time::TimeSinceStart() * frequency) + 1.0f) * 0.5f, 0.0f, 1.0f);
    Write(value);
}

void ObjectHighlighter::StartGlowing() { SetEnabled(true); }

void ObjectHighlighter::StopGlowing() {
    // Without this write the materials would keep the pulse value of the last frame.
    Write(0.0f);
    SetEnabled(false);
}

// While the component is enabled, the next LateUpdate overwrites this 0.
void ObjectHighlighter::ResetLerp() { Write(0.0f); }

void ObjectHighlighter::Write(float value) {
    for (const auto& ref : renderers)
        if (auto* renderer = ref.Get())
            for (auto* material : renderer->Materials())
                if (material) material->SetFloat(referenceName, value);
}

}  // namespace Glimmora
