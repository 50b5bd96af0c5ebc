#pragma once
// A scene light the software renderer honours while it is enabled on an active object. Directional lights
// shine along their object's forward axis; point lights from their position, fading to nothing at `range`.
#include "engine/Component.h"
#include "engine/Math.h"

#include <vector>

namespace Engine {

enum class LightType { Directional = 0, Point = 1 };

class Light : public Component {
public:
    LightType type = LightType::Directional;
    Color color = Color::White();
    float intensity = 1.0f;
    float range = 10.0f;  // point lights only
    /// Layers this light shines on.
    int cullingMask = ~0;

    /// Every enabled light on an active object.
    static const std::vector<Light*>& EnabledLights();

    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace Engine
