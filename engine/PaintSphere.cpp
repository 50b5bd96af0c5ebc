/*
 * Turns a ray hit into a PaintStamp on the hit triangle and passes it, with the current settings
 * as a PaintBrush, to the object's Paintable.
 */
#include "engine/PaintSphere.h"

#include "engine/GameObject.h"
#include "engine/MeshCollider.h"
#include "engine/PaintStamp.h"
#include "engine/Paintable.h"

namespace Engine {

PaintBrush PaintSphere::Brush() const {
    PaintBrush brush;
    brush.color = color;
    brush.radius = radius;
    brush.hardness = hardness;
    brush.opacity = opacity;
    brush.blendMode = blendMode;
    return brush;
}

int PaintSphere::HandleHit(const RaycastHit& hit) const {
    if (!IsActiveAndEnabled() || IsMarkedForDestroy()) return 0;
    const auto* collider = dynamic_cast<const MeshCollider*>(hit.GetCollider());
    if (!collider) return 0;
    Paintable* paintable = collider->GetComponent<Paintable>();
    MeshTriangle triangle;
    PaintStamp stamp;
    // The order matters: GetTriangle fills `triangle` before OnTriangle reads it. A triangle that
    // yields no usable stamp counts as nothing painted.
    if (!paintable || !collider->GetTriangle(hit.triangleIndex, triangle) ||
        !PaintStamp::OnTriangle(triangle, hit.textureCoord, radius, stamp))
        return 0;
    return paintable->Paint(stamp, triangle.subMesh, Brush());
}

}  // namespace Engine
