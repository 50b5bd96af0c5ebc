/*
 * Swaps a renderer slot's material for a private clone and puts the source back when the component
 * is destroyed. Whether the cloner is active is not stored but found by comparing the slot's
 * material with the latest clone, so a material assigned from elsewhere makes the next Activate
 * clone that one.
 */
#include "engine/MaterialCloner.h"

#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Material.h"
#include "engine/Renderer.h"
#include "engine/Runtime.h"

namespace Engine {

// Only the slot is copied: with `clones` and `source` empty, destroying the copy can't destroy the
// original's clones.
MaterialCloner::MaterialCloner(const MaterialCloner& other) : Component(other), slot(other.slot) {}

bool MaterialCloner::Activated() const {
    const Renderer* renderer = GetComponent<Renderer>();
    const Material* clone = Clone();
    if (!renderer || !clone || slot < 0 || slot >= renderer->MaterialCount()) return false;
    return renderer->SharedMaterials()[static_cast<size_t>(slot)] == clone;
}

Material* MaterialCloner::Activate() {
    Renderer* renderer = GetComponent<Renderer>();
    if (!renderer) return nullptr;
    if (Activated()) return Clone();
    std::vector<Material*> materials = renderer->SharedMaterials();
    if (slot < 0 || slot >= static_cast<int>(materials.size())) {
        Log::Warning(fmt::format("MaterialCloner on '{}': the renderer has no material slot {}", GetName(), slot));
        return nullptr;
    }
    Material* current = materials[static_cast<size_t>(slot)];
    if (!current) return nullptr;
    auto* clone = Runtime::Current().CreateOwned<Material>(*current);
    clone->SetName(current->GetName() + " (Clone)");
    // Earlier clones stay in the list so that OnDestroy can destroy them as well.
    clones.emplace_back(clone);
    source = current;
    materials[static_cast<size_t>(slot)] = clone;
    renderer->SetSharedMaterials(materials);
    return clone;
}

MaterialCloner* MaterialCloner::Find(const GameObject& object, int clonedSlot) {
    for (auto* cloner : object.GetComponents<MaterialCloner>())
        if (cloner->slot == clonedSlot) return cloner;
    return nullptr;
}

// The slot must be restored before the clones go, because Activated compares it with the live
// clone and the renderer would otherwise keep a destroyed material.
void MaterialCloner::OnDestroy() {
    Renderer* renderer = GetComponent<Renderer>();
    if (renderer && Activated() && source) {
        std::vector<Material*> materials = renderer->SharedMaterials();
        materials[static_cast<size_t>(slot)] = source.Get();
        renderer->SetSharedMaterials(materials);
    }
    Runtime& runtime = Runtime::Current();
    for (const auto& clone : clones)
        if (Material* m = clone.Get()) runtime.DestroyObjectAsset(m);
    clones.clear();
}

}  // namespace Engine
