#include "engine/Canvas.h"

#include "engine/CanvasScaler.h"
#include "engine/GameObject.h"
#include "engine/RectTransform.h"
#include "engine/Screen.h"

#include <algorithm>
#include <cassert>

namespace Engine {

namespace {
uint64_t nextCanvasSerial = 1;

/// Enabled canvases; handles, so a canvas destroyed in any order simply drops out.
std::vector<Ref<Canvas>>& Registry() {
    static std::vector<Ref<Canvas>> canvases;
    return canvases;
}
}  // namespace

void Canvas::Awake() {
    assert(GetRectTransform() && "a Canvas needs a RectTransform (GameObject::CreateWithTransform<RectTransform>)");
    serial = nextCanvasSerial++;
}

void Canvas::OnEnable() {
    Registry().emplace_back(this);
    Refresh();
}

void Canvas::OnDisable() {
    std::erase_if(Registry(), [this](const Ref<Canvas>& c) { return !c || c.Get() == this; });
}

void Canvas::LateUpdate() { Refresh(); }

std::vector<Canvas*> Canvas::EnabledCanvases() {
    auto& registry = Registry();
    std::erase_if(registry, [](const Ref<Canvas>& c) { return !c; });
    std::vector<Canvas*> canvases;
    for (const Ref<Canvas>& c : registry)
        if (Canvas* canvas = c.Get(); canvas && !canvas->IsMarkedForDestroy()) canvases.push_back(canvas);
    return canvases;
}

RectTransform* Canvas::GetRectTransform() const { return dynamic_cast<RectTransform*>(GetTransform()); }

bool Canvas::IsRootCanvas() const { return RootCanvas() == this; }

Canvas* Canvas::RootCanvas() const {
    const Canvas* root = this;
    for (Transform* t = GetTransform() ? GetTransform()->Parent() : nullptr; t; t = t->Parent())
        if (auto* canvas = t->GetGameObject()->GetComponent<Canvas>()) root = canvas;
    return const_cast<Canvas*>(root);
}

float Canvas::ScaleFactor() const {
    const Canvas* root = RootCanvas();
    if (root != this) return root->ScaleFactor();
    auto* scaler = GetComponent<CanvasScaler>();
    if (scaler && scaler->Enabled())
        return scaler->ComputeScaleFactor({static_cast<float>(Screen::Width()), static_cast<float>(Screen::Height())});
    return scaleFactor;
}

void Canvas::SetScaleFactor(float value) {
    if (value > 0.0f) scaleFactor = value;
}

bool Canvas::IsSortingCanvas() const { return IsRootCanvas() || overrideSorting; }

int Canvas::EffectiveSortingOrder() const {
    if (IsSortingCanvas()) return sortingOrder;
    for (Transform* t = GetTransform()->Parent(); t; t = t->Parent()) {
        auto* canvas = t->GetGameObject()->GetComponent<Canvas>();
        if (canvas && canvas->IsSortingCanvas()) return canvas->sortingOrder;
    }
    return sortingOrder;
}

void Canvas::Refresh() {
    if (!IsRootCanvas() || renderMode == RenderMode::WorldSpace) return;
    RectTransform* rect = GetRectTransform();
    if (!rect) return;
    Vector2 screen(static_cast<float>(Screen::Width()), static_cast<float>(Screen::Height()));
    float scale = ScaleFactor();
    Vector2 size = screen / scale;
    Vector3 position(rect->Pivot().x * screen.x, rect->Pivot().y * screen.y, 0.0f);
    if (screen == fittedScreen && scale == fittedScale && rect->SizeDelta() == size && rect->Position() == position) return;
    fittedScreen = screen;
    fittedScale = scale;
    rect->SetLocalRotation(Rotations::Identity());
    rect->SetLocalScale({scale, scale, 1.0f});
    rect->SetSizeDelta(size);
    rect->SetPosition(position);
}

}  // namespace Engine
