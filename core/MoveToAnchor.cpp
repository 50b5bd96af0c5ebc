/*
 * Copies the anchor's anchored position when enabled; without an anchor or an own RectTransform
 * the object stays put.
 */
#include "core/MoveToAnchor.h"

#include <glm/geometric.hpp>

namespace Glimmora {

void MoveToAnchor::OnEnable() {
    auto* own = dynamic_cast<Engine::RectTransform*>(GetTransform());
    const Engine::RectTransform* snap = anchor.Get();
    if (!own || !snap) return;
    const Engine::Vector2 gap = own->AnchoredPosition() - snap->AnchoredPosition();
    // Compares squared lengths: gaps below 0.00001 units are not written.
    if (glm::dot(gap, gap) >= 1e-10f) own->SetAnchoredPosition(snap->AnchoredPosition());
}

}  // namespace Glimmora
