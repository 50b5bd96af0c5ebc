#pragma once
// An authored material asset: a shader, a main colour and an optional main texture. Renderers that take it
// share its one material, as slots sharing an authored material do.
#include "engine/Assets.h"
#include "engine/Json.h"
#include "engine/Math.h"

#include <string>

namespace Engine {

class Material;
class TextureAsset;

class MaterialAsset : public DataAsset {
public:
    std::string shader = "Lit";
    Color color = Color::White();
    Ref<TextureAsset> mainTexture;

    /// The shared material, made on first use.
    Material* Get();

private:
    Ref<Material> material;
};

void from_json(const Json& j, MaterialAsset& asset);

}  // namespace Engine
