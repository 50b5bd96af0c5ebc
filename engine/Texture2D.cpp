/*
 * Keeps pictures as four-byte texels in reference-counted stores, and makes, reads, edits, scales
 * and fills them on the CPU. Reads go through Store, which runs a pending drawing first; edits go
 * through Writable, which does the same and then copies a store that others also hold. Whole
 * replacements put in another store and drop the pending drawing, so other holders keep the pixels
 * they had. The version counter tells the scaled copy kept on a source whether it still matches.
 * RGB24 pictures use the same texels, with alpha held at 255.
 */
#include "engine/Texture2D.h"

#include "engine/ColorLanes.h"
#include "engine/ImageConversion.h"
#include "engine/Log.h"
#include "engine/RenderTexture.h"
#include "engine/Runtime.h"
#include "engine/SoftwareRenderer.h"
#include "engine/Sprite.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstring>

namespace Engine {
namespace {

// Brings a coordinate into 0..size-1, for a size of at least 1. With size 4, -1 clamps to 0 but
// repeats to 3: C++ gives -1 % 4 as -1, so a negative remainder needs one size added.
int WrapCoordinate(int value, int size, TextureWrapMode mode) {
    if (mode == TextureWrapMode::Clamp) return std::clamp(value, 0, size - 1);
    int wrapped = value % size;
    return wrapped < 0 ? wrapped + size : wrapped;
}

using ColorLanes::FromColor32;
using ColorLanes::Lanes;
using ColorLanes::Mix;
using ColorLanes::ToColor32;

/// Where one output texel samples along an axis: the two source texels (the border repeated outward, so a
/// scaled copy's edges never wrap) and the weight of the second.
struct Tap {
    int first = 0;
    int second = 0;
    float weight = 0.0f;
};

// Texel centres sit at half positions, hence the two 0.5 terms. Scaling 2 texels to 4, output 0
// falls at -0.25 and takes texel 0 twice, output 1 falls at 0.25 and mixes texels 0 and 1 with
// weight 0.25, and output 3 falls at 1.25 and takes texel 1 twice.
std::vector<Tap> Taps(int outSize, int sourceSize) {
    std::vector<Tap> taps(static_cast<size_t>(outSize));
    for (int i = 0; i < outSize; ++i) {
        const float at = (static_cast<float>(i) + 0.5f) / static_cast<float>(outSize);
        const float f = at * static_cast<float>(sourceSize) - 0.5f;
        // floor, not a plain cast, which would round -0.25 up to 0 and make the weight negative.
        const int lower = static_cast<int>(std::floor(f));
        taps[static_cast<size_t>(i)] = {std::clamp(lower, 0, sourceSize - 1), std::clamp(lower + 1, 0, sourceSize - 1),
                                        f - static_cast<float>(lower)};
    }
    return taps;
}

/// `source` scaled bilinearly into `out` (outWidth x outHeight): each source row is blended across once into
/// a row of the output's width, then pairs of those rows are blended up, in the order a per-texel sample does.
void ScaleBilinear(const std::vector<Color32>& source, int sourceWidth, int sourceHeight, std::vector<Color32>& out,
                   int outWidth, int outHeight, bool opaque) {
    // `out` must already hold outWidth x outHeight texels; nothing here resizes it.
    const std::vector<Tap> across = Taps(outWidth, sourceWidth);
    const std::vector<Tap> up = Taps(outHeight, sourceHeight);
    std::vector<Lanes> rows[2] = {std::vector<Lanes>(static_cast<size_t>(outWidth)),
                                  std::vector<Lanes>(static_cast<size_t>(outWidth))};
    std::vector<Lanes> unpacked(static_cast<size_t>(sourceWidth));
    // The source row each slot of `rows` holds; -1 matches no row, so the first lookup always
    // fills.
    int rowHeld[2] = {-1, -1};
    // Unpacks a whole source row before blending it, so a texel used by several output columns is
    // converted from bytes once.
    const auto fill = [&](int slot, int sourceRow) {
        const Color32* line = source.data() + static_cast<size_t>(sourceRow) * static_cast<size_t>(sourceWidth);
        Lanes* texels = unpacked.data();
        for (int x = 0; x < sourceWidth; ++x) texels[x] = FromColor32(line[x]);
        Lanes* blended = rows[slot].data();
        for (int x = 0; x < outWidth; ++x) {
            const Tap& tap = across[static_cast<size_t>(x)];
            blended[x] = Mix(texels[tap.first], texels[tap.second], tap.weight);
        }
        rowHeld[slot] = sourceRow;
    };
    const auto held = [&](int sourceRow) { return rowHeld[0] == sourceRow ? 0 : (rowHeld[1] == sourceRow ? 1 : -1); };
    for (int y = 0; y < outHeight; ++y) {
        const Tap& tap = up[static_cast<size_t>(y)];
        // Consecutive output rows mostly need the rows already blended; a new one takes the slot not needed.
        int lower = held(tap.first);
        if (lower < 0) {
            // The new lower row must not overwrite slot 0 when that already holds the row needed
            // as upper; otherwise slot 0 is free to take.
            lower = rowHeld[0] == tap.second ? 1 : 0;
            fill(lower, tap.first);
        }
        // At the borders both taps name one row, so this finds the slot just used and the row is
        // blended with itself. Scaling 2 rows to 4 asks for the pairs 0-0, 0-1, 0-1 and 1-1, which
        // costs two fills in all.
        int upper = held(tap.second);
        if (upper < 0) {
            upper = lower ^ 1;
            fill(upper, tap.second);
        }
        const std::vector<Lanes>& bottom = rows[lower];
        const std::vector<Lanes>& top = rows[upper];
        Color32* line = out.data() + static_cast<size_t>(y) * static_cast<size_t>(outWidth);
        for (int x = 0; x < outWidth; ++x) {
            Color32 c = ToColor32(Mix(bottom[static_cast<size_t>(x)], top[static_cast<size_t>(x)], tap.weight));
            // Sets alpha after blending, so an RGB24 result is opaque even when the source is not.
            if (opaque) c.a = 255;
            line[x] = c;
        }
    }
}

// Texels are handled a word at a time, which vectorises where byte-by-byte loops do not: whole pictures go
// through here when read as RGB. These are the alpha byte's bits in such a word.
static_assert(sizeof(Color32) == 4 && offsetof(Color32, a) == 3);
// `a` is the last of the four bytes in memory, which is the highest byte of a little-endian word
// and the lowest of a big-endian one.
constexpr uint32_t kAlphaBits = std::endian::native == std::endian::little ? 0xFF000000u : 0x000000FFu;

// memcpy reads the texel as a word without breaking the aliasing rules that a pointer cast would.
uint32_t WordOf(const Color32& texel) {
    uint32_t word;
    std::memcpy(&word, &texel, sizeof word);
    return word;
}

/// `count` texels of `from` with their alpha set to full, into `to` (which may be `from`).
void CopyOpaque(const Color32* from, Color32* to, size_t count) {
    for (size_t i = 0; i < count; ++i) {
        const uint32_t word = WordOf(from[i]) | kAlphaBits;
        std::memcpy(static_cast<void*>(to + i), &word, sizeof word);
    }
}

/// Every texel's alpha is full. The words are folded together rather than searched, which vectorises.
bool AllOpaque(const std::vector<Color32>& texels) {
    // ANDing keeps an alpha bit only while every texel has it: alphas 0xFF and 0x80 leave 0x80, so
    // the answer is false. An empty list leaves the mask untouched and counts as opaque.
    uint32_t common = kAlphaBits;
    for (const Color32& texel : texels) common &= WordOf(texel);
    return (common & kAlphaBits) == kAlphaBits;
}

void SetOpaque(std::vector<Color32>& texels) { CopyOpaque(texels.data(), texels.data(), texels.size()); }

}  // namespace

// The members hold the clamped size by the time Fill runs, so a request for 0 x 5 gets a store of
// 5 texels.
Texture2D::Texture2D(int textureWidth, int textureHeight, TextureFormat textureFormat, bool, bool isLinear)
    : width(std::max(1, textureWidth)), height(std::max(1, textureHeight)), format(textureFormat), linear(isLinear) {
    Fill(Blank());
}

Texture2D::Texture2D(int textureWidth, int textureHeight, TextureFormat textureFormat, std::vector<Color32> texels,
                     bool isLinear)
    : width(std::max(1, textureWidth)), height(std::max(1, textureHeight)), format(textureFormat), linear(isLinear) {
    // The count is checked against the clamped size, since all later indexing relies on the store
    // holding exactly width x height texels.
    if (texels.size() != static_cast<size_t>(width) * static_cast<size_t>(height)) {
        Fill(Blank());
        return;
    }
    Take(std::move(texels));
}

Texture2D::Texture2D(int textureWidth, int textureHeight, TextureFormat textureFormat,
                     std::shared_ptr<const std::vector<Color32>> store, bool isLinear)
    : width(std::max(1, textureWidth)), height(std::max(1, textureHeight)), format(textureFormat), linear(isLinear) {
    // `pixels` may be null only while a drawing waits, so a missing store is replaced by a blank
    // one here.
    if (!store || store->size() != static_cast<size_t>(width) * static_cast<size_t>(height)) {
        Fill(Blank());
        return;
    }
    // Never written through while another holder has it: every change copies a shared store first.
    pixels = std::const_pointer_cast<std::vector<Color32>>(std::move(store));
}

Texture2D::Texture2D(int textureWidth, int textureHeight, TextureFormat textureFormat, Drawing drawing)
    : width(std::max(1, textureWidth)), height(std::max(1, textureHeight)), format(textureFormat) {
    // An empty function would look like no pending drawing, and Store would then hand out a null
    // store.
    if (!drawing.draw) {
        Fill(Blank());
        return;
    }
    drawLater = std::move(drawing.draw);
}

// Going through the source's Store runs its pending drawing now, so both textures share finished
// pixels instead of each drawing their own.
Texture2D::Texture2D(const Texture2D& source, TextureFormat textureFormat, bool isLinear)
    : width(source.width), height(source.height), format(textureFormat), linear(isLinear) {
    // An RGBA32 reading keeps every channel; an RGB24 one of an RGBA32 store must drop its alpha.
    if (format == source.format || format == TextureFormat::RGBA32) {
        pixels = source.Store();
        return;
    }
    pixels = std::const_pointer_cast<std::vector<Color32>>(Opaque(source.Store()));
}

// Returns a null store as it came. A store that needs changing is never edited in place, because
// its other holders still read the old alpha.
std::shared_ptr<const std::vector<Color32>> Texture2D::Opaque(std::shared_ptr<const std::vector<Color32>> store) {
    // Most stores read this way decoded from files without alpha: reading them costs far less than a copy's
    // fresh pages.
    if (!store || AllOpaque(*store)) return store;
    auto opaque = std::make_shared<std::vector<Color32>>(store->size());
    CopyOpaque(store->data(), opaque->data(), store->size());
    return opaque;
}

// Allocates a new store instead of overwriting the old one, which other textures or snapshots may
// hold. The pending drawing is dropped, or the next read would draw over the fill.
void Texture2D::Fill(const Color32& value) {
    drawLater = nullptr;
    pixels = std::make_shared<std::vector<Color32>>(static_cast<size_t>(width) * static_cast<size_t>(height), value);
    ++version;
}

Color32 Texture2D::Blank() const { return format == TextureFormat::RGB24 ? Color32{0, 0, 0, 255} : Color32{0, 0, 0, 0}; }

// Const because DrawNow calls it on behalf of plain reads. It leaves `version` alone for the same
// reason: pixels drawn late are no change, so callers that do change the picture bump it
// themselves.
void Texture2D::Take(std::vector<Color32> texels) const {
    if (format == TextureFormat::RGB24) SetOpaque(texels);
    pixels = std::make_shared<std::vector<Color32>>(std::move(texels));
    drawLater = nullptr;
}

// Runs the pending drawing and puts its result in the store; Store calls it when `drawLater` is
// set, from const readers too, which is why both members are mutable.
void Texture2D::DrawNow() const {
    // Taken out first, so it runs once; a drawing that fails leaves the texture blank, never without pixels.
    const std::function<std::vector<Color32>()> draw = std::move(drawLater);
    // A moved-from std::function has no guaranteed state, so it is emptied explicitly.
    drawLater = nullptr;
    const size_t count = static_cast<size_t>(width) * static_cast<size_t>(height);
    std::vector<Color32> texels;
    try {
        texels = draw();
    } catch (...) {
        // The first reader gets the exception; later readers find blank pixels and no drawing to
        // retry.
        Take(std::vector<Color32>(count, Blank()));
        throw;
    }
    if (texels.size() != count) texels.assign(count, Blank());
    Take(std::move(texels));
}

// Every in-place edit starts here. It does not bump `version`: callers do that, and OwnPixels
// relies on it being no change.
std::vector<Color32>& Texture2D::Writable() {
    // Called for its effect: a pending drawing must run first, since `pixels` is null until then.
    Store();
    // Snapshots and a source's kept scaled copy count as holders too, so the first edit after a
    // scaling CopyScaled copies the store.
    if (pixels.use_count() > 1) pixels = std::make_shared<std::vector<Color32>>(*pixels);
    return *pixels;
}

// The version is bumped once, here, and not by the writes that follow, so call Apply after writing
// if someone may have looked in between. Finish with the span before this texture's store is
// shared or replaced.
std::span<Color32> Texture2D::EditPixels() {
    ++version;
    return Writable();
}

// The linear flag and the filter and wrap modes stay this texture's own; only size, format and
// pixels are taken.
void Texture2D::SharePixels(const Texture2D& source) {
    if (&source == this) return;
    width = source.width;
    height = source.height;
    format = source.format;
    pixels = source.Store();
    drawLater = nullptr;
    ++version;
}

// Scales through a single cached result kept on the source, so asking in turn for two different
// sizes scales again each time.
void Texture2D::CopyScaled(const Texture2D& source) {
    if (&source == this) return;
    if (source.width == width && source.height == height && source.format == format) {
        pixels = source.Store();
        drawLater = nullptr;
        ++version;
        return;
    }
    // A picture scaled to one size again and again (an item chosen twice, one picture behind many layers)
    // is scaled once: the copies share the result until one of them changes a pixel.
    ScaledCopy& cached = source.scaledCopy;
    // The source's version is part of the match, so any counted change to the source makes the
    // kept copy stale. Its null `pixels` marks a source never scaled before.
    if (!(cached.pixels && cached.width == width && cached.height == height && cached.format == format &&
          cached.version == source.version)) {
        auto made = std::make_shared<std::vector<Color32>>(static_cast<size_t>(width) * static_cast<size_t>(height));
        ScaleBilinear(*source.Store(), source.width, source.height, *made, width, height,
                      format == TextureFormat::RGB24);
        // Textures still sharing the previous scaled copy keep it alive through their own
        // pointers.
        cached = {width, height, format, source.version, std::move(made)};
    }
    pixels = cached.pixels;
    drawLater = nullptr;
    ++version;
}

void Texture2D::CopyScaled(const Texture2D& source, int newWidth, int newHeight, TextureFormat newFormat) {
    // Checked before the size changes: returning later would leave the new size beside a store of
    // the old one.
    if (&source == this) return;
    width = std::max(1, newWidth);
    height = std::max(1, newHeight);
    format = newFormat;
    // Either way of copying takes a whole store, so the old one is never read at the new size.
    CopyScaled(source);
}

// Turns a float colour into a stored texel; the single-pixel and block setters both pass through
// it, which keeps RGB24 opaque.
Color32 Texture2D::Normalised(const Color& color) const {
    // Color32::From, inline: pictures are often set texel by texel.
    Color32 c = ToColor32(Lanes{color.r, color.g, color.b, color.a});
    if (format == TextureFormat::RGB24) c.a = 255;
    return c;
}

// Wrapping both coordinates first keeps the index inside the store whatever x and y are, which
// lets GetPixelBilinear ask for neighbours past the edge.
Color Texture2D::GetPixel(int x, int y) const {
    int px = WrapCoordinate(x, width, wrapMode);
    int py = WrapCoordinate(y, height, wrapMode);
    return (*Store())[static_cast<size_t>(py) * static_cast<size_t>(width) + static_cast<size_t>(px)].ToColor();
}

void Texture2D::SetPixel(int x, int y, const Color& color) {
    // Writes outside are dropped, not wrapped as reads are, and leave the version unchanged.
    if (x < 0 || y < 0 || x >= width || y >= height) return;
    Writable()[static_cast<size_t>(y) * static_cast<size_t>(width) + static_cast<size_t>(x)] = Normalised(color);
    ++version;
}

// Blends two neighbours along the bottom row, two along the row above, then the two results. At
// width 4, u = 0.5 gives fx = 1.5, an even mix of columns 1 and 2.
Color Texture2D::GetPixelBilinear(float u, float v) const {
    // Converting NaN or infinity to int is undefined, so such coordinates read the corner pixel.
    if (!std::isfinite(u) || !std::isfinite(v)) return GetPixel(0, 0);
    if (wrapMode == TextureWrapMode::Repeat) {
        // Keeps only the fraction, so 1.25 and -0.75 both sample at 0.25.
        u -= std::floor(u);
        v -= std::floor(v);
    } else {
        u = std::clamp(u, 0.0f, 1.0f);
        v = std::clamp(v, 0.0f, 1.0f);
    }
    // At u = 0 this is -0.5, so columns -1 and 0 mix evenly: Repeat blends the last column with
    // the first, Clamp reads column 0 twice.
    float fx = u * static_cast<float>(width) - 0.5f;
    float fy = v * static_cast<float>(height) - 0.5f;
    int x0 = static_cast<int>(std::floor(fx));
    int y0 = static_cast<int>(std::floor(fy));
    float tx = fx - static_cast<float>(x0);
    float ty = fy - static_cast<float>(y0);
    Color bottom = Color::LerpUnclamped(GetPixel(x0, y0), GetPixel(x0 + 1, y0), tx);
    Color top = Color::LerpUnclamped(GetPixel(x0, y0 + 1), GetPixel(x0 + 1, y0 + 1), tx);
    return Color::LerpUnclamped(bottom, top, ty);
}

std::vector<Color> Texture2D::GetPixels() const { return GetPixels(0, 0, width, height); }

// An empty block inside the picture is allowed and gives an empty list without an error.
std::vector<Color> Texture2D::GetPixels(int x, int y, int blockWidth, int blockHeight) const {
    std::vector<Color> block;
    if (x < 0 || y < 0 || blockWidth < 0 || blockHeight < 0 || x + blockWidth > width || y + blockHeight > height) {
        Log::Error(fmt::format("Texture '{}': the block {}x{} at ({}, {}) lies outside its {}x{} pixels", GetName(),
                               blockWidth, blockHeight, x, y, width, height));
        return block;
    }
    block.reserve(static_cast<size_t>(blockWidth) * static_cast<size_t>(blockHeight));
    for (int row = y; row < y + blockHeight; ++row)
        for (int col = x; col < x + blockWidth; ++col)
            block.push_back((*Store())[static_cast<size_t>(row) * static_cast<size_t>(width) + static_cast<size_t>(col)].ToColor());
    return block;
}

void Texture2D::SetPixels(std::span<const Color> colors) { SetPixels(0, 0, width, height, colors); }

// Size, position and colour count are all checked before Writable, so a refused call neither
// copies a shared store nor bumps the version.
void Texture2D::SetPixels(int x, int y, int blockWidth, int blockHeight, std::span<const Color> colors) {
    if (x < 0 || y < 0 || blockWidth < 0 || blockHeight < 0 || x + blockWidth > width || y + blockHeight > height ||
        colors.size() != static_cast<size_t>(blockWidth) * static_cast<size_t>(blockHeight)) {
        Log::Error(fmt::format("Texture '{}': {} colours do not fill the block {}x{} at ({}, {}) of its {}x{} pixels",
                               GetName(), colors.size(), blockWidth, blockHeight, x, y, width, height));
        return;
    }
    // Fetched once for the whole block, so any copy of a shared store happens before the first
    // write.
    std::vector<Color32>& out = Writable();
    size_t k = 0;
    for (int row = y; row < y + blockHeight; ++row)
        for (int col = x; col < x + blockWidth; ++col)
            out[static_cast<size_t>(row) * static_cast<size_t>(width) + static_cast<size_t>(col)] = Normalised(colors[k++]);
    ++version;
}

void Texture2D::SetPixels32(std::span<const Color32> colors) {
    if (colors.size() != static_cast<size_t>(width) * static_cast<size_t>(height)) {
        Log::Error(fmt::format("Texture '{}': {} colours do not fill its {}x{} pixels", GetName(), colors.size(), width,
                               height));
        return;
    }
    std::vector<Color32>& out = Writable();
    std::copy(colors.begin(), colors.end(), out.begin());
    // The incoming texels may carry any alpha, so RGB24 forces it back to 255 after the copy.
    if (format == TextureFormat::RGB24) SetOpaque(out);
    ++version;
}

bool Texture2D::Reinitialize(int newWidth, int newHeight, TextureFormat newFormat) {
    if (newWidth < 1 || newHeight < 1) return false;
    width = newWidth;
    height = newHeight;
    format = newFormat;
    // Fill reads the new size and format, so they must be set first; it also bumps the version.
    Fill(Blank());
    return true;
}

// Keeps the current format. All checks come before the first assignment, and the version is bumped
// here because Take does not do it.
bool Texture2D::Reinitialize(int newWidth, int newHeight, std::vector<Color32> texels) {
    if (newWidth < 1 || newHeight < 1 ||
        texels.size() != static_cast<size_t>(newWidth) * static_cast<size_t>(newHeight))
        return false;
    width = newWidth;
    height = newHeight;
    Take(std::move(texels));
    ++version;
    return true;
}

// Cuts the block to the part inside both pictures, then copies that part row by row.
void Texture2D::ReadPixels(const PixelRect& source, int destX, int destY) {
    // Without an active render texture the screen is read: its cameras draw it now.
    RenderTexture* from = RenderTexture::active.Get();
    if (!from) from = SoftwareRenderer::RenderScreen();
    const std::vector<Color32>& sourcePixels = from->ColorPixels();
    const int fromWidth = from->Width();
    const int fromHeight = from->Height();
    // The block's columns and rows that lie inside both pictures, copied a row at a time.
    const int col0 = std::max({0, -source.x, -destX});
    // Columns are counted within the block. With source.x = -2, a block 10 wide, destX = 0, a
    // 100-wide source and a 5-wide texture, col0 is 2 and col1 is 5: source columns 0..2 land in
    // texture columns 2..4.
    const int col1 = std::min({source.width, fromWidth - source.x, width - destX});
    const int row0 = std::max({0, -source.y, -destY});
    const int row1 = std::min({source.height, fromHeight - source.y, height - destY});
    // An empty block was not cut, so it gives no warning.
    const bool clipped = source.width > 0 && source.height > 0 &&
                         (col0 > 0 || col1 < source.width || row0 > 0 || row1 < source.height);
    if (col0 < col1 && row0 < row1) {
        // A read of the whole picture replaces a shared store instead of copying it first.
        const bool whole = destX + col0 == 0 && destY + row0 == 0 && col1 - col0 == width && row1 - row0 == height;
        // A pending drawing is dropped as well, since Writable would run it only for every pixel
        // to be overwritten. A store held by this texture alone is reused.
        if (whole && (drawLater || pixels.use_count() > 1)) {
            drawLater = nullptr;
            pixels = std::make_shared<std::vector<Color32>>(static_cast<size_t>(width) * static_cast<size_t>(height));
        }
        std::vector<Color32>& out = Writable();
        const auto count = static_cast<size_t>(col1 - col0);
        for (int row = row0; row < row1; ++row) {
            const Color32* in = sourcePixels.data() +
                                static_cast<size_t>(source.y + row) * static_cast<size_t>(fromWidth) +
                                static_cast<size_t>(source.x + col0);
            Color32* to = out.data() + static_cast<size_t>(destY + row) * static_cast<size_t>(width) +
                          static_cast<size_t>(destX + col0);
            std::copy(in, in + count, to);
            if (format == TextureFormat::RGB24)
                for (size_t k = 0; k < count; ++k) to[k].a = 255;
        }
    }
    if (clipped)
        Log::Warning(fmt::format("Texture '{}': ReadPixels was asked for pixels outside the {}x{} render texture or "
                                 "this {}x{} texture; they were left out",
                                 GetName(), fromWidth, fromHeight, width, height));
    // Bumped even when nothing was copied.
    ++version;
}

std::vector<uint8_t> Texture2D::EncodeToPNG() const { return ImageConversion::EncodeToPNG(*this); }

// Returns at once with the size fixed and the drawing pending; only the first use of the pixels
// costs time and memory. The drawing holds its own copy of the pattern name, because the caller's
// text may be gone by then.
Texture2D* Texture2D::CreatePattern(const Color& tint, std::string_view pattern, int textureWidth, int textureHeight) {
    const int w = std::max(1, textureWidth);
    const int h = std::max(1, textureHeight);
    // Drawn when first used: a game's sprites make hundreds of these at its first scene, and most are never drawn.
    auto* texture = Runtime::Current().CreateOwned<Texture2D>(
        w, h, TextureFormat::RGBA32, Drawing{[tint, pattern = std::string(pattern), w, h] {
            const Color32 base = Color32::From(tint);
            const Color32 light = Color32::From(Color::Lerp(tint, Color::White(), 0.35f));
            const Color32 dark = Color32::From(Color::Lerp(tint, Color::Black(), 0.25f));
            // Eight cells span the shorter side: 64x32 gives cells of 4 pixels. The minimum of 2
            // matters for small pictures, where the division could give 0.
            const int cell = std::max(2, std::min(w, h) / 8);
            std::vector<Color32> texels(static_cast<size_t>(w) * static_cast<size_t>(h), base);
            const auto paint = [&](auto colourAt) {
                Color32* out = texels.data();
                for (int y = 0; y < h; ++y)
                    for (int x = 0; x < w; ++x) *out++ = colourAt(x, y);
            };
            if (pattern == "stripes") {
                // Diagonal bands: with cells of 4, x + y from 0 to 3 is base, 4 to 7 is light.
                paint([&](int x, int y) { return ((x + y) / cell) % 2 == 0 ? base : light; });
            } else if (pattern == "checker") {
                paint([&](int x, int y) { return ((x / cell) + (y / cell)) % 2 == 0 ? base : dark; });
            } else if (pattern == "dots") {
                paint([&](int x, int y) {
                    // Offset from the cell's middle. With cells of 8 the limit is 64 / 9 = 7, so
                    // (2, 1) at 5 is in the dot and (2, 2) at 8 is not.
                    const int cx = x % cell - cell / 2;
                    const int cy = y % cell - cell / 2;
                    return cx * cx + cy * cy <= (cell * cell) / 9 ? light : base;
                });
            }
            return texels;
        }});
    texture->SetName(fmt::format("{} {}", pattern, ToString(tint)));
    // Only bumps the version; the drawing stays pending.
    texture->Apply();
    return texture;
}

// Storing the made picture in the sprite is what makes later calls return the same one.
Texture* Texture2D::PictureFor(Sprite& sprite) {
    if (Texture* existing = sprite.texture.Get()) return existing;
    const auto side = [](float value) {
        // Clamped while still a float, so a huge size cannot overflow the conversion: 0.3 becomes
        // 1, 9000 becomes 4096, and NaN or infinity becomes 64.
        return std::isfinite(value) ? static_cast<int>(std::lround(std::clamp(value, 1.0f, 4096.0f))) : 64;
    };
    const int w = side(sprite.size.x);
    const int h = side(sprite.size.y);
    Texture2D* picture = CreatePattern(sprite.tint, sprite.pattern, w, h);
    // Replaces the name made of pattern and tint that CreatePattern gave it.
    picture->SetName(sprite.GetName());
    sprite.texture = picture;
    return picture;
}

}  // namespace Engine
