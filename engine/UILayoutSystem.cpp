#include "engine/UILayoutSystem.h"

#include "engine/GameObject.h"
#include "engine/RectTransform.h"
#include "engine/UILayoutController.h"
#include "engine/UILayoutElement.h"

#include <algorithm>

namespace Engine::UI {

LayoutSystem::LayoutSystem(Runtime& runtime) {
    runtime.AddPhaseHook(FramePhase::Cameras, [this] { Layout(); });
}

void LayoutSystem::Add(LayoutController* controller) {
    Remove(controller);
    controllers.emplace_back(controller);
    ++controllerListVersion;
}

void LayoutSystem::Remove(const LayoutController* controller) {
    std::erase_if(controllers, [controller](const Ref<LayoutController>& c) { return !c || c.Get() == controller; });
    ++controllerListVersion;
}

void LayoutSystem::ReadInputs(Inputs& into) const {
    into.structure = Structure::Version();
    into.rects = RectTransform::LayoutInputVersion();
    into.placed = Transform::PlacedMoves();
    into.controllerList = controllerListVersion;
    into.settings.clear();
    for (const Ref<LayoutController>& ref : controllers)
        if (const LayoutController* controller = ref.Get()) controller->AppendSettings(into.settings);
    LayoutElement::AppendAllSettings(into.settings);
}

void LayoutSystem::Layout(const Transform* root) {
    ReadInputs(current);
    if (isSettled && current == settled) return;
    RunPass(root);
    // Whatever the pass moved or resized bumped a version, so equal inputs mean it changed nothing.
    if (root) return;  // a part of the UI settles nothing about the rest
    ReadInputs(settled);
    isSettled = settled == current;
}

void LayoutSystem::RunPass(const Transform* root) {
    struct Entry {
        LayoutController* controller;
        int depth;
    };
    std::vector<Entry> live;
    std::erase_if(controllers, [](const Ref<LayoutController>& c) { return !c; });
    for (const Ref<LayoutController>& ref : controllers) {
        LayoutController* controller = ref.Get();
        if (!controller || controller->IsMarkedForDestroy() || !controller->IsActiveAndEnabled()) continue;
        Transform* transform = controller->GetRectTransform();
        if (!transform || (root && !transform->IsChildOf(root))) continue;
        // What the pass reads: the controller's rectangle, those it places, and every parent whose size its own
        // rectangle may follow. Changes of any other rectangle leave the pass's inputs as they were.
        for (Transform* child : transform->Children())
            if (const RectTransform* rect = RectTransform::Of(child)) rect->MarkReadByLayout();
        int depth = 0;
        for (const Transform* t = transform; t; t = t->Parent()) {
            if (const RectTransform* rect = RectTransform::Of(t)) rect->MarkReadByLayout();
            if (t != transform) ++depth;
        }
        live.push_back({controller, depth});
    }
    if (live.empty()) return;

    std::vector<Entry> measuring = live;
    std::stable_sort(measuring.begin(), measuring.end(), [](const Entry& a, const Entry& b) {
        if (a.depth != b.depth) return a.depth > b.depth;
        return a.controller->MeasureOrder() < b.controller->MeasureOrder();
    });
    std::vector<Entry> placing = live;
    std::stable_sort(placing.begin(), placing.end(), [](const Entry& a, const Entry& b) { return a.depth < b.depth; });

    // Horizontal first: a grid's rows, for one, follow from the width it was given.
    for (int axis : {LayoutController::kHorizontal, LayoutController::kVertical}) {
        for (const Entry& e : measuring) e.controller->MeasureAlong(axis);
        for (const Entry& e : placing) e.controller->PlaceAlong(axis);
    }
}

}  // namespace Engine::UI
