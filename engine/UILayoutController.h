#pragma once
// What the UI layout pass drives: layout groups (which size and place their children) and content size fitters
// (which size their own rectangle). An enabled controller on an active object registers with the LayoutSystem;
// the pass works axis by axis, horizontal first: every controller measures, children before parents, then every
// controller places, parents before children. So a parent reads its children's wishes, and a child lays out its
// own children inside the size its parent gave it. Scale is ignored throughout.
#include "engine/Component.h"

#include <vector>

namespace Engine {
class RectTransform;
}

namespace Engine::UI {

class LayoutController : public Component {
public:
    /// Horizontal and vertical, as the pass names them.
    static constexpr int kHorizontal = 0;
    static constexpr int kVertical = 1;

    void OnEnable() override;
    void OnDisable() override;

    /// The measuring stage along `axis` (deeper controllers first).
    virtual void MeasureAlong(int axis) { (void)axis; }
    /// The placing stage along `axis` (shallower controllers first).
    virtual void PlaceAlong(int axis) { (void)axis; }
    /// Among the controllers of one object, lower measures first: a fitter reads what its group measured.
    virtual int MeasureOrder() const { return 0; }
    /// Appends every setting the pass reads (spacing, padding, fit modes...), so the pass sees when one changed.
    virtual void AppendSettings(std::vector<float>& out) const { (void)out; }

    /// The rectangle it works on, or null when the object is not a UI element.
    RectTransform* GetRectTransform() const;
};

}  // namespace Engine::UI
