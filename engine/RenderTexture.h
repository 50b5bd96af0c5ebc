#pragma once
// A picture the software renderer draws into: colour pixels (row 0 at the bottom) and a depth buffer. A camera
// whose target it is draws it when it is read (pixels read back, copied or sampled) and has not been drawn
// this frame, so pictures are made only when asked for.
#include "engine/Math.h"
#include "engine/Object.h"
#include "engine/SoftwareRenderer.h"
#include "engine/Texture.h"

#include <cstdint>
#include <optional>
#include <vector>

namespace Engine {

class Camera;

class RenderTexture : public Texture {
public:
    /// A render texture of the given size (at least 1x1); `depthBits` is kept for callers that ask.
    RenderTexture(int width, int height, int depthBits = 24);

    int Width() const override { return width; }
    int Height() const override { return height; }
    int Depth() const { return depthBits; }

    /// The render texture ReadPixels reads from; none means the screen.
    static inline Ref<RenderTexture> active;

    /// A render texture for short use, owned by the current runtime until ReleaseTemporary.
    static RenderTexture* GetTemporary(int width, int height, int depthBits = 0);
    /// Gives back a texture from GetTemporary (it is destroyed at the end of the frame).
    static void ReleaseTemporary(RenderTexture* texture);

    /// Colour pixels, drawn first by the cameras that target this texture when stale.
    const std::vector<Color32>& ColorPixels();
    /// Draws about `share` of what its first camera sees now and the rest when the texture is next read (DrawMore
    /// draws some of it meanwhile), so a picture asked for frames before it is read spreads its drawing over those
    /// frames and shows the scene as it stood when asked (cameras drawing over the first one draw at the read).
    /// When what was left to draw moved or changed in between (see SoftwareRenderer::RenderRest), or the texture
    /// was written meanwhile, the read draws it whole instead. A camera drawing it or a blit drops the rest; a
    /// second call starts over.
    void DrawFirstPart(float share);
    /// Draws on what DrawFirstPart left, up to about `share` of the whole; nothing when nothing is left or what is
    /// left no longer stands as it did (the read then draws the picture whole).
    void DrawMore(float share);
    /// True while DrawFirstPart's rest waits for a read.
    bool IsPartDrawn() const { return partDrawn.has_value(); }
    /// The stores as they are, for the renderer (no drawing on access).
    std::vector<Color32>& ColorBuffer() { return color; }
    std::vector<float>& DepthBuffer() { return depth; }
    /// Fills colour and/or depth (depth to the far plane, 1).
    void Clear(bool clearDepth, bool clearColor, const Color& background);
    /// Records that a camera drew into this texture in `frame` and bumps the version.
    void MarkDrawn(int64_t frame);
    /// Bumped whenever the pixels change.
    uint64_t Version() const { return version; }
    /// Marks an external change of the pixels (blit, clear).
    void Touch() { ++version; }
    /// While drawn, reads of this texture see its pixels as they are instead of drawing it again.
    void BeginDrawing() { drawing = true; }
    void EndDrawing() { drawing = false; }
    bool IsBeingDrawn() const { return drawing; }

private:
    int width = 1;
    int height = 1;
    int depthBits = 24;
    std::vector<Color32> color;
    std::vector<float> depth;
    int64_t drawnFrame = -1;
    bool drawing = false;
    /// What DrawFirstPart left for the read.
    struct PartDrawn {
        SoftwareRenderer::PendingRest rest;  // of the first camera
        std::vector<Ref<Camera>> after;      // the cameras drawing over it, in order
        uint64_t version = 0;                // the texture's, once the first part was drawn
    };
    /// Draws what DrawFirstPart left, or the whole picture when that no longer fits.
    void FinishDrawing(int64_t frame);

    std::optional<PartDrawn> partDrawn;
    uint64_t version = 1;
};

}  // namespace Engine
