#pragma once
// How a surface looks: a shader name and named properties (colours, floats, ints, textures). The shader names
// below declare their usual properties; setting a property declares it too. Materials are engine objects:
// shared by every renderer slot that holds them, copied into a renderer's own instance on request.
#include "engine/Math.h"
#include "engine/Object.h"
#include "engine/Texture.h"

#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace Engine {

class Material : public Object {
public:
    /// Shaders the engine knows: "Lit" (_BaseColor, _BaseMap, _BumpMap, _DetailAlbedoMap, _Smoothness,
    /// _Metallic, _Cull), "Unlit" (_BaseColor, _BaseMap, _Cull), "Classic" (_Color, _MainTex, _BumpMap,
    /// _DetailAlbedoMap, _Glossiness, _Metallic) and "Transparent" (_BaseColor, _BaseMap; queue 3000).
    /// Any other name declares nothing and draws lit.
    explicit Material(std::string shaderName = "Lit");
    /// A copy with the same name, shader, properties and render queue.
    Material(const Material& other) = default;

    const std::string& ShaderName() const { return shader; }
    /// Switches shader: its properties are declared (existing values kept) and its render queue taken.
    void SetShaderName(std::string shaderName);
    /// False for shaders that ignore scene lights ("Unlit").
    bool IsLit() const;

    bool HasProperty(std::string_view property) const;
    /// A property's value, or the type's default (black, 0, none) when the material lacks it.
    Color GetColor(std::string_view property) const;
    void SetColor(std::string_view property, const Color& value);
    float GetFloat(std::string_view property) const;
    void SetFloat(std::string_view property, float value);
    int GetInt(std::string_view property) const;
    void SetInt(std::string_view property, int value);
    Texture* GetTexture(std::string_view property) const;
    /// Sets or (with null) removes the texture of a texture property.
    void SetTexture(std::string_view property, Texture* texture);
    /// Names of the declared texture properties, sorted.
    std::vector<std::string> GetTexturePropertyNames() const;

    /// The main colour: "_BaseColor" when declared, else "_Color".
    Color GetMainColor() const;
    void SetMainColor(const Color& value);
    /// The main texture: "_BaseMap" when declared, else "_MainTex".
    Texture* GetMainTexture() const;
    void SetMainTexture(Texture* texture);

    /// Drawing order: opaque below 2500, blended (no depth write) from 2500.
    int RenderQueue() const { return renderQueue; }
    void SetRenderQueue(int queue) { renderQueue = queue; }
    /// Takes every property of `other` (shader and queue stay).
    void CopyPropertiesFromMaterial(const Material& other);

private:
    enum class Kind { Color, Float, Int, Texture };
    struct Property {
        Kind kind = Kind::Float;
        Color color;
        float number = 0.0f;
        int integer = 0;
        Ref<Texture> texture;
    };
    const Property* Find(std::string_view property, Kind kind) const;
    Property& Declare(std::string_view property, Kind kind);
    std::string_view MainColorName() const;
    std::string_view MainTextureName() const;

    std::string shader;
    std::map<std::string, Property, std::less<>> properties;
    int renderQueue = 2000;
};

}  // namespace Engine
