#pragma once
// The geometry the two category bars share: the centre of a widget in world space, a world point in a widget's
// space, and scrolling a horizontal strip so that a tab stands inside the strip's limits.
#include "core/DataEnums.h"
#include "engine/GameObject.h"
#include "engine/Math.h"
#include "engine/Object.h"
#include "engine/RectTransform.h"
#include "engine/UIScrollRect.h"

#include <vector>

namespace Glimmora {

class ShopManager;

struct SelectionStrip {
    /// The world position of the centre of `target`'s rectangle.
    static Engine::Vector3 GetWidgetWorldPoint(const Engine::RectTransform& target);
    /// `worldPoint` in `target`'s local space.
    static Engine::Vector3 GetWorldPointInWidget(const Engine::RectTransform& target,
                                                 const Engine::Vector3& worldPoint);

    /// What the bar needs to keep a tab in view.
    struct View {
        Engine::UI::ScrollRect* scrollRect = nullptr;
        Engine::RectTransform* scrollTransform = nullptr;   // the visible window
        Engine::RectTransform* contentTransform = nullptr;  // the strip that scrolls
        Engine::RectTransform* minLeftPos = nullptr;        // a focused tab's centre stays right of this
        Engine::RectTransform* minRightPos = nullptr;       // and left of this
    };
    /// Scrolls the strip so that `focusItem`'s centre lands on the limit it passed. A tab inside the limits, or a
    /// strip that fits its window, does not scroll; the position stays within the scroll range and only the
    /// strip's horizontal position changes.
    static void FocusOn(const View& view, const Engine::RectTransform& focusItem);
    /// The same for a bar with the usual fields (`_scrollRect`, `_scrollTransform`, `_contentTransform`,
    /// `minLeftPos`, `minRightPos`); nothing for an object that is not a UI element.
    template <class Bar>
    static void FocusOn(const Bar& bar, Engine::GameObject* focusItem);

    // Placing the tabs of a level.
    /// Puts `tab` at sibling position `position`, appends it to `tabs` and shows it.
    static void PlaceTab(Engine::GameObject& tab, int position, std::vector<Engine::Ref<Engine::GameObject>>& tabs);
    /// Destroys every hidden child of `groupParent`: the tabs of categories the level does not use.
    static void RemoveHiddenTabs(Engine::GameObject* groupParent);
    /// A tab's new-item badge (child 2), or null.
    static Engine::GameObject* Badge(Engine::GameObject* tab);
    /// The shop's new-item mark of a category (hair, top, shoe, jewellery), or null.
    static bool* NewItemFlag(ShopManager& shop, DataEnums::CustomizeTypes kind);
};

template <class Bar>
void SelectionStrip::FocusOn(const Bar& bar, Engine::GameObject* focusItem) {
    auto* item = focusItem ? dynamic_cast<Engine::RectTransform*>(focusItem->GetTransform()) : nullptr;
    if (!item) return;
    FocusOn(View{bar._scrollRect.Get(), bar._scrollTransform.Get(), bar._contentTransform.Get(), bar.minLeftPos.Get(),
                 bar.minRightPos.Get()},
            *item);
}

}  // namespace Glimmora
