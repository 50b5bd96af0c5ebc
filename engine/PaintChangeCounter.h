#pragma once
// The mesh-painting package's change counter: the share (0..1) of a paintable texture's texels inside a mask
// that differ from a comparison picture by more than a threshold. It is kept up stamp by stamp (each stamp
// recounts only the texels it touched, so a stamp plus a read costs as much as the brush's area); a new
// comparison picture, mask or threshold, or any other change of the watched picture (a clear, a load), costs
// one recount at the next read. While it is switched off it is not kept up and recounts when read.
#include "engine/Component.h"
#include "engine/Object.h"
#include "engine/PaintStamp.h"
#include "engine/Texture2D.h"
#include "engine/TextureAsset.h"

#include <cstdint>
#include <memory>
#include <vector>

namespace Engine {

class PaintableTexture;

class PaintChangeCounter : public Component {
public:
    PaintChangeCounter() = default;
    /// A copy counts afresh when first read.
    PaintChangeCounter(const PaintChangeCounter& other);

    Ref<PaintableTexture> paintableTexture;  // the watched texture; unset: the first paintable texture on this object
    Ref<TextureAsset> referenceTexture;      // the picture changes are counted against (scaled to the watched
                                             //   size); unset: SetReference's picture, else the starting picture
    Ref<TextureAsset> maskTexture;           // texels counted: where it is light and opaque; unset: SetMask's
                                             //   picture, else every texel
    float threshold = 0.1f;                  // a texel differs when a channel differs by more than this (0..1)

    /// Watches `texture` from now on.
    void Watch(PaintableTexture* texture);
    /// Counts against a picture made at run time (the asset field is cleared); null: the starting picture.
    void SetReference(Texture2D* picture);
    /// Counts inside a picture made at run time (the asset field is cleared); null: every texel.
    void SetMask(Texture2D* picture);
    /// The share of the counted texels that differ, 0..1 (0 with nothing to count or no picture).
    float Ratio();
    /// Texels that differ, and texels counted.
    int DifferingCount();
    int CountedCount();

    /// Told by the watched texture after a stamp changed texels of `rect` within `reach`, its version going
    /// from `before` to `after`.
    void TexelsPainted(const PaintableTexture& texture, const PixelRect& rect, const PaintStamp::Metric& reach,
                       uint64_t before, uint64_t after);

    void OnEnable() override;
    void OnDestroy() override;

private:
    /// What the count was made for; any difference but the watched picture's stamps means a recount.
    struct Basis {
        ObjectId texture;
        ObjectId picture;
        uint64_t pictureVersion = 0;
        ObjectId reference;
        uint64_t referenceVersion = 0;
        ObjectId mask;
        uint64_t maskVersion = 0;
        int limit = 0;
        int width = 0;
        int height = 0;
        friend bool operator==(const Basis&, const Basis&) = default;
    };
    PaintableTexture* Watched() const;
    /// Tells `texture` (and no other) to report its stamps here.
    void Follow(PaintableTexture* texture);
    const Texture2D* Reference(const PaintableTexture& texture) const;
    const Texture2D* Mask() const;
    Basis CurrentBasis(const PaintableTexture& texture) const;
    /// Brings the count up to date with one full scan when its basis changed.
    void Refresh();
    void Recount(const PaintableTexture& texture, const Basis& now);
    bool Differs(const Color32& a, const Color32& b) const;
    const Color32* ReferenceTexels() const;

    Basis basis;
    bool counted = false;
    std::vector<uint8_t> differs;          // per texel: inside the mask and differing
    std::vector<uint8_t> inside;           // per texel: inside the mask (empty: all)
    std::shared_ptr<const std::vector<Color32>> scaledReference;  // the reference at the watched size, when
                                                                  //   its own size differs
    Ref<Texture2D> sameSizeReference;      // the reference read in place, when its size matches
    int differing = 0;
    int total = 0;
    Ref<PaintableTexture> registeredWith;
    mutable Ref<PaintableTexture> ownTexture;  // the first paintable texture on this object, found once
    Ref<Texture2D> referencePicture;
    Ref<Texture2D> maskPicture;
};

}  // namespace Engine
