#pragma once
// The mesh-painting package's sphere brush: paints a round stamp of its colour (or its blend mode's texture) where
// a ray met a paintable mesh. The radius is in world units on the surface, turned into texels through the hit
// triangle's texture-to-world scale, so the stamp has the same size on any texture or mesh scale. The hit
// components on the same object (forward ray, between two points, pointer, stroke) call it; steps may too.
#include "engine/Component.h"
#include "engine/Math.h"
#include "engine/PaintBrush.h"

namespace Engine {

struct RaycastHit;

class PaintSphere : public Component {
public:
    Color color = Color::White();
    float radius = 0.05f;    // world units
    float hardness = 1.0f;   // share of the radius painted at full strength
    float opacity = 1.0f;    // strength at the centre
    PaintBlendMode blendMode;

    /// The settings as one stamp's brush.
    PaintBrush Brush() const;
    /// One stamp where `hit` met a mesh collider whose object has a `Paintable`; anything else is left
    /// alone. Answers how many paintable textures were painted (0 while this brush is switched off).
    int HandleHit(const RaycastHit& hit) const;
};

}  // namespace Engine
