#include "engine/ImageConversion.h"

#include "engine/Files.h"
#include "engine/Log.h"
#include "engine/Texture2D.h"

#include <libdeflate.h>
#include <stb/stb_image.h>
#include <xxhash.h>

#include <algorithm>
#include <bit>
#include <cstring>
#include <iterator>
#include <limits>
#include <list>
#include <memory>
#include <mutex>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>

namespace Engine {
namespace {
// Far above any picture the game makes; refuses files whose header would ask for gigabytes.
constexpr int kMaxSide = 16384;
// The PNG signature. Every picture the game reads is a PNG, so decoding starts only after it: the codec knows
// other formats too, some with no signature, and a few stray bytes would read as tens of millions of pixels.
constexpr uint8_t kSignature[] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
constexpr uint8_t kFilterUp = 2;
constexpr int kCompressionLevel = 1;

/// A buffer of bytes kept for reuse; what it holds is left as it was, not cleared.
class ScratchBytes {
public:
    std::span<uint8_t> Take(size_t size) {
        if (size > capacity) {
            bytes = std::make_unique_for_overwrite<uint8_t[]>(size);
            capacity = size;
        }
        return {bytes.get(), size};
    }

private:
    std::unique_ptr<uint8_t[]> bytes;
    size_t capacity = 0;
};

void AppendBigEndian(std::vector<uint8_t>& out, uint32_t value) {
    for (int shift = 24; shift >= 0; shift -= 8) out.push_back(static_cast<uint8_t>(value >> shift));
}

/// Length, type, data and the CRC of type and data.
void AppendChunk(std::vector<uint8_t>& out, const char (&type)[5], std::span<const uint8_t> data) {
    AppendBigEndian(out, static_cast<uint32_t>(data.size()));
    const size_t typeAt = out.size();
    out.insert(out.end(), type, type + 4);
    out.insert(out.end(), data.begin(), data.end());
    AppendBigEndian(out, libdeflate_crc32(0, out.data() + typeAt, 4 + data.size()));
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
    if (data.size() < std::size(kSignature) ||
        !std::equal(std::begin(kSignature), std::end(kSignature), data.begin())) {
        Log::Warning(fmt::format("LoadImage: '{}' is not a PNG picture", texture->GetName()));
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
    texture->Reinitialize(width, height, std::move(pixels));
    texture->Apply();
    return true;
}

namespace {

/// Bits into bytes, least significant bit first, as deflate packs them.
class BitWriter {
public:
    explicit BitWriter(std::vector<uint8_t>& target) : out(target) {}
    void Put(uint32_t bits, int count) {
        buffer |= static_cast<uint64_t>(bits) << filled;
        filled += count;
        while (filled >= 8) {
            out.push_back(static_cast<uint8_t>(buffer));
            buffer >>= 8;
            filled -= 8;
        }
    }
    /// A Huffman code, which deflate stores most significant bit first.
    void PutCode(uint32_t code, int length) {
        uint32_t reversed = 0;
        for (int i = 0; i < length; ++i) reversed |= ((code >> i) & 1u) << (length - 1 - i);
        Put(reversed, length);
    }
    void Flush() {
        if (filled > 0) out.push_back(static_cast<uint8_t>(buffer));
        buffer = 0;
        filled = 0;
    }

private:
    std::vector<uint8_t>& out;
    uint64_t buffer = 0;
    int filled = 0;
};

void PutFixedLiteral(BitWriter& bits, uint32_t symbol) {
    if (symbol < 144) {
        bits.PutCode(0x30 + symbol, 8);
    } else if (symbol < 256) {
        bits.PutCode(0x190 + symbol - 144, 9);
    } else if (symbol < 280) {
        bits.PutCode(symbol - 256, 7);
    } else {
        bits.PutCode(0xc0 + symbol - 280, 8);
    }
}

/// A copy of `length` (3..258) bytes from one byte back, in the fixed codes.
void PutFixedRepeat(BitWriter& bits, size_t length) {
    static constexpr uint16_t kBase[] = {3,  4,  5,  6,  7,  8,  9,  10, 11,  13,  15,  17,  19,  23, 27,
                                         31, 35, 43, 51, 59, 67, 83, 99, 115, 131, 163, 195, 227, 258};
    static constexpr uint8_t kExtra[] = {0, 0, 0, 0, 0, 0, 0, 0, 1, 1, 1, 1, 2, 2, 2, 2, 3, 3, 3, 3, 4, 4, 4, 4, 5, 5, 5, 5, 0};
    size_t code = std::size(kBase) - 1;
    while (kBase[code] > length) --code;
    PutFixedLiteral(bits, static_cast<uint32_t>(257 + code));
    if (kExtra[code] > 0) bits.Put(static_cast<uint32_t>(length - kBase[code]), kExtra[code]);
    bits.PutCode(0, 5);  // distance 1
}

/// Where the first byte at or after `from` that is not zero lies (the end when there is none), eight bytes at a
/// look: the runs of zeros here span most of a megabyte.
size_t FirstNonZero(std::span<const uint8_t> data, size_t from) {
    size_t i = from;
    if constexpr (std::endian::native == std::endian::little) {
        for (; i + sizeof(uint64_t) <= data.size(); i += sizeof(uint64_t)) {
            uint64_t word = 0;
            std::memcpy(&word, data.data() + i, sizeof word);
            if (word != 0) return i + static_cast<size_t>(std::countr_zero(word) / 8);
        }
    }
    while (i < data.size() && data[i] == 0) ++i;
    return i;
}

/// A zlib stream of `data` for data that is nearly all zero bytes (a layer left clear, a picture of one colour,
/// where each row repeats the one above): runs of zeros as copies of the byte before, everything else as
/// literals, in deflate's fixed codes. It scans such data many times faster than a general compressor, and the
/// stream is a few kilobytes larger at most.
std::vector<uint8_t> ZlibOfSparse(std::span<const uint8_t> data) {
    constexpr size_t kLongestRepeat = 258;
    std::vector<uint8_t> out = {0x78, 0x01};
    BitWriter bits(out);
    bits.Put(1, 1);  // the last block
    bits.Put(1, 2);  // fixed codes
    for (size_t i = 0; i < data.size();) {
        const uint8_t byte = data[i++];
        PutFixedLiteral(bits, byte);
        if (byte != 0) continue;
        size_t run = FirstNonZero(data, i) - i;
        i += run;
        for (; run >= 3; run -= std::min(run, kLongestRepeat)) PutFixedRepeat(bits, std::min(run, kLongestRepeat));
        for (; run > 0; --run) PutFixedLiteral(bits, 0);
    }
    PutFixedLiteral(bits, 256);  // end of block
    bits.Flush();
    AppendBigEndian(out, libdeflate_adler32(1, data.data(), data.size()));
    return out;
}

/// Bytes of every 128 that may be other than zero for ZlibOfSparse to be the better choice.
constexpr size_t kSparseShare = 1;

/// The pixels as PNG bytes; empty, with the reason in `error`, when they cannot be encoded. Touches nothing but
/// its arguments, so the writer thread runs it on a snapshot.
std::vector<uint8_t> EncodePixels(const std::vector<Color32>& pixels, int pictureWidth, int pictureHeight,
                                  TextureFormat format, std::string& error) {
    const size_t width = static_cast<size_t>(std::max(0, pictureWidth));
    const size_t height = static_cast<size_t>(std::max(0, pictureHeight));
    const size_t channels = format == TextureFormat::RGB24 ? 3 : 4;
    if (width == 0 || height == 0 || pixels.size() < width * height) {
        error = "it has no pixels to encode";
        return {};
    }
    // Files run top row first, textures bottom row first. Each row starts with its filter byte and holds each
    // byte's difference from the byte above it.
    const size_t stride = width * channels;
    // The filtered rows and the compressed stream go to buffers each thread keeps: fresh ones of a megabyte
    // were cleared, and their pages first touched, for every picture.
    thread_local ScratchBytes filteredStore, compressedStore;
    const std::span<uint8_t> filtered = filteredStore.Take(height * (stride + 1));
    // Rows of four channels are the pixels' own bytes (Color32 is r, g, b, a); three are packed first.
    static_assert(sizeof(Color32) == 4);
    std::vector<uint8_t> row(channels == 4 ? 0 : stride);
    std::vector<uint8_t> above(stride, 0);
    const uint8_t* previous = above.data();
    // Counted only as far as the choice of coder needs: the filter bytes are not zero.
    const size_t sparseLimit = filtered.size() * kSparseShare / 128;
    size_t nonZero = height;
    for (size_t fileRow = 0; fileRow < height; ++fileRow) {
        const Color32* source = pixels.data() + (height - 1 - fileRow) * width;
        const uint8_t* current = reinterpret_cast<const uint8_t*>(source);
        if (channels != 4) {
            uint8_t* packed = row.data();
            for (size_t x = 0; x < width; ++x) {
                *packed++ = source[x].r;
                *packed++ = source[x].g;
                *packed++ = source[x].b;
            }
            current = row.data();
        }
        uint8_t* out = filtered.data() + fileRow * (stride + 1);
        *out++ = kFilterUp;
        for (size_t i = 0; i < stride; ++i) out[i] = static_cast<uint8_t>(current[i] - previous[i]);
        if (nonZero <= sparseLimit)
            for (size_t i = 0; i < stride; ++i) nonZero += out[i] != 0 ? 1 : 0;
        if (channels != 4) {
            row.swap(above);
            previous = above.data();
        } else {
            previous = current;
        }
    }

    std::vector<uint8_t> sparse;
    std::span<const uint8_t> compressed;
    if (nonZero <= sparseLimit) {
        sparse = ZlibOfSparse(filtered);
        compressed = sparse;
    } else {
        // One compressor per thread: making one clears several hundred kilobytes of tables.
        thread_local std::unique_ptr<libdeflate_compressor, void (*)(libdeflate_compressor*)> compressor(
            libdeflate_alloc_compressor(kCompressionLevel), libdeflate_free_compressor);
        if (!compressor) {
            error = "out of memory";
            return {};
        }
        const std::span<uint8_t> out =
            compressedStore.Take(libdeflate_zlib_compress_bound(compressor.get(), filtered.size()));
        const size_t compressedSize =
            libdeflate_zlib_compress(compressor.get(), filtered.data(), filtered.size(), out.data(), out.size());
        if (compressedSize == 0) {
            error = "the compressor failed";
            return {};
        }
        compressed = out.first(compressedSize);
    }

    std::vector<uint8_t> png(kSignature, kSignature + sizeof(kSignature));
    png.reserve(png.size() + compressed.size() + 64);
    std::vector<uint8_t> header;
    AppendBigEndian(header, static_cast<uint32_t>(width));
    AppendBigEndian(header, static_cast<uint32_t>(height));
    const uint8_t colourType = channels == 4 ? 6 : 2;  // truecolour with or without alpha
    header.insert(header.end(), {8, colourType, 0, 0, 0});  // 8 bits, deflate, adaptive filters, no interlace
    AppendChunk(png, "IHDR", header);
    AppendChunk(png, "IDAT", compressed);
    AppendChunk(png, "IEND", {});
    return png;
}

/// The pictures encoded last and their files, for every thread that encodes: a level saves many pictures that are
/// pixel for pixel ones saved before (plain layers, a look left as it was), and encoding is nearly all of a
/// picture's cost. Each is known by a 128-bit hash of all its pixels (two different pictures share one with a
/// chance of about 2^-128), with its size and format. A copy of each picture's pixels, compared whole, cost a
/// megabyte of fresh memory per picture in time the frames lend the writer. No texture's store is held.
class RecentEncodings {
public:
    std::vector<uint8_t> Encode(const std::vector<Color32>& pixels, int width, int height, TextureFormat format,
                                std::string& error) {
        const size_t count = static_cast<size_t>(std::max(0, width)) * static_cast<size_t>(std::max(0, height));
        if (count == 0 || pixels.size() < count) return EncodePixels(pixels, width, height, format, error);
        const XXH128_hash_t hash = XXH3_128bits(pixels.data(), count * sizeof(Color32));
        {
            std::lock_guard lock(mutex);
            for (auto it = kept.begin(); it != kept.end(); ++it) {
                if (!XXH128_isEqual(it->hash, hash) || it->width != width || it->height != height ||
                    it->format != format)
                    continue;
                kept.splice(kept.begin(), kept, it);
                return kept.front().png;
            }
        }
        std::vector<uint8_t> png = EncodePixels(pixels, width, height, format, error);
        if (png.empty()) return png;
        std::lock_guard lock(mutex);
        kept.push_front({hash, width, height, format, png});
        keptBytes += png.size();
        while (keptBytes > kMaxKeptBytes && kept.size() > 1) {
            keptBytes -= kept.back().png.size();
            kept.pop_back();
        }
        return png;
    }

private:
    // Files of several levels' pictures.
    static constexpr size_t kMaxKeptBytes = size_t{4} << 20;
    struct Entry {
        XXH128_hash_t hash;
        int width;
        int height;
        TextureFormat format;
        std::vector<uint8_t> png;
    };
    std::mutex mutex;
    std::list<Entry> kept;  // most recently used first
    size_t keptBytes = 0;
};

std::vector<uint8_t> EncodeRemembered(const std::vector<Color32>& pixels, int width, int height, TextureFormat format,
                                      std::string& error) {
    static RecentEncodings recent;
    return recent.Encode(pixels, width, height, format, error);
}

}  // namespace

// Written here rather than by stb, whose encoder tries five filters on every row and compresses with its own slow
// deflate (20-30 ms for a 512x512 picture). Every row uses the "up" filter, which suits rendered pictures of
// smooth shading, and libdeflate's fastest level: a few milliseconds for files not much larger.
std::vector<uint8_t> ImageConversion::EncodeToPNG(const Texture2D& texture) {
    std::string error;
    std::vector<uint8_t> png = EncodeRemembered(texture.RawPixels(), texture.Width(), texture.Height(), texture.Format(), error);
    if (png.empty()) Log::Error(fmt::format("EncodeToPNG: '{}' could not be encoded: {}", texture.GetName(), error));
    return png;
}

bool ImageConversion::WritePNGLater(const Texture2D& texture, std::string_view fileName) {
    // The snapshot shares the texture's pixel store: a later change of the texture copies the store first.
    std::shared_ptr<const std::vector<Color32>> pixels = texture.PixelSnapshot();
    const int width = texture.Width();
    const int height = texture.Height();
    const TextureFormat format = texture.Format();
    return Files::WriteLater(fileName, [pixels, width, height, format] {
        std::string error;
        std::vector<uint8_t> png = EncodeRemembered(*pixels, width, height, format, error);
        if (png.empty()) throw std::runtime_error("the picture could not be encoded: " + error);
        return std::string(reinterpret_cast<const char*>(png.data()), png.size());
    });
}

}  // namespace Engine
