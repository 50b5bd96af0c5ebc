/*
 * Keeps a picture's pixels and decides when its cameras must redraw it. ColorPixels is the read
 * path: it finishes a pending part-drawn picture, or else renders the targeting cameras once per
 * frame. DrawFirstPart and DrawMore do some of that work ahead of the read, and the version number
 * tells whether the pixels were written in between.
 */
#include "engine/RenderTexture.h"

#include "engine/Camera.h"
#include "engine/Runtime.h"

#include <algorithm>

namespace Engine {

RenderTexture::RenderTexture(int textureWidth, int textureHeight, int depthBufferBits)
    : width(std::max(1, textureWidth)), height(std::max(1, textureHeight)), depthBits(depthBufferBits) {
    // Widened before multiplying, so a large size does not overflow int.
    const size_t count = static_cast<size_t>(width) * static_cast<size_t>(height);
    color.assign(count, Color32{0, 0, 0, 0});
    depth.assign(count, 1.0f);
}

RenderTexture* RenderTexture::GetTemporary(int textureWidth, int textureHeight, int depthBufferBits) {
    auto* texture = Runtime::Current().CreateOwned<RenderTexture>(textureWidth, textureHeight, depthBufferBits);
    texture->SetName("TempBuffer");
    return texture;
}

void RenderTexture::ReleaseTemporary(RenderTexture* texture) {
    if (!texture) return;
    // The texture lives until the end of the frame, so the reference would not go null by itself
    // yet.
    if (active == texture) active = nullptr;
    Runtime::Current().DestroyObjectAsset(texture);
}

const std::vector<Color32>& RenderTexture::ColorPixels() {
    Runtime* runtime = Runtime::TryCurrent();
    // A camera sampling its own target while drawing it reads what is there.
    if (!runtime || drawing) return color;
    // Checked before the frame stamp, so a waiting rest is drawn even if the texture was already
    // drawn this frame.
    if (partDrawn) {
        FinishDrawing(runtime->frameCount);
    } else if (drawnFrame != runtime->frameCount) {
        for (Camera* camera : Camera::CamerasDrawingInto(this)) camera->Render();
        drawnFrame = runtime->frameCount;
    }
    return color;
}

void RenderTexture::FinishDrawing(int64_t frame) {
    // Taken out first: the cameras drawing below mark the texture drawn, which drops what is pending.
    PartDrawn left = std::move(*partDrawn);
    partDrawn.reset();
    if (version == left.version && SoftwareRenderer::RenderRest(*left.rest, *this)) {
        // Cameras destroyed or pointed at another target since the first part are skipped.
        for (const Ref<Camera>& camera : left.after)
            if (Camera* drawer = camera.Get(); drawer && drawer->GetTargetTexture() == this) drawer->Render();
        MarkDrawn(frame);
    } else {
        for (Camera* camera : Camera::CamerasDrawingInto(this)) camera->Render();
    }
    drawnFrame = frame;
}

void RenderTexture::Clear(bool clearDepth, bool clearColor, const Color& background) {
    if (clearColor) std::fill(color.begin(), color.end(), Color32::From(background));
    if (clearDepth) std::fill(depth.begin(), depth.end(), 1.0f);
    ++version;
}

void RenderTexture::DrawFirstPart(float share) {
    const std::vector<Camera*> cameras = Camera::CamerasDrawingInto(this);
    if (cameras.empty() || drawing) return;
    PartDrawn begun;
    begun.rest = SoftwareRenderer::RenderFirstPart(*cameras.front(), *this, share);
    begun.after.assign(cameras.begin() + 1, cameras.end());
    // Read after the first part is drawn, so that drawing does not count as an outside write.
    begun.version = version;
    partDrawn = std::move(begun);
}

void RenderTexture::DrawMore(float share) {
    if (!partDrawn || drawing || version != partDrawn->version) return;
    // Recording the version again keeps this step's own writes from making the read start over.
    if (SoftwareRenderer::RenderRest(*partDrawn->rest, *this, share)) partDrawn->version = version;
}

void RenderTexture::MarkDrawn(int64_t frame) {
    // Whatever drew it whole leaves no rest to draw over it.
    partDrawn.reset();
    drawnFrame = frame;
    ++version;
}

}  // namespace Engine
