#pragma once
// The root of a UI: a RectTransform whose rectangle a screen-space canvas fits to the screen (scaled by its
// CanvasScaler, when it has one). Widgets below it draw in hierarchy order, later siblings on top; canvases draw
// in order of their sorting order, then of their creation. A nested canvas joins its parent's drawing unless it
// overrides the sorting. Headless: nothing is drawn, the canvas only places rectangles and orders hit tests.
#include "engine/Component.h"
#include "engine/Kept.h"
#include "engine/Math.h"

#include <cstdint>
#include <optional>
#include <vector>

namespace Engine {

class Camera;
class CanvasScaler;
class RectTransform;

enum class RenderMode {
    ScreenSpaceOverlay,  // fills the screen on top of everything; world x and y are screen pixels
    ScreenSpaceCamera,   // fills worldCamera's view at planeDistance (an overlay while it has no camera)
    WorldSpace,          // a rectangle in the world, seen through worldCamera or else the main camera
};

class Canvas : public Component {
public:
    /// Before other components wake, so rectangles are on screen when they read them.
    static constexpr int kExecutionOrder = -1000;

    RenderMode renderMode = RenderMode::ScreenSpaceOverlay;
    int sortingOrder = 0;             // higher draws on top (root canvases and overriding nested ones)
    bool overrideSorting = false;     // a nested canvas draws with its own sorting order
    float planeDistance = 100.0f;     // ScreenSpaceCamera: distance from the camera
    Ref<Camera> worldCamera;          // ScreenSpaceCamera and WorldSpace: the camera that shows the canvas
    float referencePixelsPerUnit = 100.0f;

    // Lifecycle: enabled canvases are the ones hit-tested; enabling fits a root canvas to the screen.
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    /// A changed screen size or scale shows up within the frame.
    void LateUpdate() override;

    /// Fits a root screen-space canvas to the current screen size and scale factor (and to its camera's view).
    void Refresh();
    /// The camera through which the root canvas is seen, or null when world x and y are screen pixels.
    Camera* ScreenCamera() const;
    /// Pointer hits can be computed: an overlay, or a canvas with a camera.
    bool IsHitTestable() const;

    /// The canvas's own rectangle (the screen, for a root screen-space canvas).
    RectTransform* GetRectTransform() const;
    /// No canvas on any parent.
    bool IsRootCanvas() const;
    /// The outermost canvas above (or this one).
    Canvas* RootCanvas() const;
    /// Screen pixels per canvas unit: from the CanvasScaler on this object, else the value set here.
    float ScaleFactor() const;
    /// The scale of a canvas without a CanvasScaler.
    void SetScaleFactor(float value);
    bool IsPixelPerfect() const { return pixelPerfect; }
    void SetPixelPerfect(bool value) { pixelPerfect = value; }
    /// Draws on its own: a root canvas or a nested one that overrides the sorting.
    bool IsSortingCanvas() const;
    /// The sorting order it draws with (its own, or its sorting ancestor's).
    int EffectiveSortingOrder() const;
    /// Creation order among canvases: ties of sorting order draw in this order.
    uint64_t Serial() const { return serial; }

    /// Every enabled canvas of the loaded scenes.
    static std::vector<Canvas*> EnabledCanvases();

private:
    // Asked for by every refresh, scale and hit test; they change only with the hierarchy or its components, so
    // they are kept against the Structure version they were found at.
    struct Links {
        Canvas* root = nullptr;
        CanvasScaler* scaler = nullptr;
    };
    const Links& FindLinks() const;
    mutable Kept<Links> links;

    static void Place(RectTransform& rect, const Vector3& position, const Quaternion& rotation,
                      const Vector3& worldScale, const Vector2& size);
    // What the last refresh fitted the canvas to; the same inputs fit it the same way, so it is not worked out
    // again (each frame refreshes every canvas twice). An overlay's fit needs only the screen and the rectangle.
    struct Placed {
        int screenWidth = 0;
        int screenHeight = 0;
        float scale = 0.0f;
        Vector2 pivot{0.0f};
        uint64_t rectVersion = 0;  // the rectangle as the refresh left it
        friend bool operator==(const Placed&, const Placed&) = default;
    };
    // Seen through a camera, the camera's view as well.
    struct Fit {
        Placed placed;
        float planeDistance = 0.0f;
        ObjectId camera;
        Vector3 cameraPosition{0.0f};  // by value: a camera driven every frame is often set where it stood
        Quaternion cameraRotation{1.0f, 0.0f, 0.0f, 0.0f};
        int cameraWidth = 0;
        int cameraHeight = 0;
        bool orthographic = false;
        float orthographicSize = 0.0f;
        float fieldOfView = 0.0f;
        float nearClip = 0.0f;
        float farClip = 0.0f;
        friend bool operator==(const Fit&, const Fit&) = default;
    };
    std::optional<Fit> lastFit;
    std::optional<Placed> lastPlaced;

    float scaleFactor = 1.0f;
    bool pixelPerfect = false;
    uint64_t serial = 0;
};

}  // namespace Engine
