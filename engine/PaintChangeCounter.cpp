/*
 * Keeps a running count of the watched texture's texels that differ from a reference, along two
 * paths that share `basis`, `differs` and `differing`. Reads go through Refresh, which registers
 * with the watched texture and calls Recount when the stored basis no longer equals the current
 * one. Stamps arrive through TexelsPainted, which adjusts the count only if the stamp began from
 * the counted picture version, and then moves that version on. When it cannot, it leaves `basis`
 * stale, and that mismatch makes the next read recount.
 */
#include "engine/PaintChangeCounter.h"

#include "engine/GameObject.h"
#include "engine/PaintableTexture.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace Engine {
namespace {

ObjectId IdOf(const Object* object) { return object ? object->Id() : ObjectId{}; }
uint64_t VersionOf(const Texture2D* texture) { return texture ? texture->Version() : 0; }

}  // namespace

// Only settings are copied. The count, the registration and `ownTexture` start empty, so the copy
// looks up its texture and registers for itself.
PaintChangeCounter::PaintChangeCounter(const PaintChangeCounter& other)
    : Component(other),
      paintableTexture(other.paintableTexture),
      referenceTexture(other.referenceTexture),
      maskTexture(other.maskTexture),
      threshold(other.threshold),
      referencePicture(other.referencePicture),
      maskPicture(other.maskPicture) {}

void PaintChangeCounter::Watch(PaintableTexture* texture) { paintableTexture = texture; }

// The asset is cleared because Reference looks at it first and it would hide `picture`. Nothing is
// recounted here: the change shows up when the next read compares bases.
void PaintChangeCounter::SetReference(Texture2D* picture) {
    referenceTexture.Reset();
    referencePicture = picture;
}

void PaintChangeCounter::SetMask(Texture2D* picture) {
    maskTexture.Reset();
    maskPicture = picture;
}

PaintableTexture* PaintChangeCounter::Watched() const {
    // A watched texture that is gone counts nothing rather than another texture.
    if (paintableTexture.IsSet()) return paintableTexture.Get();
    // The search result is kept between calls and given up once it is marked for destruction, so a
    // replacement on this object can be found.
    if (PaintableTexture* known = ownTexture.Get(); known && !known->IsMarkedForDestroy()) return known;
    PaintableTexture* found = GetComponent<PaintableTexture>();
    ownTexture = found;
    return found;
}

const Texture2D* PaintChangeCounter::Reference(const PaintableTexture& texture) const {
    if (TextureAsset* asset = referenceTexture.Get()) return asset->Get();
    if (const Texture2D* picture = referencePicture.Get()) return picture;
    return texture.StartPicture();
}

const Texture2D* PaintChangeCounter::Mask() const {
    if (TextureAsset* asset = maskTexture.Get()) return asset->Get();
    return maskPicture.Get();
}

// Ids catch a swapped texture, versions an edited one. A missing picture, reference or mask gives
// a default id and version 0, so gaining or losing one also changes the basis.
PaintChangeCounter::Basis PaintChangeCounter::CurrentBasis(const PaintableTexture& texture) const {
    Basis now;
    const Texture2D* picture = texture.Painting();
    const Texture2D* reference = Reference(texture);
    const Texture2D* mask = Mask();
    now.texture = texture.Id();
    now.picture = IdOf(picture);
    now.pictureVersion = VersionOf(picture);
    now.reference = IdOf(reference);
    now.referenceVersion = VersionOf(reference);
    now.mask = IdOf(mask);
    now.maskVersion = VersionOf(mask);
    // A channel differs by more than the threshold when its 0..255 difference exceeds this.
    now.limit = static_cast<int>(std::floor(std::clamp(threshold, 0.0f, 1.0f) * 255.0f));
    now.width = picture ? picture->Width() : 0;
    now.height = picture ? picture->Height() : 0;
    return now;
}

bool PaintChangeCounter::Differs(const Color32& a, const Color32& b) const {
    // Without early outs, so a row of texels compiles to straight-line code.
    const int most = std::max(std::max(std::abs(a.r - b.r), std::abs(a.g - b.g)),
                              std::max(std::abs(a.b - b.b), std::abs(a.a - b.a)));
    // With threshold 0.1 the limit is floor(25.5) = 25: a largest channel gap of 25 counts as
    // equal, 26 as differing. Threshold 1 gives 255, which no gap exceeds.
    return most > basis.limit;
}

// Recount fills one of the two sources whenever there is a picture; the pointer is null if neither
// is there.
const Color32* PaintChangeCounter::ReferenceTexels() const {
    if (const Texture2D* same = sameSizeReference.Get()) return same->RawPixels().data();
    return scaledReference ? scaledReference->data() : nullptr;
}

void PaintChangeCounter::Recount(const PaintableTexture& texture, const Basis& now) {
    // Stored before the scan because Differs reads `basis.limit`. `counted` is set even without a
    // picture, so repeated reads return 0 at once until the basis changes.
    basis = now;
    counted = true;
    differing = 0;
    total = 0;
    differs.clear();
    inside.clear();
    scaledReference.reset();
    sameSizeReference.Reset();
    const Texture2D* picture = texture.Painting();
    if (!picture) return;
    const int w = picture->Width();
    const int h = picture->Height();
    const size_t count = static_cast<size_t>(w) * static_cast<size_t>(h);

    const Texture2D* reference = Reference(texture);
    if (reference && reference->Width() == w && reference->Height() == h) {
        sameSizeReference = reference;
    } else if (reference) {
        // Held as the scaled copy's own store: scaled copies of one picture share it, unchanged.
        Texture2D scaled(1, 1, TextureFormat::RGBA32);
        scaled.CopyScaled(*reference, w, h, TextureFormat::RGBA32);
        scaledReference = scaled.PixelSnapshot();
    } else {
        // With no reference at all, texels are compared with transparent black, so an opaque black
        // texel differs by 255 in alpha.
        scaledReference = std::make_shared<const std::vector<Color32>>(count, Color32{0, 0, 0, 0});
    }
    if (const Texture2D* mask = Mask()) {
        Texture2D scaled(1, 1, TextureFormat::RGBA32);
        scaled.CopyScaled(*mask, w, h, TextureFormat::RGBA32);
        inside.resize(count);
        const std::vector<Color32>& texels = scaled.RawPixels();
        for (size_t i = 0; i < count; ++i) {
            const Color32& m = texels[i];
            // A mask texel of (200, 0, 0, 255) is inside, as one bright channel is enough; (127,
            // 127, 127, 255) is outside, and so is white with alpha 127.
            inside[i] = m.a > 127 && std::max({m.r, m.g, m.b}) > 127 ? 1 : 0;
        }
    }

    const Color32* ref = ReferenceTexels();
    const std::vector<Color32>& texels = picture->RawPixels();
    // Texels outside the mask keep 0 here, so the sum of `differs` equals `differing`.
    // TexelsPainted depends on that when it adds only the change.
    differs.assign(count, 0);
    for (size_t i = 0; i < count; ++i) {
        if (!inside.empty() && !inside[i]) continue;
        ++total;
        if (Differs(texels[i], ref[i])) {
            differs[i] = 1;
            ++differing;
        }
    }
}

void PaintChangeCounter::Follow(PaintableTexture* texture) {
    if (registeredWith.Get() == texture) return;
    if (PaintableTexture* old = registeredWith.Get()) old->RemoveWatcher(this);
    if (texture) texture->AddWatcher(this);
    registeredWith = texture;
}

void PaintChangeCounter::Refresh() {
    PaintableTexture* texture = Watched();
    Follow(texture);
    if (!texture) {
        // Forces a full scan once a texture is there again, whatever the old basis held.
        counted = false;
        differing = 0;
        total = 0;
        return;
    }
    const Basis now = CurrentBasis(*texture);
    if (!counted || !(now == basis)) Recount(*texture, now);
}

float PaintChangeCounter::Ratio() {
    Refresh();
    return total > 0 ? static_cast<float>(differing) / static_cast<float>(total) : 0.0f;
}

int PaintChangeCounter::DifferingCount() {
    Refresh();
    return differing;
}

int PaintChangeCounter::CountedCount() {
    Refresh();
    return total;
}

void PaintChangeCounter::TexelsPainted(const PaintableTexture& texture, const PixelRect& rect,
                                       const PaintStamp::Metric& reach, uint64_t before, uint64_t after) {
    if (!counted || !IsActiveAndEnabled() || &texture != registeredWith.Get()) return;
    // Only a stamp on the picture exactly as counted can be folded in; anything else waits for a recount.
    Basis expected = CurrentBasis(texture);
    // The picture already carries its new version, so the old one is put back for the comparison.
    // Counted at 7, a stamp from 7 to 8 matches and the basis moves to 8. Had a clear made it 8
    // first, a stamp from 8 to 9 would not match 7, and the count waits for a read.
    expected.pictureVersion = before;
    if (!(expected == basis)) return;
    const Texture2D* picture = texture.Painting();
    if (!picture || (!sameSizeReference && !scaledReference)) return;
    const int w = basis.width;
    const Color32* ref = ReferenceTexels();
    const std::vector<Color32>& texels = picture->RawPixels();
    const PixelRect area{std::max(0, rect.x), std::max(0, rect.y),
                         std::min(rect.x + rect.width, basis.width) - std::max(0, rect.x),
                         std::min(rect.y + rect.height, basis.height) - std::max(0, rect.y)};
    // Byte stores may alias anything, so everything the loop reads is held in locals first.
    const uint8_t* const mask = inside.empty() ? nullptr : inside.data();
    uint8_t* const flags = differs.data();
    const Color32* const now = texels.data();
    const PaintStamp::Metric spans = reach;
    const int limit = basis.limit;
    int change = 0;
    for (int y = area.y; y < area.y + area.height; ++y) {
        // These starting values describe an empty row: with `last` at -1 the size_t sum wraps
        // round, `end` equals `begin`, and the texel loop does not run.
        int first = 0, last = -1;
        spans.Span(y, area, first, last);
        const size_t row = static_cast<size_t>(y) * static_cast<size_t>(w);
        const size_t begin = row + static_cast<size_t>(first);
        const size_t end = row + static_cast<size_t>(last) + 1;
        for (size_t i = begin; i < end; ++i) {
            const Color32 a = now[i];
            const Color32 b = ref[i];
            const int most = std::max(std::max(std::abs(a.r - b.r), std::abs(a.g - b.g)),
                                      std::max(std::abs(a.b - b.b), std::abs(a.a - b.a)));
            const int flag = (most > limit ? 1 : 0) & (mask ? mask[i] : 1);
            // A texel that starts to differ adds 1, one painted back to the reference takes 1 off,
            // and one already differing adds 0, so overlapping stamps are not counted twice.
            // `total` needs no update because the mask is unchanged.
            change += flag - flags[i];
            flags[i] = static_cast<uint8_t>(flag);
        }
    }
    differing += change;
    basis.pictureVersion = after;
}

void PaintChangeCounter::OnEnable() { Follow(Watched()); }

void PaintChangeCounter::OnDestroy() {
    if (PaintableTexture* texture = registeredWith.Get()) texture->RemoveWatcher(this);
}

}  // namespace Engine
