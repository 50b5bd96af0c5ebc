/*
 * Keeps the stage doll's pieces by item and alternative and switches which of them are shown.
 * Access by number passes through ValidItem and ValidPart, which assert in debug builds and
 * otherwise make the caller return empty-handed. Nothing stores the current choice: GetActiveParts
 * reads it back from the objects' own active flags, and ShowsWrongPart builds on that.
 */
#include "doll/DollNew.h"

#include <algorithm>
#include <cassert>

namespace Glimmora {

bool DollNew::Item::Contains(const Engine::GameObject* object) const {
    // A null object must not match an entry whose own object is gone, as both would compare equal.
    if (!object) return false;
    return std::any_of(objects.begin(), objects.end(), [&](const auto& entry) { return entry.Get() == object; });
}

DollNew::DollNew() {
    // Items are created in the order of kItemNames, which is what makes constants such as kCloth =
    // 1 valid positions.
    items.reserve(kItemNames.size());
    for (const char* itemName : kItemNames) items.push_back(Item{itemName, {}});
}

bool DollNew::ValidItem(int item) const {
    const bool valid = item >= 0 && item < static_cast<int>(items.size());
    assert(valid && "doll item out of range");
    return valid;
}

bool DollNew::ValidPart(int item, int index) const {
    if (!ValidItem(item)) return false;
    const bool valid = index >= 0 && index < static_cast<int>(items[static_cast<size_t>(item)].objects.size());
    assert(valid && "doll alternative out of range");
    return valid;
}

const std::vector<Engine::Ref<Engine::GameObject>>& DollNew::GetObjects(int item) const {
    // The function returns a reference, so the empty result needs an object that outlives the
    // call.
    static const std::vector<Engine::Ref<Engine::GameObject>> kNone;
    return ValidItem(item) ? items[static_cast<size_t>(item)].objects : kNone;
}

Engine::GameObject* DollNew::GetPart(int item, int index) const {
    if (!ValidPart(item, index)) return nullptr;
    return items[static_cast<size_t>(item)].objects[static_cast<size_t>(index)].Get();
}

void DollNew::ChangePart(int item, int index) {
    Engine::GameObject* chosen = GetPart(item, index);
    // Tells two null results apart: bad numbers leave the item as it is, while a valid entry whose
    // object is gone hides all the alternatives.
    if (!ValidPart(item, index)) return;
    for (const auto& entry : items[static_cast<size_t>(item)].objects)
        if (Engine::GameObject* object = entry.Get()) object->SetActive(object == chosen);
}

void DollNew::ChangePart(const DollSelector& selector) {
    if (!ValidPart(selector.item, selector.index)) return;
    // Unlike the overload above, this one also switches the chosen object off for a moment, even
    // if it was already shown.
    for (const auto& entry : items[static_cast<size_t>(selector.item)].objects)
        if (Engine::GameObject* object = entry.Get()) object->SetActive(false);
    if (Engine::GameObject* chosen = GetPart(selector)) chosen->SetActive(true);
}

std::vector<Engine::GameObject*> DollNew::GetActiveParts() const {
    std::vector<Engine::GameObject*> active;
    for (const Item& item : items)
        for (const auto& entry : item.objects)
            if (Engine::GameObject* object = entry.Get(); object && object->ActiveSelf()) active.push_back(object);
    return active;
}

DollNew::Item* DollNew::GetItem(std::string_view itemName) {
    auto found = std::find_if(items.begin(), items.end(), [&](const Item& item) { return item.name == itemName; });
    return found == items.end() ? nullptr : &*found;
}

const DollNew::Item* DollNew::GetItem(std::string_view itemName) const {
    // The cast is sound because the other overload only searches and changes nothing.
    return const_cast<DollNew*>(this)->GetItem(itemName);
}

bool DollNew::ShowsWrongPart() const {
    const Item* wrong = GetItem("WrongPart");
    if (!wrong) return false;
    // Membership is tested by object, so a part listed under another item counts as wrong if
    // "WrongPart" lists it too.
    for (const Engine::GameObject* part : GetActiveParts())
        if (wrong->Contains(part)) return true;
    return false;
}

}  // namespace Glimmora
