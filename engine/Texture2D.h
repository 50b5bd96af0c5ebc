#pragma once
// A picture in memory: readable 8-bit pixels, row 0 at the bottom (y up, as the screen). Pixels change on the
// CPU and are used by the software renderer straight away; Apply() marks a batch of changes done. Textures that
// copy one another share one pixel store until either changes a pixel (copy on write), so copies of a doll's
// pictures cost nothing until they are painted.
#include "engine/Math.h"
#include "engine/Texture.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <span>
#include <string_view>
#include <vector>

namespace Engine {

class Sprite;

enum class TextureFormat { RGB24 = 3, RGBA32 = 4 };
enum class FilterMode { Point = 0, Bilinear = 1 };
enum class TextureWrapMode { Repeat = 0, Clamp = 1 };

/// A block of pixels: origin at the bottom-left corner.
struct PixelRect {
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;
};

class Texture2D : public Texture {
public:
    /// A texture of the given size (clamped to at least 1x1), filled with transparent black (opaque for RGB24).
    /// Mipmaps are never made; `mipChain` is accepted and ignored.
    Texture2D(int width, int height, TextureFormat format = TextureFormat::RGBA32, bool mipChain = false,
              bool linear = false);
    /// A texture holding `texels` as they are (row by row from the bottom, width x height of them, else it is
    /// filled as above); RGB24 makes them opaque. Nothing is filled first, so a picture read whole costs one copy.
    Texture2D(int width, int height, TextureFormat format, std::vector<Color32> texels, bool linear = false);
    /// A texture reading `store` as it is (width x height of them, else it is filled as above), sharing it
    /// (copy on write) with whoever else holds it; the store must already read as `format`.
    Texture2D(int width, int height, TextureFormat format, std::shared_ptr<const std::vector<Color32>> store,
              bool linear);
    /// How to make a texture's pixels, row by row from the bottom (as many as its size holds).
    struct Drawing {
        std::function<std::vector<Color32>()> draw;
    };
    /// A texture whose pixels `drawing` makes when they are first read or changed, not before (a picture a scene
    /// makes for something the player may never use); filled as above when it makes too few or too many.
    Texture2D(int width, int height, TextureFormat format, Drawing drawing);
    /// A texture of `source`'s size and pixels read as `format` (its filter and wrap modes are the defaults),
    /// sharing its pixel store (copy on write) when the pixels read the same in `format`.
    Texture2D(const Texture2D& source, TextureFormat format, bool linear);
    /// `store` with every pixel opaque: `store` itself when it is already, else a copy made so.
    static std::shared_ptr<const std::vector<Color32>> Opaque(std::shared_ptr<const std::vector<Color32>> store);

    int Width() const override { return width; }
    int Height() const override { return height; }
    TextureFormat Format() const { return format; }
    bool IsLinear() const { return linear; }
    int MipmapCount() const { return 1; }
    bool IsReadable() const { return true; }

    FilterMode filterMode = FilterMode::Bilinear;
    TextureWrapMode wrapMode = TextureWrapMode::Repeat;

    /// The pixel at (x, y); coordinates outside wrap or clamp by `wrapMode`.
    Color GetPixel(int x, int y) const;
    /// Sets one pixel; outside the texture nothing changes. RGB24 keeps alpha 1.
    void SetPixel(int x, int y, const Color& color);
    /// Sampled at texture coordinates (0..1 across the picture), blending the four nearest pixels.
    Color GetPixelBilinear(float u, float v) const;
    /// Every pixel, row by row from the bottom.
    std::vector<Color> GetPixels() const;
    /// A block, row by row from its bottom; the block must lie inside (else an error line and nothing).
    std::vector<Color> GetPixels(int x, int y, int blockWidth, int blockHeight) const;
    /// Replaces every pixel; `colors` must hold width x height entries (else an error line and nothing).
    void SetPixels(std::span<const Color> colors);
    void SetPixels(int x, int y, int blockWidth, int blockHeight, std::span<const Color> colors);
    std::vector<Color32> GetPixels32() const { return *Store(); }
    void SetPixels32(std::span<const Color32> colors);
    /// The pixel store (for the renderer and encoders).
    const std::vector<Color32>& RawPixels() const { return *Store(); }
    /// The pixel store as it is now, for a reader on another thread: this texture copies the store before its
    /// next change while the snapshot lives, so the snapshot never changes.
    std::shared_ptr<const std::vector<Color32>> PixelSnapshot() const { return Store(); }
    /// The pixel store for direct writes, made this texture's own first when it is shared; counts as a change.
    std::span<Color32> EditPixels();
    /// Makes a shared pixel store this texture's own now, so a later first edit copies nothing; no change.
    void OwnPixels() { Writable(); }

    /// Takes the size, format and pixels of `source`, sharing its pixel store until either changes a pixel.
    void SharePixels(const Texture2D& source);
    /// True while this texture and `other` read one pixel store.
    bool SharesPixelsWith(const Texture2D& other) const { return Store() == other.Store(); }
    /// Fills this texture, keeping its size and format, with `source` scaled to fit (bilinear); a source of
    /// the same size and format is shared instead of copied, and so is `source`'s last scaled copy while
    /// neither its size nor `source` changed.
    void CopyScaled(const Texture2D& source);
    /// Takes the given size and format (each side at least 1) and fills it as CopyScaled does, without first
    /// clearing pixels that the copy replaces anyway.
    void CopyScaled(const Texture2D& source, int newWidth, int newHeight, TextureFormat newFormat);

    /// Ends a batch of pixel changes.
    void Apply() { ++version; }
    /// Changes size and format; the pixels are reset. False for a size below 1.
    bool Reinitialize(int newWidth, int newHeight, TextureFormat newFormat);
    bool Reinitialize(int newWidth, int newHeight) { return Reinitialize(newWidth, newHeight, format); }
    /// Resizes to `newWidth` x `newHeight` with `texels` (bottom row first, as many as that holds) as its pixels,
    /// taken without a copy; false, changing nothing, when they do not fit.
    bool Reinitialize(int newWidth, int newHeight, std::vector<Color32> texels);
    /// Copies `source` from the active render texture (none: the screen, drawn now) into this texture at
    /// (destX, destY); what falls outside either is left out with a warning.
    void ReadPixels(const PixelRect& source, int destX, int destY);
    /// The picture as PNG bytes.
    std::vector<uint8_t> EncodeToPNG() const;
    /// Bumped by every pixel change.
    uint64_t Version() const { return version; }

    /// A picture of `tint` with a pattern ("solid", "stripes", "checker", "dots"; others draw solid), for
    /// sprites and stand-in artwork. Owned by the current runtime.
    static Texture2D* CreatePattern(const Color& tint, std::string_view pattern, int width, int height);
    /// A sprite's picture: its texture when it has one, else one made (once) from its tint, pattern and size.
    static Texture* PictureFor(Sprite& sprite);

private:
    void Fill(const Color32& value);
    Color32 Normalised(const Color& color) const;
    /// The pixels for writing: a private copy first when another texture shares them.
    std::vector<Color32>& Writable();
    /// The pixel store, drawn first by a texture made to be drawn when first used.
    const std::shared_ptr<std::vector<Color32>>& Store() const {
        if (drawLater) DrawNow();
        return pixels;
    }
    void DrawNow() const;
    /// Transparent black, or opaque black for RGB24: what a texture holds before anything is put in it.
    Color32 Blank() const;
    /// `texels` (as many as the size holds) become the store, made opaque for RGB24; a pending drawing is dropped.
    void Take(std::vector<Color32> texels) const;

    int width = 1;
    int height = 1;
    TextureFormat format = TextureFormat::RGBA32;
    bool linear = false;
    mutable std::shared_ptr<std::vector<Color32>> pixels;  // null while `drawLater` waits
    mutable std::function<std::vector<Color32>()> drawLater;
    uint64_t version = 1;
    /// The last scaled copy made from this texture, at this texture's `version`.
    struct ScaledCopy {
        int width = 0;
        int height = 0;
        TextureFormat format = TextureFormat::RGBA32;
        uint64_t version = 0;
        std::shared_ptr<std::vector<Color32>> pixels;
    };
    mutable ScaledCopy scaledCopy;
};

}  // namespace Engine
