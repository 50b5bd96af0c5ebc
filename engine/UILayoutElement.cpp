/*
 * Tells a layout group what a child asks for and whether it takes part, and lists every living
 * element so their settings can be compared as one run of floats. SizesOf reads what the child's
 * own group last measured, so that group must measure before its parent asks.
 */
#include "engine/UILayoutElement.h"

#include "engine/GameObject.h"
#include "engine/RectTransform.h"
#include "engine/UILayoutGroup.h"

#include <algorithm>

namespace Engine::UI {

namespace {
/// Every layout element alive, prefabs included: few, and their settings are plain public fields.
std::vector<const LayoutElement*>& Alive() {
    // Built on first use, so an element constructed during static initialisation already finds the
    // list.
    static std::vector<const LayoutElement*> elements;
    return elements;
}
}  // namespace

LayoutElement::LayoutElement() { Alive().push_back(this); }

// Written out because a default copy would not register itself, and the copy's settings would be
// missing from AppendAllSettings.
LayoutElement::LayoutElement(const LayoutElement& other)
    : Component(other),
      ignoreLayout(other.ignoreLayout),
      minWidth(other.minWidth),
      minHeight(other.minHeight),
      preferredWidth(other.preferredWidth),
      preferredHeight(other.preferredHeight),
      flexibleWidth(other.flexibleWidth),
      flexibleHeight(other.flexibleHeight) {
    Alive().push_back(this);
}

// Each constructor adds the element, so removing it here leaves no dangling pointer in the list.
LayoutElement::~LayoutElement() { std::erase(Alive(), this); }

void LayoutElement::AppendAllSettings(std::vector<float>& out) {
    for (const LayoutElement* e : Alive())
        out.insert(out.end(), {static_cast<float>(e->ignoreLayout), e->minWidth, e->minHeight, e->preferredWidth,
                               e->preferredHeight, e->flexibleWidth, e->flexibleHeight});
}

LayoutElement::Sizes LayoutElement::SizesOf(const RectTransform& rect, int axis) {
    Sizes sizes;
    GameObject* object = rect.GetGameObject();
    if (auto* group = object->GetComponent<LayoutGroup>(); group && group->IsActiveAndEnabled())
        sizes = {group->MinSize(axis), group->PreferredSize(axis), group->FlexibleSize(axis)};
    // Set values replace the group's one by one. If the group measured 50 minimum and 120
    // preferred, a preferredWidth of 200 alone gives 50 and 200.
    if (auto* element = object->GetComponent<LayoutElement>(); element && element->IsActiveAndEnabled()) {
        const float min = axis == 0 ? element->minWidth : element->minHeight;
        const float preferred = axis == 0 ? element->preferredWidth : element->preferredHeight;
        const float flexible = axis == 0 ? element->flexibleWidth : element->flexibleHeight;
        if (min >= 0.0f) sizes.min = min;
        if (preferred >= 0.0f) sizes.preferred = preferred;
        if (flexible >= 0.0f) sizes.flexible = flexible;
    }
    // Done after the merge, since an element may raise only the minimum: 80 over a preferred 30
    // makes both 80.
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
