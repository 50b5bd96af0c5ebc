#pragma once
// The mesh-painting package's paintable texture: a picture of its own, painted from a starting picture and
// bound into one material slot of the renderer on its object (slots are 0-based; on the doll's body slot 0 is
// the skin material, slot 1 the painted skin, slot 2 the make-up; a slot past the mesh's sub-mesh count draws
// over the last sub-mesh as a layer). It paints only while it is switched on (enabled); switched off it keeps
// showing its picture, and switching it on rebinds it into its slot. It registers with the `Paintable` on its
// object (added when missing) and gets its slot's material cloned for its renderer (`MaterialCloner`).
// Stamps stay in texture space and do not cross a seam of the mesh's texture layout: author paintable meshes
// with few seams.
//
// A copy (a doll copy made by Instantiate) starts from its original's pictures, sharing their pixels until
// either side paints (copy on write).
#include "engine/Component.h"
#include "engine/Math.h"
#include "engine/Object.h"
#include "engine/Texture2D.h"
#include "engine/TextureAsset.h"

#include <cstdint>
#include <span>
#include <string>
#include <vector>

namespace Engine {

class Paintable;
class PaintChangeCounter;
class Renderer;
class Texture;
struct PaintBrush;
struct PaintStamp;

class PaintableTexture : public Component {
public:
    static constexpr int kDefaultSize = 256;

    PaintableTexture() = default;
    PaintableTexture(const PaintableTexture& other);

    int materialSlot = 0;              // the renderer slot painted on
    std::string slotProperty;          // the slot material's texture property; empty: its main texture
    int width = 0;                     // size of the picture, read when it is made; 0: the starting picture's
    int height = 0;                    //   (kDefaultSize without one)
    Color startColor = Color::White(); // tints the starting picture; without a picture the texture starts this colour
    Ref<TextureAsset> startTexture;    // the picture painting starts from (and clearing returns to); unset: the
                                       //   picture given to SetTexture, else what the slot showed when made

    /// Makes `texture` the starting picture; once the texture is made, what was painted is cleared to it.
    void SetTexture(TextureAsset* texture);
    /// The same with a picture made at run time (a loaded or captured one); the asset field is cleared.
    void SetTexture(Texture2D* texture);
    /// Back to the starting picture and colour.
    void Clear();
    /// Replaces what is painted with the picture in `png`, scaled to this texture's size (the starting picture
    /// stays); false, with a warning and nothing changed, when the bytes are no picture.
    bool LoadFromPng(std::span<const uint8_t> png);

    /// The painted picture (what the slot shows), or null before the texture is made.
    Texture2D* Painting() const { return painting.Get(); }
    /// The starting picture at this texture's size and tint (what clearing and erasing return to), or null.
    Texture2D* StartPicture() const { return start.Get(); }
    /// The `Paintable` this texture is registered with, or null (never made, or unregistered).
    Paintable* GetPaintable() const;
    /// Whether a stamp on a triangle of `subMesh` lands on this texture (a layer slot past the mesh's
    /// sub-meshes covers the last one).
    bool PaintsSubMesh(int subMesh) const;

    /// Paints one stamp now; answers the block of texels it may have changed (empty when nothing was painted:
    /// switched off, unregistered, no renderer, no picture, or the stamp off the texture).
    PixelRect Stamp(const PaintStamp& stamp, const PaintBrush& brush);
    /// Makes the picture (first time) and puts it into its material slot again.
    void Rebind();

    /// Counters keep their ratio up to date from the stamps they are told of.
    void AddWatcher(PaintChangeCounter* counter);
    void RemoveWatcher(PaintChangeCounter* counter);

    void OnEnable() override;
    /// The slot gets back what it showed before, and the pictures are freed.
    void OnDestroy() override;

private:
    friend class Paintable;
    bool Make();
    void Bind();
    void MakeStart();
    Texture2D* StartSource() const;
    Renderer* BoundRenderer() const;

    Ref<Texture2D> painting;
    Ref<Texture2D> start;
    Ref<Texture2D> copiedPainting;  // a copy's original's pictures, shared when the copy makes its own
    Ref<Texture2D> copiedStart;
    Ref<Texture2D> startPicture;    // the starting picture when `startTexture` is unset
    Ref<Texture> unbound;           // what the slot showed before this texture was bound into it
    Ref<Paintable> paintable;
    mutable Ref<Renderer> renderer;  // the renderer on this object, found once
    bool leftPaintable = false;     // unregistered: a later activation does not register it again
    bool unbindKnown = false;
    std::vector<Ref<PaintChangeCounter>> watchers;
};

}  // namespace Engine
