#pragma once
// Colours as four floats at once (r, g, b, a) in the compiler's vector registers, for loops over many texels
// that must give exactly what Color32::ToColor, Color::LerpUnclamped and Color32::From give one call at a time.
#include "engine/Math.h"

#include <bit>
#include <cstdint>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace Engine::ColorLanes {

using Lanes = float __attribute__((vector_size(16)));
using IntLanes = int __attribute__((vector_size(16)));
using ByteLanes = uint8_t __attribute__((vector_size(4)));

/// Each channel byte's value as Color32::ToColor divides it out.
struct ChannelTable {
    float value[256] = {};
    constexpr ChannelTable() {
        for (int i = 0; i < 256; ++i) value[i] = static_cast<float>(i) / 255.0f;
    }
};
inline constexpr ChannelTable kChannel;

/// Color32::ToColor.
inline Lanes FromColor32(const Color32& c) {
    return Lanes{kChannel.value[c.r], kChannel.value[c.g], kChannel.value[c.b], kChannel.value[c.a]};
}

/// Color::LerpUnclamped.
inline Lanes Mix(const Lanes& from, const Lanes& to, float t) { return from + (to - from) * t; }

/// Color32::From: clamped, scaled and rounded half away from zero. Adding a half and cutting rounds the same
/// for every value from a half up; below that the sum may round up to 1 where lround gives 0.
inline Color32 ToColor32(const Lanes& lanes) {
    Lanes scaled = lanes < 0.0f ? 0.0f : lanes;
    scaled = scaled > 1.0f ? 1.0f : scaled;
    scaled = scaled * 255.0f;
    IntLanes rounded = __builtin_convertvector(scaled + 0.5f, IntLanes);
    rounded = scaled < 0.5f ? 0 : rounded;
#if defined(__SSE2__)
    // Every lane holds 0..255, so the saturating packs only narrow.
    const __m128i packed = _mm_packus_epi16(_mm_packs_epi32(std::bit_cast<__m128i>(rounded), _mm_setzero_si128()),
                                            _mm_setzero_si128());
    return std::bit_cast<Color32>(_mm_cvtsi128_si32(packed));
#else
    return std::bit_cast<Color32>(__builtin_convertvector(rounded, ByteLanes));
#endif
}

}  // namespace Engine::ColorLanes
