/*
 * Measures where tabs stand in a scrolling strip, shifts the strip to bring one into view, and
 * arranges a level's tabs. Positions are compared in the scroll window's own space, so tabs and
 * limit markers may sit under different parents. No state is kept here; callers pass in the view,
 * the tab list and the shop.
 */
#include "doll/SelectionStrip.h"

#include "doll/CellParts.h"
#include "engine/GameObject.h"
#include "engine/RectTransform.h"
#include "engine/UIScrollRect.h"
#include "shop/ShopManager.h"

#include <algorithm>

namespace Glimmora {

Engine::Vector3 SelectionStrip::GetWidgetWorldPoint(const Engine::RectTransform& target) {
    const Engine::Rect rect = target.GetRect();
    const Engine::Vector2 pivot = target.Pivot();
    // With a pivot of (0, 0.5) and a width of 200 the centre lies 100 to the right of the local
    // position. The target's own scale and rotation do not enter the sum.
    const Engine::Vector3 centre = target.LocalPosition() +
        Engine::Vector3((0.5f - pivot.x) * rect.width, (0.5f - pivot.y) * rect.height, 0.0f);
    const Engine::Transform* parent = target.Parent();
    return parent ? parent->TransformPoint(centre) : centre;
}

Engine::Vector3 SelectionStrip::GetWorldPointInWidget(const Engine::RectTransform& target,
                                                      const Engine::Vector3& worldPoint) {
    return target.InverseTransformPoint(worldPoint);
}

void SelectionStrip::FocusOn(const View& view, const Engine::RectTransform& focusItem) {
    if (!view.scrollRect || !view.scrollTransform || !view.contentTransform || !view.minLeftPos || !view.minRightPos)
        return;
    auto x = [&](const Engine::RectTransform& rect) {
        return GetWorldPointInWidget(*view.scrollTransform, GetWidgetWorldPoint(rect)).x;
    };
    const float left = x(*view.minLeftPos);
    const float right = x(*view.minRightPos);
    const float item = x(focusItem);
    float limit = 0.0f;
    if (item >= right) {
        limit = right;
    } else if (item <= left) {
        limit = left;
    } else {
        return;
    }
    const float range = view.contentTransform->GetRect().width - view.scrollTransform->GetRect().width;
    if (range <= 0.0f) return;  // the whole strip is in view: nothing to scroll
    // Normalized positions run from 0 to 1 over the width that overhangs the window, hence the
    // division. With the right limit at 300, the item at 360, a content of 1400 and a window of
    // 1000, d is -60 / 400 = -0.15, so position 0.2 becomes 0.35.
    const float d = (limit - item) / range;
    const float position = view.scrollRect->HorizontalNormalizedPosition();
    view.scrollRect->SetHorizontalNormalizedPosition(std::clamp(position - d, 0.0f, 1.0f));
}

void SelectionStrip::PlaceTab(Engine::GameObject& tab, int position,
                              std::vector<Engine::Ref<Engine::GameObject>>& tabs) {
    tab.GetTransform()->SetSiblingIndex(position);
    tabs.push_back(&tab);
    tab.SetActive(true);
}

void SelectionStrip::RemoveHiddenTabs(Engine::GameObject* groupParent) {
    if (!groupParent) return;
    Engine::Transform* parent = groupParent->GetTransform();
    for (int i = 0; i < parent->ChildCount(); ++i) {
        Engine::GameObject* child = parent->GetChild(i)->GetGameObject();
        // The tab's own active flag decides, so tabs the level uses must be shown, as PlaceTab
        // does, before this runs.
        if (!child->ActiveSelf()) Engine::Destroy(child);
    }
}

Engine::GameObject* SelectionStrip::Badge(Engine::GameObject* tab) { return CellParts::Child(tab, 2); }

// The pointer leads into the shop itself, so a write through it changes the shop's mark.
bool* SelectionStrip::NewItemFlag(ShopManager& shop, DataEnums::CustomizeTypes kind) {
    switch (kind) {
        case DataEnums::CustomizeTypes::Hair: return &shop.newHair;
        case DataEnums::CustomizeTypes::Top: return &shop.newTop;
        case DataEnums::CustomizeTypes::Shoe: return &shop.newShoe;
        case DataEnums::CustomizeTypes::Jewelry: return &shop.newJewelry;
        default: return nullptr;
    }
}

}  // namespace Glimmora
