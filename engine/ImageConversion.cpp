#include "engine/ImageConversion.h"

#include "engine/Log.h"
#include "engine/Texture2D.h"

#include <stb/stb_image.h>
#include <stb/stb_image_write.h>

#include <limits>
#include <memory>

namespace Engine {
namespace {
// Far above any picture the game makes; refuses files whose header would ask for gigabytes.
constexpr int kMaxSide = 16384;

void AppendBytes(void* context, void* data, int size) {
    auto* out = static_cast<std::vector<uint8_t>*>(context);
    const auto* bytes = static_cast<const uint8_t*>(data);
    out->insert(out->end(), bytes, bytes + size);
}
}  // namespace

bool ImageConversion::LoadImage(Texture2D* texture, std::span<const uint8_t> data) {
    if (!texture) {
        Log::Warning("LoadImage: no texture to load into");
        return false;
    }
    if (data.empty() || data.size() > static_cast<size_t>(std::numeric_limits<int>::max())) {
        Log::Warning(fmt::format("LoadImage: '{}' got {} bytes, which is no picture", texture->GetName(), data.size()));
        return false;
    }
    const int length = static_cast<int>(data.size());
    int width = 0;
    int height = 0;
    int channels = 0;
    if (!stbi_info_from_memory(data.data(), length, &width, &height, &channels)) {
        Log::Warning(fmt::format("LoadImage: '{}' could not be decoded: {}", texture->GetName(), stbi_failure_reason()));
        return false;
    }
    if (width < 1 || height < 1 || width > kMaxSide || height > kMaxSide) {
        Log::Warning(fmt::format("LoadImage: '{}' is {}x{}, beyond the {} pixels a side allowed", texture->GetName(),
                                 width, height, kMaxSide));
        return false;
    }
    std::unique_ptr<stbi_uc, void (*)(void*)> decoded(
        stbi_load_from_memory(data.data(), length, &width, &height, &channels, 4), stbi_image_free);
    if (!decoded) {
        Log::Warning(fmt::format("LoadImage: '{}' could not be decoded: {}", texture->GetName(), stbi_failure_reason()));
        return false;
    }
    // Files run top row first; textures bottom row first.
    std::vector<Color32> pixels(static_cast<size_t>(width) * static_cast<size_t>(height));
    for (int y = 0; y < height; ++y) {
        const stbi_uc* row = decoded.get() + static_cast<size_t>(height - 1 - y) * static_cast<size_t>(width) * 4;
        for (int x = 0; x < width; ++x) {
            const stbi_uc* p = row + static_cast<size_t>(x) * 4;
            pixels[static_cast<size_t>(y) * static_cast<size_t>(width) + static_cast<size_t>(x)] = {p[0], p[1], p[2], p[3]};
        }
    }
    texture->Reinitialize(width, height);
    texture->SetPixels32(pixels);
    texture->Apply();
    return true;
}

std::vector<uint8_t> ImageConversion::EncodeToPNG(const Texture2D& texture) {
    const int width = texture.Width();
    const int height = texture.Height();
    const int channels = texture.Format() == TextureFormat::RGB24 ? 3 : 4;
    const auto& pixels = texture.RawPixels();
    std::vector<uint8_t> rows(static_cast<size_t>(width) * static_cast<size_t>(height) * static_cast<size_t>(channels));
    for (int y = 0; y < height; ++y) {
        uint8_t* out = rows.data() + static_cast<size_t>(height - 1 - y) * static_cast<size_t>(width) * static_cast<size_t>(channels);
        for (int x = 0; x < width; ++x) {
            const Color32& c = pixels[static_cast<size_t>(y) * static_cast<size_t>(width) + static_cast<size_t>(x)];
            *out++ = c.r;
            *out++ = c.g;
            *out++ = c.b;
            if (channels == 4) *out++ = c.a;
        }
    }
    std::vector<uint8_t> png;
    if (!stbi_write_png_to_func(AppendBytes, &png, width, height, channels, rows.data(), width * channels)) {
        Log::Error(fmt::format("EncodeToPNG: '{}' could not be encoded", texture.GetName()));
        png.clear();
    }
    return png;
}

}  // namespace Engine
