#include "engine/UILayoutElement.h"

#include "engine/GameObject.h"
#include "engine/RectTransform.h"
#include "engine/UILayoutGroup.h"

#include <algorithm>

namespace Engine::UI {

LayoutElement::Sizes LayoutElement::SizesOf(const RectTransform& rect, int axis) {
    Sizes sizes;
    GameObject* object = rect.GetGameObject();
    if (auto* group = object->GetComponent<LayoutGroup>(); group && group->IsActiveAndEnabled())
        sizes = {group->MinSize(axis), group->PreferredSize(axis), group->FlexibleSize(axis)};
    if (auto* element = object->GetComponent<LayoutElement>(); element && element->IsActiveAndEnabled()) {
        const float min = axis == 0 ? element->minWidth : element->minHeight;
        const float preferred = axis == 0 ? element->preferredWidth : element->preferredHeight;
        const float flexible = axis == 0 ? element->flexibleWidth : element->flexibleHeight;
        if (min >= 0.0f) sizes.min = min;
        if (preferred >= 0.0f) sizes.preferred = preferred;
        if (flexible >= 0.0f) sizes.flexible = flexible;
    }
    sizes.preferred = std::max(sizes.preferred, sizes.min);
    return sizes;
}

bool LayoutElement::TakesPart(const RectTransform& rect) {
    GameObject* object = rect.GetGameObject();
    if (!object->ActiveInHierarchy() || object->IsMarkedForDestroy()) return false;
    auto* element = object->GetComponent<LayoutElement>();
    return !(element && element->Enabled() && element->ignoreLayout);
}

}  // namespace Engine::UI
