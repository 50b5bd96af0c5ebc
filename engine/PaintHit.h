#pragma once
// The base of the mesh-painting package's hit components: each casts rays in its own way and paints, with every
// switched-on sphere brush on its object, where a ray first meets a collider. A continued stroke fills in
// stamps between the previous hit and the new one, so a fast movement leaves no gaps.
#include "engine/Component.h"
#include "engine/Math.h"
#include "engine/Physics.h"
#include "engine/Ray.h"

#include <optional>
#include <vector>

namespace Engine {

class PaintSphere;

class PaintHit : public Component {
public:
    PaintHit() = default;
    /// A copy starts its own stroke.
    PaintHit(const PaintHit& other);

    int layers = Physics::kDefaultRaycastLayers;  // what the rays may hit
    /// Filled-in stamps lie at most this share of the smallest brush radius apart; 0 fills nothing in.
    float spacing = 0.5f;

    void OnDisable() override { EndStroke(); }

protected:
    /// Paints where `ray` first hits within `maxDistance`; with `continueStroke` the way from the stroke's
    /// previous hit is filled in. A miss ends the stroke. True on a hit.
    bool PaintRay(const Ray& ray, float maxDistance, bool continueStroke);
    /// Paints where `ray` first hits, outside any stroke.
    bool PaintOnce(const Ray& ray, float maxDistance);
    void EndStroke() { stroke.reset(); }

private:
    struct Previous {
        Ray ray;
        float maxDistance = 0.0f;
        Vector3 point{0.0f};
    };
    static constexpr int kMaxFilled = 64;  // stamps filled in between two hits at most

    std::vector<const PaintSphere*> Brushes() const;
    bool Cast(const Ray& ray, float maxDistance, RaycastHit& hit) const;
    static void Stamp(const RaycastHit& hit, const std::vector<const PaintSphere*>& brushes);
    /// Stamps between the stroke's previous hit and `point`, where `ray` hit, on rays in between.
    void FillIn(const Previous& from, const Ray& ray, float maxDistance, const Vector3& point,
                const std::vector<const PaintSphere*>& brushes);

    std::optional<Previous> stroke;
};

}  // namespace Engine
