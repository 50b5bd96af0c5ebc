/*
 * Keeps the list of textures that brushes paint through this component and fans each stamp out to
 * them. Registration links both ways: the list holds the texture, and the texture holds a handle
 * back plus a flag that remembers its removal. Paint and OnEnable work on a snapshot from
 * Textures, so a change to the list while they run does not disturb their loops.
 */
#include "engine/Paintable.h"

#include "engine/GameObject.h"
#include "engine/PaintableTexture.h"
#include "engine/Renderer.h"

#include <algorithm>

namespace Engine {

void Paintable::Register(PaintableTexture* texture) {
    if (!texture) return;
    texture->paintable = this;
    texture->leftPaintable = false;
    if (!IsRegistered(texture)) textures.emplace_back(texture);
}

void Paintable::Unregister(PaintableTexture* texture) {
    // The flag is set only for a texture that was in the list; PaintableTexture::Make reads it and
    // skips registering, so the removal outlasts a later Rebind.
    if (texture && IsRegistered(texture)) texture->leftPaintable = true;
    std::erase_if(textures, [texture](const Ref<PaintableTexture>& t) { return !t || t.Get() == texture; });
}

bool Paintable::IsRegistered(const PaintableTexture* texture) const {
    return texture && std::any_of(textures.begin(), textures.end(),
                                  [texture](const Ref<PaintableTexture>& t) { return t.Get() == texture; });
}

std::vector<PaintableTexture*> Paintable::Textures() const {
    std::vector<PaintableTexture*> live;
    for (const auto& t : textures)
        if (PaintableTexture* texture = t.Get(); texture && !texture->IsMarkedForDestroy()) live.push_back(texture);
    return live;
}

Renderer* Paintable::GetRenderer() const { return GetComponent<Renderer>(); }

int Paintable::Paint(const PaintStamp& stamp, int subMesh, const PaintBrush& brush) {
    if (!IsActiveAndEnabled() || IsMarkedForDestroy()) return 0;
    int painted = 0;
    for (PaintableTexture* texture : Textures()) {
        if (!texture->IsActiveAndEnabled() || !texture->PaintsSubMesh(subMesh)) continue;
        const PixelRect changed = texture->Stamp(stamp, brush);
        if (changed.width > 0 && changed.height > 0) ++painted;
    }
    return painted;
}

void Paintable::OnEnable() {
    for (PaintableTexture* texture : Textures())
        if (texture->IsActiveAndEnabled()) texture->Rebind();
}

}  // namespace Engine
