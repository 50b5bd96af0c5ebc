/*
 * Keeps references to a step, its camera and its UI, and applies sibling moves, reparenting and
 * destruction to whichever of the three still exist.
 */
#include "core/StepWrapper.h"

#include "core/Step.h"
#include "engine/GameObject.h"

namespace Glimmora {

namespace {

Engine::Transform* StepTransform(const Engine::Ref<Step>& step) {
    auto* s = step.Get();
    return s ? s->GetTransform() : nullptr;
}

}  // namespace

// The name is copied here, so it stays readable after the step is destroyed.
StepWrapper::StepWrapper(Step* reference, Engine::Transform* camera, Engine::Transform* ui)
    : name(reference ? reference->GetName() : std::string()), _reference(reference), _camera(camera), _ui(ui) {}

Step* StepWrapper::reference() const { return _reference.Get(); }

void StepWrapper::SetSiblingIndex(int i) {
    for (auto* t : {StepTransform(_reference), _camera.Get(), _ui.Get()})
        if (t) t->SetSiblingIndex(i);
}

void StepWrapper::Delete() {
    // All three pointers are read before the first object is destroyed.
    for (auto* t : {StepTransform(_reference), _camera.Get(), _ui.Get()})
        if (t) Engine::Destroy(t->GetGameObject());
}

void StepWrapper::Transfer(Engine::Transform* holder) {
    for (auto* t : {StepTransform(_reference), _camera.Get(), _ui.Get()})
        if (t) t->SetParent(holder, true);
}

}  // namespace Glimmora
