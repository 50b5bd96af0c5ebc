#pragma once
// A viewpoint: perspective or orthographic projection, the layers it draws, and where its picture goes (a
// render texture, or the screen). Screen points are pixels with the origin at the bottom-left and y up; the
// screen is the target texture's size, else the Screen's. A screen point's z is the distance in front of the
// camera along its forward axis.
#include "engine/Component.h"
#include "engine/Math.h"
#include "engine/Ray.h"

#include <vector>

namespace Engine {

class RenderTexture;

enum class CameraClearFlags { SolidColor = 2, Depth = 3, Nothing = 4 };

class Camera : public Component {
public:
    float fieldOfView = 60.0f;  // vertical, degrees
    float nearClipPlane = 0.3f;
    float farClipPlane = 1000.0f;
    bool orthographic = false;
    float orthographicSize = 5.0f;  // half the view's height in world units
    /// Layers drawn: bit n set draws objects on layer n.
    int cullingMask = ~0;
    /// Cameras drawing into the same picture draw in increasing depth.
    float depth = 0.0f;
    CameraClearFlags clearFlags = CameraClearFlags::SolidColor;
    Color backgroundColor{0.19f, 0.30f, 0.47f, 1.0f};

    RenderTexture* GetTargetTexture() const;
    void SetTargetTexture(RenderTexture* texture);

    int PixelWidth() const;
    int PixelHeight() const;
    float Aspect() const;

    /// World to camera space (x right, y up, z forward); the camera's scale is ignored.
    Matrix4x4 WorldToCameraMatrix() const;
    /// Camera space to clip space: x and y within -w..w, z within 0..w from the near to the far plane.
    Matrix4x4 ProjectionMatrix() const { return ProjectionMatrix(Aspect()); }
    /// The projection for a picture of another shape (width / height).
    Matrix4x4 ProjectionMatrix(float aspect) const;

    /// Pixel position of a world point; z is its distance in front of the camera.
    Vector3 WorldToScreenPoint(const Vector3& worldPoint) const;
    /// The world point at pixel (x, y) and distance z in front of the camera.
    Vector3 ScreenToWorldPoint(const Vector3& screenPoint) const;
    /// Like WorldToScreenPoint with x and y from 0 to 1 across the view.
    Vector3 WorldToViewportPoint(const Vector3& worldPoint) const;
    Vector3 ViewportToWorldPoint(const Vector3& viewportPoint) const;
    /// The ray from the near plane through a pixel.
    Ray ScreenPointToRay(const Vector2& screenPoint) const;
    Ray ScreenPointToRay(const Vector3& screenPoint) const { return ScreenPointToRay(Vector2(screenPoint)); }
    Ray ViewportPointToRay(const Vector2& viewportPoint) const;

    /// Draws what the camera sees into its target texture now (the screen picture without one).
    void Render();

    /// The first enabled camera tagged "MainCamera", or null.
    static Camera* Main();
    /// Every enabled camera on an active object, in the order they were enabled.
    static const std::vector<Camera*>& AllCameras();
    /// The enabled cameras whose target is `texture`, by increasing depth.
    static std::vector<Camera*> CamerasDrawingInto(const RenderTexture* texture);

    void OnEnable() override;
    void OnDisable() override;

private:
    Ref<RenderTexture> targetTexture;
};

}  // namespace Engine
