/*
 * Reads a material asset from JSON, where an absent key keeps the asset's current value, and
 * builds the shared material when Get first runs. Later calls return that material while the
 * reference still resolves, so fields changed after that don't reach it; otherwise a new one is
 * built.
 */
#include "engine/MaterialAsset.h"

#include "engine/Material.h"
#include "engine/Texture2D.h"
#include "engine/TextureAsset.h"

namespace Engine {

void from_json(const Json& j, MaterialAsset& asset) {
    if (!j.is_object()) throw std::invalid_argument("a material asset is an object");
    if (auto it = j.find("name"); it != j.end()) asset.SetName(it->get<std::string>());
    if (auto it = j.find("shader"); it != j.end()) it->get_to(asset.shader);
    if (auto it = j.find("color"); it != j.end()) from_json(*it, asset.color);
    if (auto it = j.find("mainTexture"); it != j.end()) it->get_to(asset.mainTexture);
}

Material* MaterialAsset::Get() {
    if (Material* existing = material.Get()) return existing;
    Material* made = Runtime::Current().CreateOwned<Material>(shader);
    made->SetName(GetName());
    made->SetMainColor(color);
    if (TextureAsset* texture = mainTexture.Get()) made->SetMainTexture(texture->Get());
    material = made;
    return made;
}

}  // namespace Engine
