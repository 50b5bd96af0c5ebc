// Decodes arbitrary bytes as a picture of the data folder ("Doll_L3.png"), into the kind of texture the game
// shows it in. Whatever the bytes, decoding must not crash, hang or misbehave; a picture that does not decode
// leaves the texture as it was; and a picture that decodes reads back unchanged once encoded as the game saves
// pictures.
#include "engine/ImageConversion.h"
#include "engine/Log.h"
#include "engine/Texture2D.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <span>
#include <vector>

namespace {

// Encoding is far slower than decoding; larger pictures are decoded but not encoded again, so runs stay quick.
constexpr size_t kMaxPixelsReencoded = 256 * 256;

bool SamePicture(const Engine::Texture2D& a, const Engine::Texture2D& b) {
    return a.Width() == b.Width() && a.Height() == b.Height() && a.RawPixels() == b.RawPixels();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    Engine::Log::SetEnabled(false);
    // Not the 1x1 default, with pixels of its own, so a failed decode that touched it shows.
    Engine::Texture2D picture(3, 2, Engine::TextureFormat::RGB24);
    picture.SetPixel(1, 1, Engine::Color(0.2f, 0.4f, 0.6f, 1.0f));
    Engine::Texture2D untouched(3, 2, Engine::TextureFormat::RGB24);
    untouched.SetPixel(1, 1, Engine::Color(0.2f, 0.4f, 0.6f, 1.0f));

    if (!Engine::ImageConversion::LoadImage(&picture, std::span<const uint8_t>(data, size))) {
        if (!SamePicture(picture, untouched)) std::abort();
        return 0;
    }
    if (static_cast<size_t>(picture.Width()) * static_cast<size_t>(picture.Height()) > kMaxPixelsReencoded) return 0;
    const std::vector<uint8_t> encoded = picture.EncodeToPNG();
    Engine::Texture2D again(1, 1, Engine::TextureFormat::RGB24);
    if (!Engine::ImageConversion::LoadImage(&again, encoded) || !SamePicture(again, picture)) std::abort();
    return 0;
}
