#pragma once
// An authored picture asset: either a PNG file under the assets folder or stand-in artwork generated from a
// tint and a pattern. The texture is made on first use and shared by everything that shows it.
#include "engine/Assets.h"
#include "engine/Json.h"
#include "engine/Math.h"

#include <string>

namespace Engine {

class Texture2D;

class TextureAsset : public DataAsset {
public:
    int width = 64;   // of generated artwork: 1 to 4096, else 64 with a warning
    int height = 64;
    Color tint = Color::White();
    std::string pattern = "solid";
    std::string file;  // a PNG under the assets folder; empty for generated artwork

    /// The texture, made on first use; a PNG that cannot be read falls back to the generated picture.
    Texture2D* Get();

private:
    /// `value` when it is a side the generated picture can have, else the fallback with a warning naming `key`.
    int GeneratedSide(const char* key, int value) const;

    Ref<Texture2D> texture;
};

void from_json(const Json& j, TextureAsset& asset);

}  // namespace Engine
