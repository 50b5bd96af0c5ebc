#include "engine/PaintBrush.h"

#include "engine/Texture2D.h"

#include <algorithm>

namespace Engine {
namespace {

float Mix(float from, float to, float t) { return from + (to - from) * t; }

Color Mix(const Color& from, const Color& to, float t) {
    return {Mix(from.r, to.r, t), Mix(from.g, to.g, t), Mix(from.b, to.b, t), Mix(from.a, to.a, t)};
}

}  // namespace

float PaintBrush::StrengthAt(float distance) const {
    if (!(distance <= 1.0f)) return 0.0f;
    const float strength = std::clamp(opacity, 0.0f, 1.0f);
    const float hard = std::clamp(hardness, 0.0f, 1.0f);
    if (distance <= hard) return strength;
    const float t = (distance - hard) / (1.0f - hard);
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

Color32 BlendTexel(const PaintBlendMode& mode, const Color32& current, const Color32& start, const Color& source,
                   float strength, const Color& blurred) {
    const Color was = current.ToColor();
    Color now = was;
    switch (mode.kind) {
        case PaintBlend::Normal: {
            // "Over" with straight alpha, so paint on a transparent layer keeps its own colour.
            const float a = std::clamp(strength * source.a, 0.0f, 1.0f);
            const float kept = was.a * (1.0f - a);
            now.a = a + kept;
            if (now.a > 0.0f) {
                now.r = (source.r * a + was.r * kept) / now.a;
                now.g = (source.g * a + was.g * kept) / now.a;
                now.b = (source.b * a + was.b * kept) / now.a;
            }
            break;
        }
        case PaintBlend::Multiply: {
            const float a = std::clamp(strength * source.a, 0.0f, 1.0f);
            now.r = Mix(was.r, was.r * source.r, a);
            now.g = Mix(was.g, was.g * source.g, a);
            now.b = Mix(was.b, was.b * source.b, a);
            break;
        }
        case PaintBlend::Replace: now = Mix(was, source, strength); break;
        case PaintBlend::Erase: now = Mix(was, start.ToColor(), strength); break;
        case PaintBlend::Blur: now = Mix(was, blurred, strength); break;
    }
    const Vector4 weight = glm::clamp(mode.channels, Vector4(0.0f), Vector4(1.0f));
    return Color32::From({Mix(was.r, now.r, weight.x), Mix(was.g, now.g, weight.y), Mix(was.b, now.b, weight.z),
                          Mix(was.a, now.a, weight.w)});
}

}  // namespace Engine
