/*
 * Switches groups of objects on or off as a step is entered and left. Groups run in list order, so
 * for an object listed in two groups the later setting wins.
 */
#include "core/ToggleObjects.h"

namespace Glimmora {

namespace {

// `Default` matches neither branch, so the objects keep their state.
void Apply(ToggleData& data, ActiveSelf what) {
    if (what == ActiveSelf::Active) data.ObjectsSetActive(true);
    else if (what == ActiveSelf::Inactive) data.ObjectsSetActive(false);
}

}  // namespace

void ToggleData::OnEnter() { Apply(*this, onEnter); }

void ToggleData::OnExit() { Apply(*this, onExit); }

void ToggleData::ObjectsSetActive(bool active) {
    for (const auto& ref : objects)
        if (auto* object = ref.Get()) object->SetActive(active);
}

void ToggleObjects::OnEnter() {
    for (auto& data : toggleables) data.OnEnter();
}

void ToggleObjects::OnExit() {
    for (auto& data : toggleables) data.OnExit();
}

}  // namespace Glimmora
