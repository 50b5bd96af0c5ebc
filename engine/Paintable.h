#pragma once
// The paintable component of a renderer: the paintable textures on its object register with it when they
// activate, and brushes whose ray hits the object's mesh collider paint, through it, those of its textures
// that are switched on and drawn over the hit triangle. While it is switched off nothing on it is painted;
// switching it on again rebinds its textures into their material slots.
#include "engine/Component.h"

#include <vector>

namespace Engine {

class PaintableTexture;
class Renderer;
struct PaintBrush;
struct PaintStamp;

class Paintable : public Component {
public:
    /// Adds `texture` (a paintable texture on this object) to those painted here.
    void Register(PaintableTexture* texture);
    /// Takes `texture` off: it is painted no more and its counters are no longer kept up (its picture stays
    /// shown) until it is registered again.
    void Unregister(PaintableTexture* texture);
    bool IsRegistered(const PaintableTexture* texture) const;
    /// The registered textures that still exist, in registration order.
    std::vector<PaintableTexture*> Textures() const;
    /// The renderer on this object, or null.
    Renderer* GetRenderer() const;

    /// Paints one stamp on every registered texture that is switched on and drawn over `subMesh`; answers how
    /// many were painted.
    int Paint(const PaintStamp& stamp, int subMesh, const PaintBrush& brush);

    void OnEnable() override;

private:
    std::vector<Ref<PaintableTexture>> textures;
};

}  // namespace Engine
