/*
 * Turns rays into brush stamps for the derived hit components. PaintRay carries a stroke from call
 * to call by remembering the last ray, its limit and its hit point, while PaintOnce neither reads
 * nor changes that stroke.
 */
#include "engine/PaintHit.h"

#include "engine/GameObject.h"
#include "engine/PaintSphere.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace Engine {

PaintHit::PaintHit(const PaintHit& other) : Component(other), layers(other.layers), spacing(other.spacing) {}

std::vector<const PaintSphere*> PaintHit::Brushes() const {
    std::vector<const PaintSphere*> brushes;
    for (const PaintSphere* brush : GetGameObject()->GetComponents<PaintSphere>())
        if (brush->IsActiveAndEnabled()) brushes.push_back(brush);
    return brushes;
}

bool PaintHit::Cast(const Ray& ray, float maxDistance, RaycastHit& hit) const {
    return Physics::Raycast(ray, hit, maxDistance, layers);
}

void PaintHit::Stamp(const RaycastHit& hit, const std::vector<const PaintSphere*>& brushes) {
    for (const PaintSphere* brush : brushes) brush->HandleHit(hit);
}

bool PaintHit::PaintOnce(const Ray& ray, float maxDistance) {
    const std::vector<const PaintSphere*> brushes = Brushes();
    RaycastHit hit;
    if (brushes.empty() || !Cast(ray, maxDistance, hit)) return false;
    Stamp(hit, brushes);
    return true;
}

bool PaintHit::PaintRay(const Ray& ray, float maxDistance, bool continueStroke) {
    const std::vector<const PaintSphere*> brushes = Brushes();
    RaycastHit hit;
    if (brushes.empty() || !Cast(ray, maxDistance, hit)) {
        EndStroke();
        return false;
    }
    // FillIn comes first: it needs the previous hit, which is overwritten below, and it lays the
    // stamps down in the order of the movement.
    if (continueStroke && stroke) FillIn(*stroke, ray, maxDistance, hit.point, brushes);
    Stamp(hit, brushes);
    stroke = Previous{ray, maxDistance, hit.point};
    return true;
}

void PaintHit::FillIn(const Previous& from, const Ray& ray, float maxDistance, const Vector3& point,
                      const std::vector<const PaintSphere*>& brushes) {
    float smallest = std::numeric_limits<float>::max();
    for (const PaintSphere* brush : brushes) smallest = std::min(smallest, brush->radius);
    const float step = spacing * smallest;
    const float gap = glm::length(point - from.point);
    // Written as negations so that NaN also ends here, as do zero spacing and a zero radius.
    if (!(step > 0.0f) || !(gap > step)) return;
    // With radius 0.05 and spacing 0.5 the step is 0.025; a gap of 0.09 gives ceil(3.6) = 4 parts,
    // so 3 stamps at t = 0.25, 0.5 and 0.75. The new hit itself is stamped by PaintRay.
    const int parts = std::min(kMaxFilled + 1, static_cast<int>(std::ceil(gap / step)));
    const bool unlimited = std::isinf(maxDistance) || std::isinf(from.maxDistance);
    for (int i = 1; i < parts; ++i) {
        const float t = static_cast<float>(i) / static_cast<float>(parts);
        const Ray between(glm::mix(from.ray.origin, ray.origin, t), glm::mix(from.ray.direction, ray.direction, t));
        const float limit = unlimited ? Physics::kInfinity : glm::mix(from.maxDistance, maxDistance, t);
        RaycastHit hit;
        // A ray in between that misses is skipped without ending the stroke.
        if (Cast(between, limit, hit)) Stamp(hit, brushes);
    }
}

}  // namespace Engine
