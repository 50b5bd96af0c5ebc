/*
 * Holds the material slots and the list of enabled renderers, and answers geometry queries from
 * the drawn mesh. Asking for materials through Materials or GetMaterial replaces a slot's shared
 * material with a private copy made by OwnCopy; ownCopies remembers those copies so OnDestroy can
 * destroy them.
 */
#include "engine/Renderer.h"

#include "engine/GameObject.h"
#include "engine/Material.h"
#include "engine/Runtime.h"
#include "engine/Transform.h"

#include <algorithm>

namespace Engine {
namespace {
std::vector<Renderer*>& Registry() {
    static std::vector<Renderer*> renderers;
    return renderers;
}
// Gives the reference-returning queries something to refer to when there is no mesh.
const std::vector<Vector3> kNoVectors;
}  // namespace

// ownCopies is left out, so only the original destroys its instances; the new renderer treats them
// as shared and copies them when asked.
Renderer::Renderer(const Renderer& other)
    : Component(other), allowOcclusionWhenDynamic(other.allowOcclusionWhenDynamic), materials(other.materials) {}

std::vector<Material*> Renderer::SharedMaterials() const {
    std::vector<Material*> list;
    list.reserve(materials.size());
    for (const auto& m : materials) list.push_back(m.Get());
    return list;
}

void Renderer::SetSharedMaterials(std::span<Material* const> values) {
    materials.assign(values.begin(), values.end());
}

Material* Renderer::SharedMaterial() const { return materials.empty() ? nullptr : materials.front().Get(); }

void Renderer::SetSharedMaterial(Material* material) {
    if (materials.empty()) {
        materials.emplace_back(material);
    } else {
        materials.front() = material;
    }
}

// Recognises its own copies by identity, so asking again returns the same one. A shared material
// sitting in two slots gets two separate copies, one for each slot.
Material* Renderer::OwnCopy(size_t slot) {
    Material* current = materials[slot].Get();
    if (!current) return nullptr;
    for (const auto& own : ownCopies)
        if (own == current) return current;
    auto* copy = Runtime::Current().CreateOwned<Material>(*current);
    copy->SetName(current->GetName() + " (Instance)");
    ownCopies.emplace_back(copy);
    materials[slot] = copy;
    return copy;
}

std::vector<Material*> Renderer::Materials() {
    std::vector<Material*> list;
    list.reserve(materials.size());
    for (size_t i = 0; i < materials.size(); ++i) list.push_back(OwnCopy(i));
    return list;
}

Material* Renderer::GetMaterial() { return materials.empty() ? nullptr : OwnCopy(0); }

const std::vector<Vector3>& Renderer::PosedVertices() const {
    Mesh* mesh = DrawnMesh();
    return mesh ? mesh->Vertices() : kNoVectors;
}

const std::vector<Vector3>& Renderer::PosedNormals() const {
    Mesh* mesh = DrawnMesh();
    return mesh ? mesh->Normals() : kNoVectors;
}

uint64_t Renderer::PoseVersion() const {
    const Mesh* mesh = DrawnMesh();
    return mesh ? mesh->Version() : 0;
}

Bounds Renderer::GetBounds() const {
    Mesh* mesh = DrawnMesh();
    Transform* transform = GetTransform();
    if (!mesh || !transform) return {};
    return mesh->GetBounds().Transformed(transform->LocalToWorldMatrix());
}

// This is the live list: enabling or disabling a renderer while looping over it invalidates the
// loop's iterators.
const std::vector<Renderer*>& Renderer::EnabledRenderers() { return Registry(); }

void Renderer::OnEnable() { Registry().push_back(this); }

void Renderer::OnDisable() { std::erase(Registry(), this); }

void Renderer::OnDestroy() {
    Runtime& runtime = Runtime::Current();
    // Includes copies since replaced in their slots; those already destroyed read as null and are
    // skipped.
    for (const auto& own : ownCopies)
        if (Material* m = own.Get()) runtime.DestroyObjectAsset(m);
    ownCopies.clear();
}

}  // namespace Engine
