#pragma once
// PNG pictures to and from textures.
#include <cstdint>
#include <span>
#include <string_view>
#include <vector>

namespace Engine {

class Texture2D;

class ImageConversion {
public:
    /// Decodes a PNG file's bytes into `texture`, which takes the picture's size (its format stays); on failure
    /// (other formats included) the texture is unchanged, a warning says why, and the answer is false.
    static bool LoadImage(Texture2D* texture, std::span<const uint8_t> data);
    /// The texture as PNG bytes (RGB for RGB24, RGBA otherwise); empty if encoding failed.
    static std::vector<uint8_t> EncodeToPNG(const Texture2D& texture);
    /// Writes the texture as PNG to `fileName` in the data folder behind the frame: the engine's writer encodes
    /// a snapshot of the pixels as they are now and replaces the file atomically (Files::WriteLater). False with
    /// a log line when the name is refused; a failure on the writer is logged when it ends.
    static bool WritePNGLater(const Texture2D& texture, std::string_view fileName);
};

}  // namespace Engine
