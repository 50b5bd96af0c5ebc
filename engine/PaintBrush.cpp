#include "engine/PaintBrush.h"

#include "engine/ColorLanes.h"
#include "engine/Texture2D.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <vector>

namespace Engine {
namespace {

// Colours are worked on as four floats at once (r, g, b, a), in the compiler's vector registers: a stamp
// blends thousands of texels.
using Texel = float __attribute__((vector_size(16)));
using Lanes = int __attribute__((vector_size(16)));
constexpr float kInv255 = 1.0f / 255.0f;

Texel ToTexel(const Color32& c) { return __builtin_convertvector(ColorLanes::UnpackBytes(c), Texel) * kInv255; }
Texel ToTexel(const Color& c) { return Texel{c.r, c.g, c.b, c.a}; }
/// Rounds as Color32::From does.
Color32 ToColor32(const Texel& t) {
    Texel scaled = t * 255.0f + 0.5f;
    scaled = scaled < 0.0f ? 0.0f : scaled;
    scaled = scaled > 255.0f ? 255.0f : scaled;
    return ColorLanes::PackBytes(__builtin_convertvector(scaled, Lanes));
}
Texel Mix(const Texel& from, const Texel& to, float t) { return from + (to - from) * t; }

/// The average of the texels within `kernel` of (x, y), read from `block` (the texels of `area`).
Texel BoxAverage(const std::vector<Color32>& block, const PixelRect& area, int x, int y, int kernel) {
    Texel sum = {0.0f, 0.0f, 0.0f, 0.0f};
    int count = 0;
    const int y0 = std::max(area.y, y - kernel), y1 = std::min(area.y + area.height - 1, y + kernel);
    const int x0 = std::max(area.x, x - kernel), x1 = std::min(area.x + area.width - 1, x + kernel);
    for (int sy = y0; sy <= y1; ++sy) {
        for (int sx = x0; sx <= x1; ++sx) {
            sum += ToTexel(block[static_cast<size_t>(sy - area.y) * static_cast<size_t>(area.width) +
                                 static_cast<size_t>(sx - area.x)]);
            ++count;
        }
    }
    return sum / static_cast<float>(std::max(1, count));
}

/// What the blend kind makes of one texel: `was` is what is there, `start` the starting picture's texel,
/// `source` the brush's colour there, `strength` the brush's strength there, `blurred` the Blur kind's average.
template <PaintBlend Kind>
Texel Blended(const Texel& was, const Texel& start, const Texel& source, float strength, const Texel& blurred) {
    if constexpr (Kind == PaintBlend::Normal) {
        // "Over" with straight alpha, so paint on a transparent layer keeps its own colour.
        const float a = std::clamp(strength * source[3], 0.0f, 1.0f);
        const float kept = was[3] * (1.0f - a);
        const float alpha = a + kept;
        if (!(alpha > 0.0f)) return was;
        Texel now = (source * a + was * kept) * (1.0f / alpha);
        now[3] = alpha;
        return now;
    } else if constexpr (Kind == PaintBlend::Multiply) {
        const float a = std::clamp(strength * source[3], 0.0f, 1.0f);
        Texel now = Mix(was, was * source, a);
        now[3] = was[3];
        return now;
    } else if constexpr (Kind == PaintBlend::Replace) {
        return Mix(was, source, strength);
    } else if constexpr (Kind == PaintBlend::Erase) {
        return Mix(was, start, strength);
    } else {
        return Mix(was, blurred, strength);
    }
}

/// The blend-mode texture read as SourceAt reads it, its sample positions worked out once per stamp: the
/// two texels along each axis (wrapped or clamped by the texture's own mode) and the weight of the second.
struct SourceSampler {
    struct Tap {
        int first = 0;
        int second = 0;
        float weight = 0.0f;
    };
    const Color32* texels = nullptr;  // null: no texture
    int pictureWidth = 0;
    bool sameSize = false;  // read texel for texel
    std::vector<Tap> across;  // for the stamp's columns, from its left edge
    std::vector<Tap> up;      // for the stamp's rows, from its bottom edge

    static int Wrapped(int value, int size, TextureWrapMode mode) {
        if (mode == TextureWrapMode::Clamp) return std::clamp(value, 0, size - 1);
        const int wrapped = value % size;
        return wrapped < 0 ? wrapped + size : wrapped;
    }
    static std::vector<Tap> Taps(int from, int count, int size, int pictureSize, TextureWrapMode mode) {
        std::vector<Tap> taps(static_cast<size_t>(std::max(0, count)));
        for (int i = 0; i < count; ++i) {
            float at = (static_cast<float>(from + i) + 0.5f) / static_cast<float>(size);
            if (mode == TextureWrapMode::Repeat)
                at -= std::floor(at);
            else
                at = std::clamp(at, 0.0f, 1.0f);
            const float f = at * static_cast<float>(pictureSize) - 0.5f;
            const int lower = static_cast<int>(std::floor(f));
            taps[static_cast<size_t>(i)] = {Wrapped(lower, pictureSize, mode), Wrapped(lower + 1, pictureSize, mode),
                                            f - static_cast<float>(lower)};
        }
        return taps;
    }
    void Prepare(const Texture2D* picture, int width, int height, const PixelRect& rect) {
        if (!picture) return;
        texels = picture->RawPixels().data();
        pictureWidth = picture->Width();
        sameSize = picture->Width() == width && picture->Height() == height;
        if (sameSize) return;
        across = Taps(rect.x, rect.width, width, picture->Width(), picture->wrapMode);
        up = Taps(rect.y, rect.height, height, picture->Height(), picture->wrapMode);
    }
    /// The texture's colour at texel (x, y) of the painted picture (`index` = y x width + x there).
    Texel At(int x, int y, size_t index, const PixelRect& rect) const {
        if (sameSize) return ColorLanes::FromColor32(texels[index]);
        const Tap& column = across[static_cast<size_t>(x - rect.x)];
        const Tap& row = up[static_cast<size_t>(y - rect.y)];
        const Color32* bottom = texels + static_cast<size_t>(row.first) * static_cast<size_t>(pictureWidth);
        const Color32* top = texels + static_cast<size_t>(row.second) * static_cast<size_t>(pictureWidth);
        const Texel lower = Mix(ColorLanes::FromColor32(bottom[column.first]), ColorLanes::FromColor32(bottom[column.second]),
                                column.weight);
        const Texel upper =
            Mix(ColorLanes::FromColor32(top[column.first]), ColorLanes::FromColor32(top[column.second]), column.weight);
        return Mix(lower, upper, row.weight);
    }
};

/// Everything one stamp needs besides the texels, worked out once.
struct StampWork {
    const PaintBrush* brush = nullptr;
    std::span<Color32> texels;
    std::span<const Color32> start;  // empty unless erasing
    int width = 0;
    int height = 0;
    PixelRect rect;
    PaintStamp::Metric metric;
    PaintBrush::Falloff falloff;
    Texel constantSource = {1.0f, 1.0f, 1.0f, 1.0f};
    bool plainSource = true;  // no blend-mode texture
    SourceSampler sampler;
    bool allChannels = true;
    Texel channels = {1.0f, 1.0f, 1.0f, 1.0f};
    std::vector<Color32> block;  // Blur: the texels around, as they were
    PixelRect around;
    int kernel = 1;
};

template <PaintBlend Kind>
void PaintRows(const StampWork& work) {
    // Copied out: the texel writes below could alias `work`, which would reload every field per texel.
    const PixelRect rect = work.rect;
    const PaintStamp::Metric metric = work.metric;
    const PaintBrush::Falloff falloff = work.falloff;
    const Texel constantSource = work.constantSource;
    const Texel channels = work.channels;
    const bool plainSource = work.plainSource;
    const SourceSampler& sampler = work.sampler;
    const bool allChannels = work.allChannels;
    const int width = work.width;
    Color32* const texels = work.texels.data();
    const Color32* const start = work.start.empty() ? nullptr : work.start.data();
    // Neighbouring texels are often alike (a clear layer, a patch of one colour): with one colour painted, a
    // texel at the brush's full strength whose inputs match the last such texel's gets that texel's result
    // without blending it again. Blur's inputs are a whole block; the soft rim's strengths differ texel by texel.
    const bool reuses = Kind != PaintBlend::Blur && plainSource;
    bool haveLast = false;
    Color32 lastWas{};
    Color32 lastBegin{};
    Color32 lastNow{};
    for (int y = rect.y; y < rect.y + rect.height; ++y) {
        int first = 0, last = -1;
        metric.Span(y, rect, first, last);
        const size_t row = static_cast<size_t>(y) * static_cast<size_t>(width);
        for (int x = first; x <= last; ++x) {
            const float squared = metric.At(x, y);
            if (!(squared <= 1.0f)) continue;
            // A hard brush needs no distance: its strength is the same to the rim.
            const float strength = falloff.hard >= 1.0f ? falloff.strength : falloff.At(std::sqrt(squared));
            if (strength <= 0.0f) continue;
            const size_t index = row + static_cast<size_t>(x);
            const Color32 wasBytes = texels[index];
            Texel source = constantSource;
            if constexpr (Kind != PaintBlend::Erase && Kind != PaintBlend::Blur)
                if (!plainSource) source = constantSource * sampler.At(x, y, index, rect);
            Color32 beginBytes{};
            if constexpr (Kind == PaintBlend::Erase) beginBytes = start ? start[index] : wasBytes;
            const bool full = reuses && strength == falloff.strength;
            if (full && haveLast && wasBytes == lastWas && beginBytes == lastBegin) {
                texels[index] = lastNow;
                continue;
            }
            const Texel was = ToTexel(wasBytes);
            Texel blurred = {};
            if constexpr (Kind == PaintBlend::Blur) blurred = BoxAverage(work.block, work.around, x, y, work.kernel);
            Texel begin = {};
            if constexpr (Kind == PaintBlend::Erase) begin = ToTexel(beginBytes);
            Texel now = Blended<Kind>(was, begin, source, strength, blurred);
            if (!allChannels) now = was + (now - was) * channels;
            const Color32 painted = ToColor32(now);
            texels[index] = painted;
            if (full) {
                haveLast = true;
                lastWas = wasBytes;
                lastBegin = beginBytes;
                lastNow = painted;
            }
        }
    }
}

}  // namespace

PaintBrush::Falloff::Falloff(const PaintBrush& brush)
    : strength(std::clamp(brush.opacity, 0.0f, 1.0f)),
      hard(std::clamp(brush.hardness, 0.0f, 1.0f)),
      inverseSoft(hard < 1.0f ? 1.0f / (1.0f - hard) : 0.0f) {}

float PaintBrush::Falloff::At(float distance) const {
    if (!(distance <= 1.0f)) return 0.0f;
    if (distance <= hard) return strength;
    const float t = (distance - hard) * inverseSoft;
    return strength * (1.0f - t * t * (3.0f - 2.0f * t));
}

Color PaintBrush::SourceAt(int x, int y, int width, int height) const {
    Color source = color * blendMode.color;
    if (const Texture2D* picture = blendMode.texture.Get()) {
        if (picture->Width() == width && picture->Height() == height) {
            source = source * picture->RawPixels()[static_cast<size_t>(y) * static_cast<size_t>(width) +
                                                   static_cast<size_t>(x)].ToColor();
        } else {
            source = source * picture->GetPixelBilinear((static_cast<float>(x) + 0.5f) / static_cast<float>(width),
                                                        (static_cast<float>(y) + 0.5f) / static_cast<float>(height));
        }
    }
    return source;
}

void PaintBrush::PaintTexels(std::span<Color32> texels, std::span<const Color32> start, int width, int height,
                             const PixelRect& rect, const PaintStamp::Metric& metric) const {
    const PaintBlendMode& mode = blendMode;
    StampWork work{.brush = this,
                   .texels = texels,
                   .start = mode.kind == PaintBlend::Erase ? start : std::span<const Color32>(),
                   .width = width,
                   .height = height,
                   .rect = rect,
                   .metric = metric,
                   .falloff = Falloff(*this),
                   .constantSource = ToTexel(color * mode.color),
                   .plainSource = !mode.texture,
                   .sampler = {},
                   .allChannels = mode.channels == Vector4(1.0f),
                   .channels = ToTexel(Color::FromVector(glm::clamp(mode.channels, Vector4(0.0f), Vector4(1.0f)))),
                   .block = {},
                   .around = {},
                   .kernel = std::max(1, mode.kernel)};
    if (mode.kind != PaintBlend::Erase && mode.kind != PaintBlend::Blur)
        work.sampler.Prepare(mode.texture.Get(), width, height, rect);
    work.plainSource = work.sampler.texels == nullptr;  // a texture gone paints the plain colour, as SourceAt does
    if (mode.kind == PaintBlend::Blur) {
        // Read before anything is written, so each texel averages the picture as it was.
        const int k = work.kernel;
        work.around.x = std::max(0, rect.x - k);
        work.around.y = std::max(0, rect.y - k);
        work.around.width = std::min(width, rect.x + rect.width + k) - work.around.x;
        work.around.height = std::min(height, rect.y + rect.height + k) - work.around.y;
        work.block.reserve(static_cast<size_t>(work.around.width) * static_cast<size_t>(work.around.height));
        for (int y = work.around.y; y < work.around.y + work.around.height; ++y)
            for (int x = work.around.x; x < work.around.x + work.around.width; ++x)
                work.block.push_back(texels[static_cast<size_t>(y) * static_cast<size_t>(width) + static_cast<size_t>(x)]);
    }
    // The rows lie a picture's width apart: ask for all of them at once rather than one cold row at a time.
    for (int y = rect.y; y < rect.y + rect.height; ++y) {
        const size_t first = static_cast<size_t>(y) * static_cast<size_t>(width) + static_cast<size_t>(rect.x);
        for (int x = 0; x < rect.width; x += 16) {
            __builtin_prefetch(&texels[first + static_cast<size_t>(x)], 1);
            if (!work.start.empty()) __builtin_prefetch(&work.start[first + static_cast<size_t>(x)]);
        }
    }
    switch (mode.kind) {
        case PaintBlend::Normal: PaintRows<PaintBlend::Normal>(work); break;
        case PaintBlend::Multiply: PaintRows<PaintBlend::Multiply>(work); break;
        case PaintBlend::Replace: PaintRows<PaintBlend::Replace>(work); break;
        case PaintBlend::Erase: PaintRows<PaintBlend::Erase>(work); break;
        case PaintBlend::Blur: PaintRows<PaintBlend::Blur>(work); break;
    }
}

}  // namespace Engine
