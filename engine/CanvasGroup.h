#pragma once
// Settings for every widget below an object: an alpha, whether its selectables can be used, and whether its
// graphics take pointer hits at all. A group that ignores parent groups shields its widgets from groups above.
#include "engine/Component.h"

namespace Engine {

class GameObject;

class CanvasGroup : public Component {
public:
    float Alpha() const { return alpha; }
    /// Clamped to 0..1.
    void SetAlpha(float value);
    bool Interactable() const { return interactable; }
    void SetInteractable(bool value);
    /// False lets pointer hits pass through to what lies below.
    bool BlocksRaycasts() const { return blocksRaycasts; }
    void SetBlocksRaycasts(bool value) { blocksRaycasts = value; }
    bool IgnoreParentGroups() const { return ignoreParentGroups; }
    void SetIgnoreParentGroups(bool value) { ignoreParentGroups = value; }

    /// No enabled group on `object` or above it turns raycasts off.
    static bool AllowsRaycasts(const GameObject* object);
    /// No enabled group on `object` or above it turns interaction off.
    static bool AllowsInteraction(const GameObject* object);
    /// The product of the alphas of the enabled groups on `object` and above it.
    static float CombinedAlpha(const GameObject* object);

private:
    float alpha = 1.0f;
    bool interactable = true;
    bool blocksRaycasts = true;
    bool ignoreParentGroups = false;
};

}  // namespace Engine
