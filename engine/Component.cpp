/*
 * Forwards most of a component's work to its owner or to the current Runtime. Name, tag and
 * transform come from the game object, with fallbacks while there is no owner; coroutines and
 * delayed calls are handed to the Runtime together with this component, so it can find them again
 * by owner.
 */
#include "engine/Component.h"

#include "engine/GameObject.h"
#include "engine/Runtime.h"
#include "engine/Transform.h"

namespace Engine {

int ComponentTraits::NextTypeId() {
    // Numbers run 0, 1, 2 without gaps because ComponentCast uses them as indexes into its answer
    // tables.
    static int next = 0;
    return next++;
}

// Owner, traits, lifecycle flags and list slots keep their defaults, so a copy does not pass for
// one already awoken or listed.
Component::Component(const Component& other) : Object(other), enabled(other.enabled) {}

Component::~Component() = default;

bool Component::ReceiveMessage(std::string_view, const MessageArgs&) { return false; }

Transform* Component::GetTransform() const { return owner ? owner->GetTransform() : nullptr; }

std::string Component::GetName() const { return owner ? owner->GetName() : name; }

void Component::SetName(std::string newName) {
    if (owner) {
        owner->SetName(std::move(newName));
    } else {
        name = std::move(newName);
    }
}

const std::string& Component::Tag() const {
    // Static because the method returns a reference, which must outlive the call.
    static const std::string untagged = "Untagged";
    return owner ? owner->Tag() : untagged;
}

bool Component::CompareTag(std::string_view tag) const { return Tag() == tag; }

void Component::SetEnabled(bool value) {
    // Without an owner the flag is just stored and no lifecycle method runs.
    if (!owner) {
        enabled = value;
        return;
    }
    Runtime::Current().SetComponentEnabled(this, value);
}

bool Component::IsActiveAndEnabled() const { return enabled && owner && owner->ActiveInHierarchy(); }

RoutineHandle Component::StartCoroutine(Routine routine) {
    return Runtime::Current().StartRoutine(this, std::move(routine));
}

void Component::StopCoroutine(RoutineHandle handle) { Runtime::Current().StopRoutine(handle); }

void Component::StopAllCoroutines() { Runtime::Current().StopRoutinesOf(this); }

void Component::Invoke(std::function<void()> method, float delay, std::string label, float repeatRate) {
    Runtime::Current().AddDelayedCall(this, std::move(method), delay, std::move(label), repeatRate);
}

void Component::CancelInvoke(std::string_view label) { Runtime::Current().CancelDelayedCalls(this, label); }

bool Component::IsInvoking(std::string_view label) const { return Runtime::Current().HasDelayedCall(this, label); }

}  // namespace Engine
