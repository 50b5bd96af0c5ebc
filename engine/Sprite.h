#pragma once
// A named picture asset. Sprites are compared by identity: two looks of one item are the same sprite object.
#include "engine/Assets.h"
#include "engine/Json.h"
#include "engine/Math.h"
#include "engine/Texture.h"

#include <string>

namespace Engine {

class Sprite : public DataAsset {
public:
    Vector2 size{64.0f, 64.0f};   // in pixels
    Vector2 pivot{0.5f, 0.5f};    // normalized
    Color tint = Color::White();  // the generated picture's main colour
    std::string pattern = "solid";
    /// The picture, once made; may be none headless.
    Ref<Texture> texture;

    friend void from_json(const Json& j, Sprite& s);
    friend void to_json(Json& j, const Sprite& s);
};

}  // namespace Engine
