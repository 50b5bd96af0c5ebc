#pragma once
// What one stamp of the mesh-painting package puts down: the brush's colour, size, edge and strength, and its
// blend mode, a value record that steps copy, change and write back (a brush-texture swap changes only the
// blend mode's texture).
#include "engine/Math.h"
#include "engine/Object.h"
#include "engine/PaintStamp.h"

#include <cstdint>
#include <span>

namespace Engine {

class Texture2D;

/// How the painted colour meets what is there.
enum class PaintBlend {
    Normal = 0,    // laid over what is there by its alpha (onto a transparent layer: the colour itself)
    Multiply = 1,  // what is there times the colour
    Replace = 2,   // the colour, its alpha included, in place of what is there
    Erase = 3,     // back to the paintable texture's starting picture
    Blur = 4,      // what is there averaged over `kernel` texels around each texel
};

/// The brush's blend mode.
struct PaintBlendMode {
    PaintBlend kind = PaintBlend::Normal;
    /// Multiplies the brush's colour.
    Color color = Color::White();
    /// When set, what the brush paints: read at each painted texel's own texture coordinate, so pictures are
    /// authored in the painted mesh's texture layout (make-up in the head's layout). Times the colours.
    Ref<Texture2D> texture;
    /// Blur only: the averaging reaches this many texels to each side (at least 1).
    int kernel = 1;
    /// How much of each channel (r, g, b, a) the stamp changes, 0..1.
    Vector4 channels{1.0f, 1.0f, 1.0f, 1.0f};
};

/// A brush's settings for one stamp.
struct PaintBrush {
    Color color = Color::White();
    /// Radius in world units on the surface.
    float radius = 0.05f;
    /// The share of the radius (0..1) painted at full strength; beyond it the strength falls smoothly to 0.
    float hardness = 1.0f;
    /// Strength at the centre, 0..1.
    float opacity = 1.0f;
    PaintBlendMode blendMode;

    /// The colour painted on texel (x, y) of a width x height texture: colour x blend-mode colour x the
    /// blend-mode texture at that texel's texture coordinate.
    Color SourceAt(int x, int y, int width, int height) const;
    /// The brush's strength by distance from the centre, its constants worked out once per stamp.
    struct Falloff {
        explicit Falloff(const PaintBrush& brush);
        /// At `distance` from the centre, as a share of the radius (0 beyond the radius).
        float At(float distance) const;
        float strength = 1.0f;
        float hard = 1.0f;
        float inverseSoft = 0.0f;
    };
    /// Paints the texels of `rect` that lie within `metric`'s reach into `texels` (a width x height picture);
    /// `start` holds the starting picture's texels at the same size (empty: erasing keeps what is there).
    void PaintTexels(std::span<Color32> texels, std::span<const Color32> start, int width, int height,
                     const PixelRect& rect, const PaintStamp::Metric& metric) const;
};

}  // namespace Engine
