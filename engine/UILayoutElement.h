#pragma once
// What a UI element asks of the layout group that places it: a minimum, a preferred and a flexible size per axis
// (a value below 0 is not set), or to be left out of the layout altogether. Without one, an element with a
// layout group of its own asks for what that group measured; any other element asks for nothing (minimum and
// preferred 0), which only matters to a group that controls its children's sizes.
#include "engine/Component.h"

#include <vector>

namespace Engine {
class RectTransform;
}

namespace Engine::UI {

class LayoutElement : public Component {
public:
    LayoutElement();
    LayoutElement(const LayoutElement& other);
    ~LayoutElement() override;

    bool ignoreLayout = false;  // groups neither place it nor count it
    float minWidth = -1.0f;
    float minHeight = -1.0f;
    float preferredWidth = -1.0f;
    float preferredHeight = -1.0f;
    float flexibleWidth = -1.0f;  // share of the space left over after the preferred sizes
    float flexibleHeight = -1.0f;

    struct Sizes {
        float min = 0.0f;
        float preferred = 0.0f;  // never below min
        float flexible = 0.0f;
    };
    /// What `rect` asks for along `axis` (0 horizontal, 1 vertical).
    static Sizes SizesOf(const RectTransform& rect, int axis);
    /// Whether a group lays `rect` out: an active object not being destroyed, not marked ignoreLayout.
    static bool TakesPart(const RectTransform& rect);
    /// Appends the settings of every layout element alive, so the layout pass sees when one changed.
    static void AppendAllSettings(std::vector<float>& out);
};

}  // namespace Engine::UI
