#include "core/DollPictures.h"

#include "engine/Files.h"
#include "engine/ImageConversion.h"
#include "engine/Runtime.h"
#include "engine/Texture2D.h"

#include <fmt/format.h>

#include <cstdint>
#include <optional>
#include <span>

namespace Glimmora {

std::string DollPictureFileName(int levelNumber, bool fantasy) {
    return fantasy ? fmt::format("Doll_L{0}_Fantasy.png", levelNumber) : fmt::format("Doll_L{0}.png", levelNumber);
}

Engine::Texture2D* LoadDollPicture(int levelNumber, bool fantasy) {
    const std::string fileName = DollPictureFileName(levelNumber, fantasy);
    if (!Engine::Files::FileExists(fileName)) return nullptr;
    const std::optional<std::string> bytes = Engine::Files::Read(fileName);
    if (!bytes) return nullptr;
    // The decoder gives the texture the picture's own size.
    auto* picture = Engine::Runtime::Current().CreateOwned<Engine::Texture2D>(1, 1, Engine::TextureFormat::RGB24,
                                                                               false, true);
    const auto* data = reinterpret_cast<const uint8_t*>(bytes->data());
    if (Engine::ImageConversion::LoadImage(picture, std::span<const uint8_t>(data, bytes->size()))) return picture;
    Engine::Runtime::Current().DestroyObjectAsset(picture);
    return nullptr;
}

}  // namespace Glimmora
