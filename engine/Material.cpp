/*
 * Stores a material's properties in one sorted map, where each entry carries a kind and only the
 * value of that kind counts. Setters go through Declare, which creates the entry or changes its
 * kind, while typed getters go through Find, which treats an entry of another kind as missing. A
 * static table of known shaders supplies the first properties, the render queue and the lit flag.
 * The main colour and texture calls pick a property name by what is declared, then use the same
 * paths.
 */
#include "engine/Material.h"

#include <array>

namespace Engine {
namespace {

struct ShaderDeclaration {
    std::string_view name;
    bool lit = true;
    int renderQueue = 2000;
    std::vector<std::string_view> colors;
    std::vector<std::pair<std::string_view, float>> floats;
    std::vector<std::string_view> textures;
};

const std::vector<ShaderDeclaration>& Shaders() {
    static const std::vector<ShaderDeclaration> shaders = {
        {"Lit", true, 2000, {"_BaseColor"}, {{"_Smoothness", 0.5f}, {"_Metallic", 0.0f}, {"_Cull", 2.0f}},
         {"_BaseMap", "_BumpMap", "_DetailAlbedoMap"}},
        {"Unlit", false, 2000, {"_BaseColor"}, {{"_Cull", 2.0f}}, {"_BaseMap"}},
        {"Classic", true, 2000, {"_Color"}, {{"_Glossiness", 0.5f}, {"_Metallic", 0.0f}},
         {"_MainTex", "_BumpMap", "_DetailAlbedoMap"}},
        {"Transparent", true, 3000, {"_BaseColor"}, {{"_Cull", 2.0f}}, {"_BaseMap"}},
    };
    return shaders;
}

const ShaderDeclaration* FindShader(std::string_view name) {
    for (const auto& s : Shaders())
        if (s.name == name) return &s;
    return nullptr;
}

}  // namespace

// The object takes the shader's name as its own at first; this comes before the move, after which
// `shaderName` can't be relied on.
Material::Material(std::string shaderName) {
    SetName(shaderName);
    SetShaderName(std::move(shaderName));
}

// Properties of the former shader stay, and an unknown name leaves the render queue as it was.
// Going from "Classic" to "Lit" keeps "_Color" but adds a white "_BaseColor", which then is the
// main colour, so a red "_Color" no longer counts as such.
void Material::SetShaderName(std::string shaderName) {
    shader = std::move(shaderName);
    const ShaderDeclaration* declaration = FindShader(shader);
    if (!declaration) return;
    renderQueue = declaration->renderQueue;
    for (auto name : declaration->colors)
        if (!HasProperty(name)) Declare(name, Kind::Color).color = Color::White();
    for (auto [name, value] : declaration->floats)
        if (!HasProperty(name)) Declare(name, Kind::Float).number = value;
    for (auto name : declaration->textures)
        if (!HasProperty(name)) Declare(name, Kind::Texture);
}

bool Material::IsLit() const {
    const ShaderDeclaration* declaration = FindShader(shader);
    return !declaration || declaration->lit;
}

bool Material::HasProperty(std::string_view property) const { return properties.find(property) != properties.end(); }

const Material::Property* Material::Find(std::string_view property, Kind kind) const {
    auto it = properties.find(property);
    if (it == properties.end() || it->second.kind != kind) return nullptr;
    return &it->second;
}

// A change of kind resets the whole entry, so a float left from earlier can't reappear if the
// property becomes a float again. The returned reference stays valid while the entry exists, since
// map nodes don't move.
Material::Property& Material::Declare(std::string_view property, Kind kind) {
    auto it = properties.find(property);
    if (it == properties.end()) it = properties.emplace(std::string(property), Property{}).first;
    if (it->second.kind != kind) it->second = Property{};
    it->second.kind = kind;
    return it->second;
}

Color Material::GetColor(std::string_view property) const {
    const Property* p = Find(property, Kind::Color);
    return p ? p->color : Color::Black();
}

void Material::SetColor(std::string_view property, const Color& value) { Declare(property, Kind::Color).color = value; }

float Material::GetFloat(std::string_view property) const {
    if (const Property* p = Find(property, Kind::Float)) return p->number;
    if (const Property* p = Find(property, Kind::Int)) return static_cast<float>(p->integer);
    return 0.0f;
}

void Material::SetFloat(std::string_view property, float value) { Declare(property, Kind::Float).number = value; }

int Material::GetInt(std::string_view property) const {
    if (const Property* p = Find(property, Kind::Int)) return p->integer;
    if (const Property* p = Find(property, Kind::Float)) return static_cast<int>(p->number);
    return 0;
}

void Material::SetInt(std::string_view property, int value) { Declare(property, Kind::Int).integer = value; }

Texture* Material::GetTexture(std::string_view property) const {
    const Property* p = Find(property, Kind::Texture);
    return p ? p->texture.Get() : nullptr;
}

void Material::SetTexture(std::string_view property, Texture* texture) {
    Declare(property, Kind::Texture).texture = texture;
}

// The order comes from the map's sorted keys. Names whose texture is null are listed too, because
// the kind alone decides.
std::vector<std::string> Material::GetTexturePropertyNames() const {
    std::vector<std::string> names;
    for (const auto& [name, p] : properties)
        if (p.kind == Kind::Texture) names.push_back(name);
    return names;
}

std::string_view Material::MainColorName() const { return HasProperty("_BaseColor") ? "_BaseColor" : "_Color"; }
std::string_view Material::MainTextureName() const { return HasProperty("_BaseMap") ? "_BaseMap" : "_MainTex"; }

// Falls back to white, where GetColor would give black, so a material without a main colour
// doesn't darken what it is multiplied with.
Color Material::GetMainColor() const {
    const Property* p = Find(MainColorName(), Kind::Color);
    return p ? p->color : Color::White();
}

void Material::SetMainColor(const Color& value) { SetColor(MainColorName(), value); }
Texture* Material::GetMainTexture() const { return GetTexture(MainTextureName()); }
void Material::SetMainTexture(Texture* texture) { SetTexture(MainTextureName(), texture); }

// Entries of the same name are replaced, kind included; properties that only this material has
// remain.
void Material::CopyPropertiesFromMaterial(const Material& other) {
    for (const auto& [name, p] : other.properties) properties[name] = p;
}

}  // namespace Engine
