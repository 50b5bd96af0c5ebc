/*
 * Turns a mask and a picture of equal size into a covered share and the centre of one lacking
 * texel. Mask indices are filtered into the lacking ones, and both lists persist between calls,
 * rebuilt when their source changes.
 */
#include "app/LackFinder.h"

#include "engine/Texture2D.h"

namespace Glimmora {

Lack LackFinder::Find(const Engine::Texture2D* picture, const Engine::Texture2D* mask, int turn) {
    Lack lack;
    if (!picture || !mask || picture->Width() != mask->Width() || picture->Height() != mask->Height()) return lack;
    // Must run before ListMissing, which reads inside and relies on pictureSource being reset when
    // the mask changes.
    ListInside(*mask);
    ListMissing(*picture);
    // An empty mask reports zero covered and no uv, avoiding division by zero.
    if (inside.empty()) return lack;
    lack.covered = 1.0f - static_cast<float>(missing.size()) / static_cast<float>(inside.size());
    if (!missing.empty()) {
        // The stride scatters successive turns: with 10 lacking texels, turns 0, 1, 2 take entries
        // 0, 9, 8.
        const size_t i = missing[(static_cast<size_t>(turn) * 7919u) % missing.size()];
        const int w = picture->Width();
        // Half a texel is added to hit its centre: index 5 in a 4 by 2 picture gives (0.375,
        // 0.75).
        lack.uv = Engine::Vector2((static_cast<float>(i % static_cast<size_t>(w)) + 0.5f) / static_cast<float>(w),
                                  (static_cast<float>(i / static_cast<size_t>(w)) + 0.5f) /
                                      static_cast<float>(picture->Height()));
    }
    return lack;
}

LackFinder::Source LackFinder::SourceOf(const Engine::Texture2D& picture) {
    return {picture.Id(), picture.RawPixels().data(), picture.Version()};
}

void LackFinder::ListInside(const Engine::Texture2D& mask) {
    const Source now = SourceOf(mask);
    if (now == maskSource) return;
    maskSource = now;
    pictureSource = {};  // listed against another mask
    inside.clear();
    const std::vector<Engine::Color32>& texels = mask.RawPixels();
    for (size_t i = 0; i < texels.size(); ++i)
        if (texels[i].a >= 128) inside.push_back(static_cast<uint32_t>(i));
}

void LackFinder::ListMissing(const Engine::Texture2D& picture) {
    const Source now = SourceOf(picture);
    if (now == pictureSource) return;
    pictureSource = now;
    missing.clear();
    const Engine::Color32* texels = picture.RawPixels().data();
    // Mask indices fit the picture because Find has compared the sizes.
    for (const uint32_t i : inside)
        if (texels[i].a < 60) missing.push_back(i);
}

}  // namespace Glimmora
