/*
 * Builds the view and projection matrices from the camera's transform and lens fields, and uses
 * them to carry points between world, viewport and pixels. The opposite direction is worked out
 * from the lens directly, without inverting a matrix. Enabled cameras sit in one shared list,
 * which the main-camera and by-target lookups search.
 */
#include "engine/Camera.h"

#include "engine/GameObject.h"
#include "engine/RenderTexture.h"
#include "engine/Runtime.h"
#include "engine/Screen.h"
#include "engine/SoftwareRenderer.h"
#include "engine/Transform.h"

#include <algorithm>
#include <cmath>

namespace Engine {
namespace {
constexpr float kDegToRad = 3.14159265358979f / 180.0f;

std::vector<Camera*>& Registry() {
    static std::vector<Camera*> cameras;
    return cameras;
}
}  // namespace

RenderTexture* Camera::GetTargetTexture() const { return targetTexture.Get(); }
void Camera::SetTargetTexture(RenderTexture* texture) { targetTexture = texture; }

int Camera::PixelWidth() const {
    if (RenderTexture* target = targetTexture.Get()) return target->Width();
    return Screen::Width();
}

int Camera::PixelHeight() const {
    if (RenderTexture* target = targetTexture.Get()) return target->Height();
    return Screen::Height();
}

// A height of 0 counts as 1, which avoids dividing by zero.
float Camera::Aspect() const { return static_cast<float>(PixelWidth()) / static_cast<float>(std::max(1, PixelHeight())); }

Matrix4x4 Camera::WorldToCameraMatrix() const {
    const Transform* t = GetTransform();
    // Unit scale goes in place of the object's own, so distances in camera space stay world
    // distances.
    return glm::inverse(TRS(t->Position(), t->Rotation(), Vectors::One));
}

Matrix4x4 Camera::ProjectionMatrix(float aspect) const {
    const float n = nearClipPlane;
    // Keeps the far plane beyond the near one, since f - n is a divisor below.
    const float f = std::max(farClipPlane, nearClipPlane + 1e-4f);
    Matrix4x4 m(0.0f);
    if (orthographic) {
        const float size = std::max(orthographicSize, 1e-6f);
        // With size 5 and aspect 2, a point 10 to the right or 5 up lands on the edge of the view,
        // at 1.
        m[0][0] = 1.0f / (size * aspect);
        m[1][1] = 1.0f / size;
        m[2][2] = 1.0f / (f - n);
        m[3][2] = -n / (f - n);
        m[3][3] = 1.0f;
    } else {
        const float tanHalf = std::tan(std::clamp(fieldOfView, 1e-3f, 179.0f) * 0.5f * kDegToRad);
        m[0][0] = 1.0f / (tanHalf * aspect);
        m[1][1] = 1.0f / tanHalf;
        m[2][2] = f / (f - n);
        // Together with the line above, depth n gives 0 and depth f gives f, which becomes 1 after
        // the division by w = f.
        m[3][2] = -n * f / (f - n);
        m[2][3] = 1.0f;  // w = distance in front
    }
    return m;
}

Vector3 Camera::WorldToViewportPoint(const Vector3& worldPoint) const {
    Vector4 view = WorldToCameraMatrix() * Vector4(worldPoint, 1.0f);
    Vector4 clip = ProjectionMatrix() * view;
    // Behind a perspective camera w is negative, so x and y come out mirrored; callers have to
    // check that the returned z is positive before using them.
    float w = orthographic ? 1.0f : clip.w;
    // A point in the camera's own plane has w near 0; the tiny divisor keeps the result from being
    // a division by zero.
    if (std::fabs(w) < 1e-12f) w = 1e-12f;
    return {clip.x / w * 0.5f + 0.5f, clip.y / w * 0.5f + 0.5f, view.z};
}

Vector3 Camera::WorldToScreenPoint(const Vector3& worldPoint) const {
    Vector3 v = WorldToViewportPoint(worldPoint);
    return {v.x * static_cast<float>(PixelWidth()), v.y * static_cast<float>(PixelHeight()), v.z};
}

Vector3 Camera::ViewportToWorldPoint(const Vector3& viewportPoint) const {
    const float ndcX = viewportPoint.x * 2.0f - 1.0f;
    const float ndcY = viewportPoint.y * 2.0f - 1.0f;
    const float distance = viewportPoint.z;
    Vector3 local{0.0f};
    if (orthographic) {
        local = {ndcX * orthographicSize * Aspect(), ndcY * orthographicSize, distance};
    } else {
        // Half the view's height at distance 1: for 60 degrees it is 0.577, so the top edge at
        // distance 10 is 5.77 above the centre.
        const float tanHalf = std::tan(fieldOfView * 0.5f * kDegToRad);
        local = {ndcX * distance * tanHalf * Aspect(), ndcY * distance * tanHalf, distance};
    }
    const Transform* t = GetTransform();
    // Rotation and position only, to match the scale-free WorldToCameraMatrix.
    return t->Position() + t->Rotation() * local;
}

Vector3 Camera::ScreenToWorldPoint(const Vector3& screenPoint) const {
    return ViewportToWorldPoint({screenPoint.x / static_cast<float>(PixelWidth()),
                                 screenPoint.y / static_cast<float>(PixelHeight()), screenPoint.z});
}

Ray Camera::ViewportPointToRay(const Vector2& viewportPoint) const {
    Vector3 onNear = ViewportToWorldPoint({viewportPoint.x, viewportPoint.y, nearClipPlane});
    const Transform* t = GetTransform();
    // Orthographic rays are parallel, so only their origin depends on the viewport point.
    if (orthographic) return Ray(onNear, t->Forward());
    // Perspective rays fan out from the camera's position. This needs a near plane other than 0,
    // where both points would coincide and leave no direction.
    return Ray(onNear, onNear - t->Position());
}

Ray Camera::ScreenPointToRay(const Vector2& screenPoint) const {
    return ViewportPointToRay({screenPoint.x / static_cast<float>(PixelWidth()),
                               screenPoint.y / static_cast<float>(PixelHeight())});
}

void Camera::Render() {
    RenderTexture* target = targetTexture.Get();
    if (!target) target = SoftwareRenderer::ScreenTexture();
    SoftwareRenderer::Render(*this, *target);
    Runtime* runtime = Runtime::TryCurrent();
    // Marked after drawing, with frame 0 when no runtime is current.
    target->MarkDrawn(runtime ? runtime->frameCount : 0);
}

Camera* Camera::Main() {
    for (Camera* camera : Registry())
        if (camera->CompareTag("MainCamera")) return camera;
    return nullptr;
}

const std::vector<Camera*>& Camera::AllCameras() { return Registry(); }

std::vector<Camera*> Camera::CamerasDrawingInto(const RenderTexture* texture) {
    std::vector<Camera*> found;
    // The null check keeps cameras without a target from matching a null texture.
    for (Camera* camera : Registry())
        if (texture && camera->targetTexture == texture) found.push_back(camera);
    // Stable, so cameras of equal depth stay in the order they were enabled.
    std::stable_sort(found.begin(), found.end(), [](const Camera* a, const Camera* b) { return a->depth < b->depth; });
    return found;
}

// The list holds raw pointers, so a camera must go through OnDisable before it is freed.
void Camera::OnEnable() { Registry().push_back(this); }
void Camera::OnDisable() { std::erase(Registry(), this); }

}  // namespace Engine
