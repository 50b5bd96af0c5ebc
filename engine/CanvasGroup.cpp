/*
 * Answers what the canvas groups over an object add up to by walking its transform chain upwards
 * on each call. The three static queries share ForEachGroup and differ in how they fold the
 * groups: two AND a flag, one multiplies alphas. Nothing is cached, so a changed setting counts
 * from the next query on.
 */
#include "engine/CanvasGroup.h"

#include "engine/GameObject.h"
#include "engine/UISelectable.h"

#include <algorithm>
#include <cmath>

namespace Engine {

namespace {

/// Calls `visit` for each enabled group from `object` upwards, until a group that ignores its parents.
template <class F>
void ForEachGroup(const GameObject* object, F&& visit) {
    for (const Transform* t = object ? object->GetTransform() : nullptr; t; t = t->Parent()) {
        bool stop = false;
        for (CanvasGroup* group : t->GetGameObject()->GetComponents<CanvasGroup>()) {
            // Skipped before its settings are read, so a disabled group cannot shield its object
            // from the groups above either.
            if (!group->Enabled()) continue;
            visit(*group);
            stop = stop || group->IgnoreParentGroups();
        }
        // Checked only after all groups of this object were visited, so those beside an ignoring
        // group still count.
        if (stop) return;
    }
}

}  // namespace

// NaN needs its own test, because clamp's comparisons are all false for it and would let it
// through.
void CanvasGroup::SetAlpha(float value) { alpha = std::isnan(value) ? 0.0f : std::clamp(value, 0.0f, 1.0f); }

void CanvasGroup::SetInteractable(bool value) {
    if (interactable == value) return;
    interactable = value;
    if (GameObject* object = GetGameObject())
        for (UI::Selectable* selectable : object->GetComponentsInChildren<UI::Selectable>(true)) selectable->RefreshState();
}

bool CanvasGroup::AllowsRaycasts(const GameObject* object) {
    bool allowed = true;
    ForEachGroup(object, [&](const CanvasGroup& group) { allowed = allowed && group.blocksRaycasts; });
    return allowed;
}

bool CanvasGroup::AllowsInteraction(const GameObject* object) {
    bool allowed = true;
    ForEachGroup(object, [&](const CanvasGroup& group) { allowed = allowed && group.interactable; });
    return allowed;
}

float CanvasGroup::CombinedAlpha(const GameObject* object) {
    float product = 1.0f;
    // Alphas of 0.5 here and 0.5 on a parent give 0.25; a null object or no group gives 1.
    ForEachGroup(object, [&](const CanvasGroup& group) { product *= group.alpha; });
    return product;
}

}  // namespace Engine
