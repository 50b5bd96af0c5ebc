#pragma once
// Draws a camera's view on the CPU: enabled renderers on the camera's layers, each sub-mesh with its slot's
// material (main colour times main texture, sampled nearest), per-vertex Lambert light from the enabled
// lights plus ambient, linear or exponential fog, a depth buffer, back-face culling (front faces wind
// clockwise on screen) and blending for materials queued from 2500. Slots past the mesh's sub-mesh count draw
// the last sub-mesh again as layers blended over it (make-up over skin). One thread, no allocation per pixel.
#include <cstdint>
#include <memory>

namespace Engine {

class Camera;
class RenderTexture;
class Texture;

class SoftwareRenderer {
public:
    /// What the last Render did (a picture drawn in parts: all of them, once its rest is drawn).
    struct Stats {
        int renderers = 0;
        int trianglesSubmitted = 0;
        int trianglesRasterized = 0;
        int64_t pixelsWritten = 0;
    };

    /// What is left to draw of a picture begun with RenderFirstPart: its draw list, view and lights, fixed when
    /// it began, and how far it got.
    struct Rest;
    struct RestDeleter {
        void operator()(Rest* rest) const;
    };
    using PendingRest = std::unique_ptr<Rest, RestDeleter>;

    /// Draws what `camera` sees into `target`, clearing it first as the camera's clear flags say.
    static void Render(const Camera& camera, RenderTexture& target);
    /// Render's first renderers, up to about `share` of its work, and what is left to draw.
    static PendingRest RenderFirstPart(const Camera& camera, RenderTexture& target, float share);
    /// Draws on a picture begun by RenderFirstPart, even frames later, onto the colour and depth it left in
    /// `target`, up to about `upTo` of its whole work (by default to its end): the picture Render drew when it
    /// began, with the view and lights it began with. That holds only while what is left to draw stands as it did
    /// (each renderer's mesh, pose, place and materials; material and fog settings are read as they are now):
    /// otherwise it draws nothing and answers false.
    static bool RenderRest(Rest& rest, RenderTexture& target, float upTo = 1.0f);
    /// Copies a picture (a 2D or render texture) into `destination`, scaled to its size.
    static void Blit(Texture* source, RenderTexture* destination);
    /// The screen's picture (the Screen's size), made on first use by the current runtime.
    static RenderTexture* ScreenTexture();
    /// Draws every enabled camera without a target texture into the screen's picture, by increasing depth.
    static RenderTexture* RenderScreen();
    static const Stats& LastStats();
};

}  // namespace Engine
