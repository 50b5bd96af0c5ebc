#pragma once
// Sizes its own rectangle to what its content asks for (the layout group or layout element on the same
// object), per axis: the minimum, the preferred size, or left alone. A scroll view's content grows with its
// cells this way; the rectangle grows away from its pivot.
#include "engine/UILayoutController.h"

namespace Engine::UI {

class ContentSizeFitter : public LayoutController {
public:
    enum class FitMode { Unconstrained, MinSize, PreferredSize };

    FitMode horizontalFit = FitMode::Unconstrained;
    FitMode verticalFit = FitMode::Unconstrained;

    void MeasureAlong(int axis) override;
    /// After the group on its object measured.
    int MeasureOrder() const override { return 1; }
    void AppendSettings(std::vector<float>& out) const override;
};

}  // namespace Engine::UI
