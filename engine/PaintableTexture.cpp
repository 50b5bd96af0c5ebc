/*
 * Gives a component its own painted picture beside a starting picture of equal size, and keeps the
 * painted one in a material slot. Rebind leads the way: Make creates both pictures and registers
 * with the Paintable, then Bind puts the painting into the cloned material. Stamp lets a brush
 * edit the painted texels and tells the watching counters which block was touched. Clearing shares
 * the starting pixels with the painting again, and OnDestroy hands the slot back before freeing
 * the pictures.
 */
#include "engine/PaintableTexture.h"

#include "engine/ColorLanes.h"
#include "engine/GameObject.h"
#include "engine/ImageConversion.h"
#include "engine/Material.h"
#include "engine/MaterialCloner.h"
#include "engine/Mesh.h"
#include "engine/PaintBrush.h"
#include "engine/PaintChangeCounter.h"
#include "engine/PaintStamp.h"
#include "engine/Paintable.h"
#include "engine/Renderer.h"
#include "engine/Runtime.h"

#include <algorithm>
#include <cmath>
#include <span>
#include <vector>

namespace Engine {
namespace {

Texture* SlotTexture(const Material& material, const std::string& property) {
    return property.empty() ? material.GetMainTexture() : material.GetTexture(property);
}

void SetSlotTexture(Material& material, const std::string& property, Texture* texture) {
    if (property.empty()) {
        material.SetMainTexture(texture);
    } else {
        material.SetTexture(property, texture);
    }
}

bool Usable(const Texture2D* texture) { return texture && !texture->IsMarkedForDestroy(); }

/// A picture of one colour at one size, made once per runtime and shared by every starting picture of that
/// colour and size: a scene's many unpainted layers cost one picture until they are painted.
const Texture2D& PlainPicture(int width, int height, const Color32& fill) {
    // Handles, so pictures of a runtime that is gone read null and are made again.
    static std::vector<Ref<Texture2D>> made;
    // Dead handles go first, so the loop below can dereference each entry without a check.
    std::erase_if(made, [](const Ref<Texture2D>& picture) { return !Usable(picture.Get()); });
    for (const Ref<Texture2D>& known : made) {
        const Texture2D* picture = known.Get();
        // The first texel stands for the whole picture, because each one here is filled with a
        // single colour and handed out const.
        if (picture->Width() == width && picture->Height() == height && picture->RawPixels().front() == fill)
            return *picture;
    }
    auto* picture = Runtime::Current().CreateOwned<Texture2D>(width, height, TextureFormat::RGBA32);
    picture->SetName("Plain start picture");
    std::span<Color32> texels = picture->EditPixels();
    std::fill(texels.begin(), texels.end(), fill);
    made.emplace_back(picture);
    return *picture;
}

}  // namespace

// The original's pictures go into the copied handles while painting and start stay empty, so Make
// gives the copy pictures of its own. What to restore to the slot is carried over too; otherwise
// the copy could record the original's painting as the earlier content. The cached renderer and
// the watchers are left out, as they belong to the original. The paintable handle is copied, but
// GetPaintable answers null until the copy itself is registered.
PaintableTexture::PaintableTexture(const PaintableTexture& other)
    : Component(other),
      materialSlot(other.materialSlot),
      slotProperty(other.slotProperty),
      width(other.width),
      height(other.height),
      startColor(other.startColor),
      startTexture(other.startTexture),
      copiedPainting(other.painting),
      copiedStart(other.start),
      startPicture(other.startPicture),
      unbound(other.unbound),
      paintable(other.paintable),
      leftPaintable(other.leftPaintable),
      unbindKnown(other.unbindKnown) {}

Paintable* PaintableTexture::GetPaintable() const {
    Paintable* owner = paintable.Get();
    return owner && owner->IsRegistered(this) ? owner : nullptr;
}

Renderer* PaintableTexture::BoundRenderer() const {
    // Kept by handle: a stamp asks for it, and a look-up by type costs more than the texels of a small brush.
    if (Renderer* known = renderer.Get(); known && !known->IsMarkedForDestroy()) return known;
    Renderer* found = GetComponent<Renderer>();
    renderer = found;
    return found;
}

Texture2D* PaintableTexture::StartSource() const {
    if (TextureAsset* asset = startTexture.Get()) return asset->Get();
    if (Texture2D* picture = startPicture.Get(); Usable(picture)) return picture;
    return nullptr;
}

void PaintableTexture::MakeStart() {
    Texture2D* source = StartSource();
    // Each side is settled on its own: with width 512, height 0 and a 1024x128 source the picture
    // is 512x128, and without a source 512x256.
    int w = width > 0 ? width : (source ? source->Width() : kDefaultSize);
    int h = height > 0 ? height : (source ? source->Height() : kDefaultSize);
    // Once made, the picture keeps its size, so painting, starting picture and counters stay aligned.
    if (Texture2D* made = painting.Get()) {
        w = made->Width();
        h = made->Height();
    }
    Texture2D* picture = start.Get();
    const bool tinted = startColor != Color::White();
    if (!source) {
        picture->SharePixels(PlainPicture(w, h, Color32::From(startColor)));
        return;
    }
    picture->CopyScaled(*source, w, h, TextureFormat::RGBA32);
    if (!tinted) return;
    const ColorLanes::Lanes tint{startColor.r, startColor.g, startColor.b, startColor.a};
    for (Color32& texel : picture->EditPixels()) texel = ColorLanes::ToColor32(ColorLanes::FromColor32(texel) * tint);
}

bool PaintableTexture::Make() {
    if (Usable(painting.Get()) && Usable(start.Get())) return true;
    Runtime& runtime = Runtime::Current();
    // At most one picture is still usable here, and it is dropped because the two are remade as a
    // pair.
    for (Texture2D* old : {painting.Get(), start.Get()})
        if (Usable(old)) runtime.DestroyObjectAsset(old);
    // A texture without a starting picture starts from what its slot shows.
    if (!startPicture && !startTexture) {
        if (Renderer* renderer = BoundRenderer(); renderer && materialSlot >= 0 && materialSlot < renderer->MaterialCount())
            if (Material* material = renderer->SharedMaterials()[static_cast<size_t>(materialSlot)])
                startPicture = dynamic_cast<Texture2D*>(SlotTexture(*material, slotProperty));
    }
    auto* madeStart = runtime.CreateOwned<Texture2D>(1, 1);
    auto* madePainting = runtime.CreateOwned<Texture2D>(1, 1);
    madeStart->SetName(GetName() + " (start)");
    madePainting->SetName(GetName() + " (painted)");
    start = madeStart;
    // Stays empty until both pictures are filled: MakeStart takes its size from painting when that
    // is set, and the 1x1 placeholder would fix the size at 1x1.
    painting.Reset();
    Texture2D* fromPainting = copiedPainting.Get();
    Texture2D* fromStart = copiedStart.Get();
    // A copy needs both of its original's pictures; if either is gone or was never made, it begins
    // from the starting picture instead.
    if (Usable(fromPainting) && Usable(fromStart)) {
        madeStart->SharePixels(*fromStart);
        madePainting->SharePixels(*fromPainting);
    } else {
        MakeStart();
        madePainting->SharePixels(*madeStart);
    }
    painting = madePainting;
    copiedPainting.Reset();
    copiedStart.Reset();
    if (!leftPaintable) {
        Paintable* owner = GetComponent<Paintable>();
        if (!owner) owner = GetGameObject()->AddComponent<Paintable>();
        owner->Register(this);
    }
    return true;
}

void PaintableTexture::Bind() {
    Renderer* renderer = BoundRenderer();
    Texture2D* picture = painting.Get();
    if (!renderer || !Usable(picture) || materialSlot < 0 || materialSlot >= renderer->MaterialCount()) return;
    MaterialCloner* cloner = MaterialCloner::Find(*GetGameObject(), materialSlot);
    if (!cloner) cloner = GetGameObject()->AddComponent<MaterialCloner>(materialSlot);
    Material* material = cloner->Activate();
    if (!material) return;
    Texture* shown = SlotTexture(*material, slotProperty);
    if (shown == picture) return;
    // Recorded at the first binding only: a later one may find some other texture in the slot, and
    // that must not replace what OnDestroy puts back.
    if (!unbindKnown) {
        unbound = shown;
        unbindKnown = true;
    }
    SetSlotTexture(*material, slotProperty, picture);
    // A layer slot (past the mesh's sub-meshes) authored see-through shows nothing until it holds a picture;
    // bound, the picture's own alpha decides what shows over the skin.
    const Mesh* mesh = renderer->DrawnMesh();
    // With two sub-meshes, slots 0 and 1 draw their own sub-mesh and slot 2 is a layer; without a
    // mesh, layers begin at slot 1.
    const bool layer = materialSlot >= (mesh ? std::max(1, mesh->SubMeshCount()) : 1);
    if (layer && slotProperty.empty() && material->GetMainColor().a <= 0.0f)
        material->SetMainColor(Color::White());
}

void PaintableTexture::Rebind() {
    if (IsMarkedForDestroy() || !Make()) return;
    Bind();
}

void PaintableTexture::OnEnable() { Rebind(); }

void PaintableTexture::OnDestroy() {
    // Comes before the pictures are destroyed, so the material is not left pointing at a freed
    // one. A slot that shows something else by now is left alone.
    if (Renderer* renderer = BoundRenderer(); renderer && materialSlot >= 0 && materialSlot < renderer->MaterialCount()) {
        Material* material = renderer->SharedMaterials()[static_cast<size_t>(materialSlot)];
        if (material && painting && SlotTexture(*material, slotProperty) == painting.Get())
            SetSlotTexture(*material, slotProperty, unbound.Get());
    }
    if (Paintable* owner = GetPaintable()) owner->Unregister(this);
    Runtime& runtime = Runtime::Current();
    if (Texture2D* picture = painting.Get()) runtime.DestroyObjectAsset(picture);
    if (Texture2D* picture = start.Get()) runtime.DestroyObjectAsset(picture);
}

// Before the pictures exist only the source is stored, and Make uses it later. Afterwards the
// picture keeps its size and the new source is scaled to it.
void PaintableTexture::SetTexture(TextureAsset* texture) {
    startTexture = texture;
    startPicture.Reset();
    if (!Usable(painting.Get()) || !Usable(start.Get())) return;
    MakeStart();
    painting->SharePixels(*start.Get());
}

void PaintableTexture::SetTexture(Texture2D* texture) {
    startTexture.Reset();
    startPicture = texture;
    if (!Usable(painting.Get()) || !Usable(start.Get())) return;
    MakeStart();
    painting->SharePixels(*start.Get());
}

void PaintableTexture::Clear() {
    Texture2D* picture = painting.Get();
    Texture2D* origin = start.Get();
    if (Usable(picture) && Usable(origin)) picture->SharePixels(*origin);
}

bool PaintableTexture::LoadFromPng(std::span<const uint8_t> png) {
    // Make creates the pictures but does not bind them, so a picture loaded before activation
    // appears in the slot at the next Rebind.
    if (!Make()) return false;
    // Decoding goes into a scratch picture so that a failure leaves the painting as it was.
    Texture2D decoded(2, 2, TextureFormat::RGBA32);
    decoded.SetName(GetName() + " (loaded)");
    if (!ImageConversion::LoadImage(&decoded, png)) return false;
    painting->CopyScaled(decoded);
    return true;
}

bool PaintableTexture::PaintsSubMesh(int subMesh) const {
    const Renderer* renderer = BoundRenderer();
    if (!renderer || materialSlot < 0) return false;
    const Mesh* mesh = renderer->DrawnMesh();
    const int subMeshes = mesh ? std::max(1, mesh->SubMeshCount()) : 1;
    // Slots past the end are clamped to the last sub-mesh: with two sub-meshes, a hit on sub-mesh
    // 1 reaches the textures of slots 1 and 2, and a hit on sub-mesh 0 only those of slot 0.
    return std::min(materialSlot, subMeshes - 1) == subMesh;
}

PixelRect PaintableTexture::Stamp(const PaintStamp& stamp, const PaintBrush& brush) {
    if (IsMarkedForDestroy() || !IsActiveAndEnabled() || !BoundRenderer() || !GetPaintable()) return {};
    Texture2D* target = painting.Get();
    const Texture2D* origin = start.Get();
    if (!Usable(target) || !Usable(origin)) return {};
    const int w = target->Width();
    const int h = target->Height();
    const PixelRect rect = stamp.Footprint(w, h);
    if (rect.width <= 0 || rect.height <= 0) return {};

    // Read ahead of EditPixels so that the before and after versions bracket the whole edit for
    // the counters.
    const uint64_t before = target->Version();
    std::span<Color32> texels = target->EditPixels();
    const bool startAligned = origin->Width() == w && origin->Height() == h;
    const PaintStamp::Metric reach = stamp.TexelMetric(w, h);
    brush.PaintTexels(texels, startAligned ? std::span<const Color32>(origin->RawPixels()) : std::span<const Color32>(),
                      w, h, rect, reach);
    const uint64_t after = target->Version();
    // A counter destroyed since it was added reads null and is skipped; its entry is swept out at
    // the next AddWatcher or RemoveWatcher.
    for (const auto& watcher : watchers)
        if (PaintChangeCounter* counter = watcher.Get()) counter->TexelsPainted(*this, rect, reach, before, after);
    return rect;
}

void PaintableTexture::AddWatcher(PaintChangeCounter* counter) {
    std::erase_if(watchers, [](const Ref<PaintChangeCounter>& w) { return !w; });
    for (const auto& w : watchers)
        if (w.Get() == counter) return;
    watchers.emplace_back(counter);
}

void PaintableTexture::RemoveWatcher(PaintChangeCounter* counter) {
    std::erase_if(watchers, [counter](const Ref<PaintChangeCounter>& w) { return !w || w.Get() == counter; });
}

}  // namespace Engine
