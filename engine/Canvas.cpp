/*
 * Fits a root screen-space canvas to the screen by setting its rectangle's size, scale, rotation
 * and position, either in pixels or in front of a camera. Refresh runs on enabling and in each
 * late update, and remembers the inputs of its last fit so that an unchanged one costs only a
 * comparison. Root and scaler lookups go through FindLinks, and most other answers (scale, camera,
 * sorting) start from the root canvas.
 */
#include "engine/Canvas.h"

#include "engine/Camera.h"
#include "engine/CanvasScaler.h"
#include "engine/GameObject.h"
#include "engine/RectTransform.h"
#include "engine/Screen.h"

#include <algorithm>
#include <cassert>
#include <cmath>

namespace Engine {

namespace {
// Starts at 1, so a serial of 0 belongs to a canvas that has not woken yet.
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
    // Dead handles are swept out along with this canvas.
    std::erase_if(Registry(), [this](const Ref<Canvas>& c) { return !c || c.Get() == this; });
}

void Canvas::LateUpdate() { Refresh(); }

std::vector<Canvas*> Canvas::EnabledCanvases() {
    auto& registry = Registry();
    std::erase_if(registry, [](const Ref<Canvas>& c) { return !c; });
    std::vector<Canvas*> canvases;
    canvases.reserve(registry.size());
    // A canvas marked for destruction still resolves, so it is left out by its own test.
    for (const Ref<Canvas>& c : registry)
        if (Canvas* canvas = c.Get(); canvas && !canvas->IsMarkedForDestroy()) canvases.push_back(canvas);
    return canvases;
}

RectTransform* Canvas::GetRectTransform() const { return RectTransform::Of(GetTransform()); }

bool Canvas::IsRootCanvas() const { return RootCanvas() == this; }

const Canvas::Links& Canvas::FindLinks() const {
    return links.At(Structure::Version(), [this] {
        const Canvas* root = this;
        // The walk goes on to the top without stopping at the first match, so the last canvas
        // found is the outermost; with none above, the canvas is its own root.
        for (Transform* t = GetTransform() ? GetTransform()->Parent() : nullptr; t; t = t->Parent())
            if (auto* canvas = t->GetGameObject()->GetComponent<Canvas>()) root = canvas;
        return Links{const_cast<Canvas*>(root), GetComponent<CanvasScaler>()};
    });
}

Canvas* Canvas::RootCanvas() const { return FindLinks().root; }

float Canvas::ScaleFactor() const {
    const Canvas* root = RootCanvas();
    // Recurses one level at most, as the root's root is itself. Nested canvases therefore share
    // the root's scale, and their own scaler and scaleFactor are not consulted.
    if (root != this) return root->ScaleFactor();
    const CanvasScaler* scaler = FindLinks().scaler;
    // A disabled scaler counts as none, and the scale falls back to the value set by hand.
    if (scaler && scaler->Enabled())
        return scaler->ComputeScaleFactor({static_cast<float>(Screen::Width()), static_cast<float>(Screen::Height())});
    return scaleFactor;
}

void Canvas::SetScaleFactor(float value) {
    // Zero and negative values are ignored, because Refresh divides the screen size by the scale.
    if (value > 0.0f) scaleFactor = value;
}

bool Canvas::IsSortingCanvas() const { return IsRootCanvas() || overrideSorting; }

int Canvas::EffectiveSortingOrder() const {
    if (IsSortingCanvas()) return sortingOrder;
    // The nearest ancestor that sorts for itself decides. Nested canvases without overrideSorting
    // are passed over, so their own sortingOrder has no effect.
    for (Transform* t = GetTransform()->Parent(); t; t = t->Parent()) {
        auto* canvas = t->GetGameObject()->GetComponent<Canvas>();
        if (canvas && canvas->IsSortingCanvas()) return canvas->sortingOrder;
    }
    return sortingOrder;
}

Camera* Canvas::ScreenCamera() const {
    const Canvas* root = RootCanvas();
    switch (root->renderMode) {
        case RenderMode::ScreenSpaceOverlay:
            return nullptr;
        case RenderMode::ScreenSpaceCamera:
            // Null while no camera is assigned, which makes Refresh place the canvas as an
            // overlay.
            return root->worldCamera.Get();
        case RenderMode::WorldSpace:
            return root->worldCamera ? root->worldCamera.Get() : Camera::Main();
    }
    return nullptr;
}

// Only a world-space canvas can fail this, when it has neither a camera of its own nor a main
// camera.
bool Canvas::IsHitTestable() const { return RootCanvas()->renderMode != RenderMode::WorldSpace || ScreenCamera(); }

void Canvas::Refresh() {
    if (!IsRootCanvas() || renderMode == RenderMode::WorldSpace) return;
    RectTransform* rect = GetRectTransform();
    if (!rect) return;
    Vector2 screen(static_cast<float>(Screen::Width()), static_cast<float>(Screen::Height()));
    float scale = ScaleFactor();
    // At scale 2 a 1920 by 1080 screen gives a rectangle of 960 by 540 units, which the scale
    // brings back to full size.
    Vector2 size = screen / scale;
    // The rectangle is positioned by its pivot: a pivot of (0.5, 0.5) on that screen stands at
    // pixel (960, 540).
    Vector2 pivotPixel = rect->Pivot() * screen;
    Vector3 position(pivotPixel.x, pivotPixel.y, 0.0f);
    Quaternion rotation = Rotations::Identity();
    Vector3 worldScale(scale, scale, 1.0f);
    // The rectangle's version is among the inputs, so a change made to it from elsewhere also
    // causes a new fit.
    const Placed placed{Screen::Width(), Screen::Height(), scale, rect->Pivot(), rect->Version()};
    if (Camera* camera = ScreenCamera()) {
        // Seen through a camera the fit takes a matrix inverse: kept while nothing it depends on changes.
        Fit fit;
        fit.placed = placed;
        fit.planeDistance = planeDistance;
        fit.camera = camera->Id();
        fit.cameraPosition = camera->GetTransform()->Position();
        fit.cameraRotation = camera->GetTransform()->Rotation();
        fit.cameraWidth = camera->PixelWidth();
        fit.cameraHeight = camera->PixelHeight();
        fit.orthographic = camera->orthographic;
        fit.orthographicSize = camera->orthographicSize;
        fit.fieldOfView = camera->fieldOfView;
        fit.nearClip = camera->nearClipPlane;
        fit.farClip = camera->farClipPlane;
        // At most one of the two records is held, so switching between overlay and camera never
        // matches an outdated one.
        lastPlaced.reset();
        if (lastFit == fit) return;
        // Stand in the camera's view at planeDistance, one canvas unit covering `scale` pixels there.
        float distance = std::max(camera->nearClipPlane, std::min(planeDistance, camera->farClipPlane));
        // The world height visible at that distance: 60 degrees at distance 100 shows about 115.5
        // units. On a 1080 pixel high screen at scale 1, a canvas unit is then about 0.107 world
        // units.
        float viewHeight = camera->orthographic ? 2.0f * camera->orthographicSize
                                                : 2.0f * distance * std::tan(glm::radians(camera->fieldOfView) * 0.5f);
        float unit = viewHeight / screen.y * scale;
        position = camera->ScreenToWorldPoint({pivotPixel.x, pivotPixel.y, distance});
        rotation = camera->GetTransform()->Rotation();
        worldScale = {unit, unit, unit};
        Place(*rect, position, rotation, worldScale, size);
        // Read again after placing, since the setters may have moved the version on; with the
        // earlier number the next refresh would not match and would fit once more.
        fit.placed.rectVersion = rect->Version();
        lastFit = fit;
        return;
    }
    lastFit.reset();
    if (lastPlaced == placed) return;
    Place(*rect, position, rotation, worldScale, size);
    lastPlaced = placed;
    lastPlaced->rectVersion = rect->Version();
}

void Canvas::Place(RectTransform& rect, const Vector3& position, const Quaternion& rotation, const Vector3& worldScale,
                   const Vector2& size) {
    // Exact comparison is enough here: equal inputs give equal results, and skipping the setters
    // leaves the rectangle untouched.
    if (rect.SizeDelta() == size && rect.LocalScale() == worldScale && rect.Rotation() == rotation &&
        rect.Position() == position)
        return;
    rect.SetRotation(rotation);
    rect.SetLocalScale(worldScale);
    rect.SetSizeDelta(size);
    rect.SetPosition(position);
}

}  // namespace Engine
