/*
 * Checks textures at the level of single texels: access and wrapping, PNG encoding and decoding,
 * reading from render targets, scaled copies, shared pixel stores and pictures drawn on first use.
 * Many tests start from Gradient, whose texels depend only on position and size, and compare
 * results exactly. Crc32, BigEndian and libdeflate read the encoder's files independently of the
 * engine's own decoder, and ScaledTexel does the same for scaling. The sharing tests edit one side
 * of a shared store and then look at the other. LogCapture objects sit in narrow scopes, so their
 * messages belong to the calls under test.
 */
#include "engine/Camera.h"
#include "engine/GameObject.h"
#include "engine/ImageConversion.h"
#include "engine/Log.h"
#include "engine/RenderTexture.h"
#include "engine/Screen.h"
#include "engine/SoftwareRenderer.h"
#include "engine/Sprite.h"
#include "engine/Texture2D.h"
#include "engine/TextureAsset.h"
#include "tests/support/EngineFixture.h"

#include <gtest/gtest.h>
#include <libdeflate.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <fstream>
#include <functional>
#include <iterator>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

using namespace Engine;
using Glimmora::Testing::EngineTest;

namespace {

class TextureTest : public EngineTest {};

// Red follows x and green follows y over the whole range 0 to 255: at width 16, x = 1 gives 17 and
// x = 15 gives 255. The max with 1 keeps a one-texel side from dividing by zero. Alpha stays
// within 128 to 255, so it varies without reaching zero. Equal arguments give equal pixels, which
// the encoding tests rely on.
Texture2D* Gradient(Runtime& runtime, int width, int height, TextureFormat format) {
    auto* texture = runtime.CreateOwned<Texture2D>(width, height, format);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            texture->SetPixel(x, y, Color32{static_cast<uint8_t>(x * 255 / std::max(1, width - 1)),
                                            static_cast<uint8_t>(y * 255 / std::max(1, height - 1)),
                                            static_cast<uint8_t>((x * 7 + y * 13) % 256),
                                            static_cast<uint8_t>(255 - (x + y) % 128)}
                                        .ToColor());
    texture->Apply();
    return texture;
}

TEST_F(TextureTest, PixelsAreReadAndWrittenWithRowZeroAtTheBottom) {
    auto* texture = runtime->CreateOwned<Texture2D>(4, 3, TextureFormat::RGBA32);
    EXPECT_EQ(texture->GetPixel(0, 0), Color::Clear());
    texture->SetPixel(1, 2, Color::Red());
    texture->SetPixel(9, 9, Color::Green());  // outside: nothing
    // The store runs row by row from the bottom, so (1, 2) in a width of 4 is index 2 * 4 + 1 = 9.
    EXPECT_EQ(texture->GetPixels()[2 * 4 + 1], Color::Red());
    texture->wrapMode = TextureWrapMode::Clamp;
    // Clamping pulls y = 7 back to the top row, 2.
    EXPECT_EQ(texture->GetPixel(1, 7), Color::Red());
    texture->wrapMode = TextureWrapMode::Repeat;
    // Repeating wraps both axes, negatives included: x = 5 becomes 1 in a width of 4, and y = -1
    // becomes 2 in a height of 3.
    EXPECT_EQ(texture->GetPixel(5, -1), Color::Red());

    std::vector<Color> block(4, Color::Blue());
    texture->SetPixels(2, 1, 2, 2, block);
    EXPECT_EQ(texture->GetPixels(2, 1, 2, 2), block);
    {
        LogCapture log;
        // Columns 3 and 4 are asked for, but the last column is 3; the whole block is refused, not
        // trimmed.
        EXPECT_TRUE(texture->GetPixels(3, 1, 2, 2).empty());
        // Five colours cannot fill 4 x 3 = 12 texels, so nothing is written. Together with the
        // refused read this makes the two log lines.
        texture->SetPixels(std::vector<Color>(5, Color::White()));
        EXPECT_EQ(log.Lines().size(), 2u);
    }
    EXPECT_EQ(texture->GetPixel(0, 0), Color::Clear()) << "a refused block changes nothing";

    // RGB24 keeps every pixel opaque.
    auto* opaque = runtime->CreateOwned<Texture2D>(2, 2, TextureFormat::RGB24);
    EXPECT_EQ(opaque->GetPixel(0, 0), Color::Black());
    // The alpha of 0.2 is dropped on writing, so the texel reads back as full red.
    opaque->SetPixel(0, 0, Color(1, 0, 0, 0.2f));
    EXPECT_EQ(opaque->GetPixel(0, 0), Color::Red());
}

TEST_F(TextureTest, PngRoundTripKeepsThePixels) {
    struct Case {
        int width;
        int height;
        TextureFormat format;
    };
    // The odd sizes give rows whose byte length is not a multiple of four in RGB24, and 1x1 is the
    // smallest picture there is.
    for (const Case& c : std::vector<Case>{{16, 9, TextureFormat::RGBA32}, {7, 13, TextureFormat::RGB24}, {1, 1, TextureFormat::RGBA32}}) {
        Texture2D* original = Gradient(*runtime, c.width, c.height, c.format);
        const std::vector<uint8_t> png = original->EncodeToPNG();
        // The signature alone takes 8 bytes, so a real file must be longer; this also guards the
        // indexing below.
        ASSERT_GT(png.size(), 8u);
        EXPECT_EQ(png[1], 'P');
        EXPECT_EQ(png[2], 'N');
        // Decoding takes the file's own size, whatever the texture had.
        auto* decoded = runtime->CreateOwned<Texture2D>(512, 512, c.format);
        ASSERT_TRUE(ImageConversion::LoadImage(decoded, png));
        EXPECT_EQ(decoded->Width(), c.width);
        EXPECT_EQ(decoded->Height(), c.height);
        EXPECT_EQ(decoded->GetPixels32(), original->GetPixels32()) << c.width << "x" << c.height;
    }
    Texture2D* pattern = Texture2D::CreatePattern(Color(0.9f, 0.3f, 0.5f), "checker", 32, 32);
    auto* again = runtime->CreateOwned<Texture2D>(2, 2);
    ASSERT_TRUE(ImageConversion::LoadImage(again, pattern->EncodeToPNG()));
    EXPECT_EQ(again->GetPixels32(), pattern->GetPixels32());
    EXPECT_NE(pattern->GetPixel(0, 0), pattern->GetPixel(4, 0)) << "the checker has two colours";
}

TEST_F(TextureTest, APictureChangedAfterItWasEncodedEncodesItsNewPixels) {
    // Encodings are remembered by content: a changed pixel, another size or format must never get the old file.
    Texture2D* texture = Gradient(*runtime, 16, 16, TextureFormat::RGBA32);
    const std::vector<uint8_t> first = texture->EncodeToPNG();
    // A second texture with equal content must give the identical file, whether it was remembered
    // or encoded again.
    EXPECT_EQ(Gradient(*runtime, 16, 16, TextureFormat::RGBA32)->EncodeToPNG(), first) << "the same pixels, the same file";
    // The top right texel changes after the first encoding; the file decoded below must carry the
    // new value.
    texture->SetPixel(15, 15, Color32{1, 2, 3, 4}.ToColor());
    texture->Apply();
    auto* decoded = runtime->CreateOwned<Texture2D>(2, 2);
    ASSERT_TRUE(ImageConversion::LoadImage(decoded, texture->EncodeToPNG()));
    EXPECT_EQ(decoded->GetPixels32(), texture->GetPixels32());
    // One store read as 16x16, then as 8x32: the same bytes, another picture.
    Texture2D* tall = Gradient(*runtime, 8, 32, TextureFormat::RGBA32);
    // 16 * 16 and 8 * 32 are both 256 texels, so the store fits either shape and only the
    // dimensions tell the pictures apart.
    tall->SetPixels32(Gradient(*runtime, 16, 16, TextureFormat::RGBA32)->GetPixels32());
    tall->Apply();
    ASSERT_TRUE(ImageConversion::LoadImage(decoded, tall->EncodeToPNG()));
    EXPECT_EQ(decoded->Width(), 8);
    EXPECT_EQ(decoded->GetPixels32(), tall->GetPixels32());
    // Opaque pixels as RGBA and as RGB: the same store, files of another colour type (byte 25, in the header).
    auto* rgba = runtime->CreateOwned<Texture2D>(4, 4, TextureFormat::RGBA32);
    auto* rgb = runtime->CreateOwned<Texture2D>(4, 4, TextureFormat::RGB24);
    // An RGB24 texture starts out opaque black, so copying its pixels gives two equal stores that
    // differ in format alone.
    rgba->SetPixels32(rgb->GetPixels32());
    rgba->Apply();
    ASSERT_EQ(rgba->GetPixels32(), rgb->GetPixels32());
    // Byte 25 follows from the layout: 8 of signature, 4 of length, 4 of type, 4 each for width
    // and height, and 1 for the bit depth. In PNG, 6 means colour with alpha and 2 means colour
    // without.
    EXPECT_EQ(rgba->EncodeToPNG().at(25), 6);
    EXPECT_EQ(rgb->EncodeToPNG().at(25), 2);
}
/// CRC-32 as PNG chunks carry it, bit by bit: independent of the encoder's own.
uint32_t Crc32(const uint8_t* data, size_t size) {
    // The register starts with all bits set and is inverted at the end, as this checksum requires.
    uint32_t crc = 0xffffffffu;
    for (size_t i = 0; i < size; ++i) {
        crc ^= data[i];
        // Subtracting the low bit from zero gives a mask of all ones when it is set and of zeros
        // when it is not, so the polynomial is applied only when a one is shifted out, without a
        // branch.
        for (int bit = 0; bit < 8; ++bit) crc = (crc >> 1) ^ (0xedb88320u & (0u - (crc & 1u)));
    }
    return ~crc;
}

// PNG stores its numbers with the highest byte first: 0, 0, 0, 21 reads as 21. The bytes are
// widened to unsigned before the shift, so a high bit cannot run into an int's sign. Four readable
// bytes are required at p.
uint32_t BigEndian(const uint8_t* p) {
    return (uint32_t{p[0]} << 24) | (uint32_t{p[1]} << 16) | (uint32_t{p[2]} << 8) | uint32_t{p[3]};
}

// A decoder that skips checksums would read a file with wrong ones; most other readers refuse it.
TEST_F(TextureTest, PngFilesHoldWellFormedChunksThatOtherReadersAccept) {
    struct Case {
        TextureFormat format;
        uint8_t colourType;
    };
    for (const Case& c : {Case{TextureFormat::RGBA32, 6}, Case{TextureFormat::RGB24, 2}}) {
        SCOPED_TRACE(static_cast<int>(c.format));
        const std::vector<uint8_t> png = Gradient(*runtime, 21, 5, c.format)->EncodeToPNG();
        const std::vector<uint8_t> signature = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
        ASSERT_GT(png.size(), signature.size());
        EXPECT_TRUE(std::equal(signature.begin(), signature.end(), png.begin()));
        std::vector<std::string> types;
        size_t at = signature.size();
        // Twelve bytes is the size of a chunk without data: length, type and checksum at 4 bytes
        // each.
        while (at + 12 <= png.size()) {
            const uint32_t length = BigEndian(&png[at]);
            // The length comes from the file itself, so it is checked against the end before
            // anything is read through it.
            ASSERT_LE(at + 12 + length, png.size());
            const std::string type(png.begin() + static_cast<long>(at) + 4, png.begin() + static_cast<long>(at) + 8);
            types.push_back(type);
            // The checksum covers the type and the data but not the length field, so it starts 4
            // bytes into the chunk and spans 4 + length bytes.
            EXPECT_EQ(BigEndian(&png[at + 8 + length]), Crc32(&png[at + 4], 4 + length)) << type;
            if (type == "IHDR") {
                ASSERT_EQ(length, 13u);
                // Width and height differ (21 and 5), so swapping the two fields would show.
                EXPECT_EQ(BigEndian(&png[at + 8]), 21u);
                EXPECT_EQ(BigEndian(&png[at + 12]), 5u);
                EXPECT_EQ(png[at + 16], 8) << "bits per channel";
                EXPECT_EQ(png[at + 17], c.colourType);
            }
            // Moves to the next chunk: the header's 13 data bytes take it from 8 to 8 + 12 + 13 =
            // 33.
            at += 12 + length;
        }
        EXPECT_EQ(at, png.size()) << "nothing after the last chunk";
        // A header, at least one data chunk and the end marker; this also guarantees that front
        // and back below have something to read.
        ASSERT_GE(types.size(), 3u);
        EXPECT_EQ(types.front(), "IHDR");
        EXPECT_EQ(types.back(), "IEND");
    }
}

TEST_F(TextureTest, NearlyEmptyPicturesEncodeToStreamsAStrictReaderAccepts) {
    // Pictures whose rows mostly repeat the row above take the encoder's path for sparse data.
    struct Case {
        const char* name;
        int width;
        int height;
        TextureFormat format;
        std::function<Color32(int x, int y)> at;
    };
    const Case cases[] = {
        {"all clear", 512, 512, TextureFormat::RGBA32, [](int, int) { return Color32{0, 0, 0, 0}; }},
        {"one colour", 300, 200, TextureFormat::RGB24, [](int, int) { return Color32{200, 17, 90, 255}; }},
        {"a dot", 512, 512, TextureFormat::RGBA32,
         [](int x, int y) { return x == 300 && y == 7 ? Color32{9, 250, 3, 128} : Color32{0, 0, 0, 0}; }},
        {"a stripe", 259, 400, TextureFormat::RGBA32,
         [](int x, int) { return x >= 100 && x < 104 ? Color32{255, 1, 2, 3} : Color32{0, 0, 0, 0}; }},
        // Zero runs of 3, 255, 259 and 263 bytes between the dots of each row, around the longest copy of 258.
        {"runs around the longest copy", 300, 64, TextureFormat::RGBA32, [](int x, int) {
             // Only the red byte of a dot is set, and a texel takes 4 bytes, so x = 1 sits at byte
             // 4 and x = 65 at byte 260, with 255 zeros between them. The remaining gaps follow in
             // the same way.
             return x == 0 || x == 1 || x == 65 || x == 130 || x == 196 ? Color32{1, 0, 0, 0} : Color32{0, 0, 0, 0};
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto* original = runtime->CreateOwned<Texture2D>(c.width, c.height, c.format);
        std::vector<Color32> pixels;
        // Texels are appended row by row from y = 0, the order in which SetPixels32 lays them out.
        for (int y = 0; y < c.height; ++y)
            for (int x = 0; x < c.width; ++x) pixels.push_back(c.at(x, y));
        original->SetPixels32(pixels);
        original->Apply();
        const std::vector<uint8_t> png = original->EncodeToPNG();
        auto* decoded = runtime->CreateOwned<Texture2D>(2, 2, c.format);
        ASSERT_TRUE(ImageConversion::LoadImage(decoded, png));
        EXPECT_EQ(decoded->GetPixels32(), original->GetPixels32());
        // The IDAT stream, read by a reader that checks the zlib header, every code and the checksum.
        size_t at = 8;
        std::vector<uint8_t> stream;
        while (at + 12 <= png.size()) {
            const uint32_t length = BigEndian(&png[at]);
            // PNG allows one compressed stream to be split over several IDAT chunks, so their data
            // is joined before it is unpacked.
            if (std::string(png.begin() + static_cast<long>(at) + 4, png.begin() + static_cast<long>(at) + 8) == "IDAT")
                stream.insert(stream.end(), png.begin() + static_cast<long>(at) + 8,
                              png.begin() + static_cast<long>(at) + 8 + length);
            at += 12 + length;
        }
        const size_t channels = c.format == TextureFormat::RGB24 ? 3 : 4;
        // Each row of a PNG is preceded by one filter byte: 512 x 512 in RGBA unpacks to 512 *
        // (512 * 4 + 1) = 1049088 bytes.
        std::vector<uint8_t> rows(static_cast<size_t>(c.height) * (static_cast<size_t>(c.width) * channels + 1));
        // The decompressor is a C handle, so its free function is given as the deleter and runs
        // even if the test leaves early.
        std::unique_ptr<libdeflate_decompressor, void (*)(libdeflate_decompressor*)> reader(
            libdeflate_alloc_decompressor(), libdeflate_free_decompressor);
        size_t got = 0;
        EXPECT_EQ(libdeflate_zlib_decompress(reader.get(), stream.data(), stream.size(), rows.data(), rows.size(), &got),
                  LIBDEFLATE_SUCCESS);
        // Since a place for the count is passed, libdeflate also reports success when the output
        // is shorter than the buffer, so the full size has to be checked separately.
        EXPECT_EQ(got, rows.size());
        // Sets a bound on the size as well: the 1049088 bytes of a 512 x 512 RGBA picture must
        // shrink to less than 16392.
        EXPECT_LT(stream.size(), rows.size() / 64) << "the repeats were not found";
    }
}

TEST_F(TextureTest, PngWrittenToAFileReadsBack) {
    Texture2D* original = Gradient(*runtime, 20, 10, TextureFormat::RGB24);
    const auto path = runtime->DataDirectory() / "Doll_L5.png";
    {
        const std::vector<uint8_t> png = original->EncodeToPNG();
        // Binary mode keeps newline bytes in the data from being translated on platforms that do
        // so.
        std::ofstream out(path, std::ios::binary);
        out.write(reinterpret_cast<const char*>(png.data()), static_cast<std::streamsize>(png.size()));
    }
    std::ifstream in(path, std::ios::binary);
    // The extra parentheses around the first argument keep this from being parsed as a function
    // declaration.
    std::vector<uint8_t> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    auto* loaded = runtime->CreateOwned<Texture2D>(512, 512, TextureFormat::RGB24);
    ASSERT_TRUE(ImageConversion::LoadImage(loaded, bytes));
    EXPECT_EQ(loaded->GetPixels32(), original->GetPixels32());
}

// An authored size that cannot be meant (a slip of the keyboard, a sign) must not ask for gigabytes of pixels.
TEST_F(TextureTest, AGeneratedPicturesSizeOutsideItsBoundsFallsBackWithAWarning) {
    struct Case {
        int width;
        int height;
        int madeWidth;
        int madeHeight;
        bool warned;
    };
    // The axes are judged separately: 100000 x 16 becomes 64 x 16, keeping the valid height. 4096
    // itself is still accepted without a warning, while 0 and negative sizes fall back.
    const Case cases[] = {
        {128, 32, 128, 32, false},   {4096, 1, 4096, 1, false}, {100000, 16, 64, 16, true},
        {16, 2000000000, 16, 64, true}, {0, 8, 64, 8, true},    {-5, -5, 64, 64, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.width << "x" << c.height);
        auto* asset = runtime->CreateOwned<TextureAsset>();
        asset->width = c.width;
        asset->height = c.height;
        LogCapture log;
        Texture2D* made = asset->Get();
        ASSERT_NE(made, nullptr);
        EXPECT_EQ(made->Width(), c.madeWidth);
        EXPECT_EQ(made->Height(), c.madeHeight);
        // Compares in both directions: the warning must appear for a replaced size and must be
        // absent for an accepted one.
        EXPECT_EQ(log.ContainsFragment("is outside 1..4096; 64 is used"), c.warned);
    }
}

TEST_F(TextureTest, AFailedDecodeLeavesTheTextureAndWarns) {
    struct Case {
        const char* what;
        std::vector<uint8_t> bytes;
    };
    std::vector<uint8_t> truncated = Gradient(*runtime, 8, 8, TextureFormat::RGBA32)->EncodeToPNG();
    // Half the file still begins with a valid signature and header, so the failure has to be
    // noticed later, in the data.
    truncated.resize(truncated.size() / 2);
    const std::vector<Case> cases = {
        {"empty", {}},
        {"not a picture", {'h', 'e', 'l', 'l', 'o', ' ', 'w', 'o', 'r', 'l', 'd'}},
        {"cut short", truncated},
        // The other codecs would take these 37 bytes for a 12871x6218 picture and spend seconds filling it.
        {"not a PNG", {0x89, 0x00, 0x0b, 0x03, 0x03, 0xf4, 0x03, 0x03, 0x7d, 0x89, 0x50, 0x4e, 0x47,
                       0x32, 0x4a, 0x18, 0x08, 0x06, 0x00, 0x00, 0x00, 0x1f, 0xf3, 0x03, 0x03, 0x0c,
                       0x9b, 0xf4, 0x03, 0x03, 0x7f, 0x00, 0x00, 0x00, 0x3e, 0x49, 0x44}},
    };
    for (const Case& c : cases) {
        auto* texture = runtime->CreateOwned<Texture2D>(3, 2);
        // Marks one texel so that a decode which had cleared or partly overwritten the texture
        // before failing would be seen.
        texture->SetPixel(1, 1, Color::Green());
        texture->SetName("target");
        // Created after the texture is set up, so the single line expected below can only come
        // from the decode.
        LogCapture log;
        EXPECT_FALSE(ImageConversion::LoadImage(texture, c.bytes)) << c.what;
        EXPECT_EQ(texture->Width(), 3) << c.what;
        EXPECT_EQ(texture->Height(), 2) << c.what;
        EXPECT_EQ(texture->GetPixel(1, 1), Color::Green()) << c.what;
        ASSERT_EQ(log.Lines().size(), 1u) << c.what;
        EXPECT_EQ(log.Lines()[0].level, LogLevel::Warning) << c.what;
        EXPECT_TRUE(log.ContainsFragment("LoadImage: 'target'")) << c.what;
    }
}

TEST_F(TextureTest, ReadPixelsCopiesFromTheActiveRenderTexture) {
    auto* target = runtime->CreateOwned<RenderTexture>(8, 8);
    GameObject* eye = GameObject::Create("Eye");
    auto* camera = eye->AddComponent<Camera>();
    // The alpha of 0.5 is stored in 8 bits: 127.5 rounds up to 128, hence the 128 / 255 expected
    // below.
    camera->backgroundColor = Color(0.0f, 1.0f, 0.0f, 0.5f);
    camera->SetTargetTexture(target);

    // Reading the camera's target draws it first: the picture exists without an explicit render.
    RenderTexture::active = target;
    auto* picture = runtime->CreateOwned<Texture2D>(8, 8, TextureFormat::RGBA32);
    picture->ReadPixels({0, 0, 8, 8}, 0, 0);
    picture->Apply();
    EXPECT_EQ(picture->GetPixel(3, 3), Color(0.0f, 1.0f, 0.0f, 128 / 255.0f));

    // A block lands where asked; what falls outside is left out with a warning.
    auto* part = runtime->CreateOwned<Texture2D>(4, 4, TextureFormat::RGB24);
    {
        LogCapture log;
        // The block starts at (6, 6) in an 8 x 8 target, so just texels 6 and 7 of each axis
        // exist. They land on 1 and 2 of the destination; 3 would come from 8, past the edge, and
        // keeps its black.
        part->ReadPixels({6, 6, 4, 4}, 1, 1);
        EXPECT_TRUE(log.ContainsFragment("outside"));
    }
    EXPECT_EQ(part->GetPixel(1, 1), Color::Green());
    EXPECT_EQ(part->GetPixel(2, 2), Color::Green());
    EXPECT_EQ(part->GetPixel(3, 3), Color::Black()) << "past the render texture's edge";
    EXPECT_EQ(part->GetPixel(0, 0), Color::Black());

    // With none active, the screen is read: the cameras without a target draw it.
    RenderTexture::active = nullptr;
    GameObject* screenEye = GameObject::Create("Screen Eye");
    // The first camera still has its render texture, so the blue on the screen can only come from
    // this one.
    screenEye->AddComponent<Camera>()->backgroundColor = Color::Blue();
    part->ReadPixels({0, 0, 4, 4}, 0, 0);
    EXPECT_EQ(part->GetPixel(2, 2), Color::Blue());
    EXPECT_EQ(SoftwareRenderer::ScreenTexture()->Width(), Screen::Width());
}

TEST_F(TextureTest, TemporaryRenderTexturesAndBlitCopyAPicture) {
    // Copying a texture through a temporary render target, as the saved looks do.
    Texture2D* source = Gradient(*runtime, 16, 16, TextureFormat::RGBA32);
    RenderTexture* temporary = RenderTexture::GetTemporary(16, 16, 32);
    // Watches the target without relying on the plain pointer, so the test can see when it is
    // gone.
    Ref<RenderTexture> held = temporary;
    // The active target is shared state; it is remembered here and put back before the temporary
    // is released, so it does not go on naming a released target.
    Ref<RenderTexture> previous = RenderTexture::active;
    SoftwareRenderer::Blit(source, temporary);
    RenderTexture::active = temporary;
    auto* copy = runtime->CreateOwned<Texture2D>(16, 16, TextureFormat::RGBA32);
    copy->ReadPixels({0, 0, 16, 16}, 0, 0);
    RenderTexture::active = previous;
    EXPECT_EQ(copy->GetPixels32(), source->GetPixels32());

    // The release takes effect with the frame that follows.
    RenderTexture::ReleaseTemporary(temporary);
    runtime->Step();
    EXPECT_FALSE(held) << "released at the end of the frame";
}

/// A scaled copy's texel worked out the slow way: a clamped bilinear sample at the texel's centre.
Color32 ScaledTexel(const Texture2D& source, int x, int y, int width, int height) {
    const std::vector<Color32>& texels = source.RawPixels();
    // Coordinates outside the picture take the nearest edge texel, so the sampling below can ask
    // for -1 or for one past the end.
    const auto at = [&](int sx, int sy) {
        sx = std::clamp(sx, 0, source.Width() - 1);
        sy = std::clamp(sy, 0, source.Height() - 1);
        return texels[static_cast<size_t>(sy) * static_cast<size_t>(source.Width()) + static_cast<size_t>(sx)].ToColor();
    };
    // Maps the centre of a target texel into the source, then shifts by half a texel so that whole
    // numbers fall on source centres. From 16 to 32 texels, x = 0 gives 0.5 / 32 * 16 - 0.5 =
    // -0.25 and x = 1 gives 0.25.
    const float fx = (static_cast<float>(x) + 0.5f) / static_cast<float>(width) * static_cast<float>(source.Width()) - 0.5f;
    const float fy = (static_cast<float>(y) + 0.5f) / static_cast<float>(height) * static_cast<float>(source.Height()) - 0.5f;
    // Floor and not a plain cast, which would round -0.25 towards zero: here it gives -1 with a
    // weight of 0.75, and clamping then reads texel 0 on both sides.
    const int x0 = static_cast<int>(std::floor(fx));
    const int y0 = static_cast<int>(std::floor(fy));
    const float tx = fx - static_cast<float>(x0);
    const float ty = fy - static_cast<float>(y0);
    // Blends along x in the two neighbouring rows first, then between the rows along y.
    const Color bottom = Color::LerpUnclamped(at(x0, y0), at(x0 + 1, y0), tx);
    const Color top = Color::LerpUnclamped(at(x0, y0 + 1), at(x0 + 1, y0 + 1), tx);
    return Color32::From(Color::LerpUnclamped(bottom, top, ty));
}

// Compares without tolerance but counts the differences, so a broken copy gives one failure with a
// total instead of one for every texel.
void ExpectScaledFrom(const Texture2D& copy, const Texture2D& source) {
    const std::vector<Color32>& texels = copy.RawPixels();
    int wrong = 0;
    for (int y = 0; y < copy.Height(); ++y)
        for (int x = 0; x < copy.Width(); ++x) {
            Color32 expected = ScaledTexel(source, x, y, copy.Width(), copy.Height());
            // An RGB24 copy stores full alpha whatever the sample gave, so the expectation is
            // adjusted the same way.
            if (copy.Format() == TextureFormat::RGB24) expected.a = 255;
            if (!(texels[static_cast<size_t>(y) * static_cast<size_t>(copy.Width()) + static_cast<size_t>(x)] == expected))
                ++wrong;
        }
    EXPECT_EQ(wrong, 0) << "texels that differ from a per-texel sample";
}

TEST_F(TextureTest, ScaledCopiesMatchASampleAtEachTexelsCentre) {
    struct Case {
        const char* name;
        int sourceWidth, sourceHeight, width, height;
        TextureFormat format;
    };
    const Case cases[] = {
        {"twice the size", 16, 16, 32, 32, TextureFormat::RGBA32},
        {"half the size", 32, 32, 16, 16, TextureFormat::RGBA32},
        {"uneven ratios up", 7, 5, 13, 11, TextureFormat::RGBA32},
        {"uneven ratios down", 13, 11, 4, 3, TextureFormat::RGBA32},
        {"one texel spread", 1, 1, 5, 3, TextureFormat::RGBA32},
        {"one axis only", 9, 9, 9, 4, TextureFormat::RGBA32},
        {"into an opaque format", 6, 6, 10, 10, TextureFormat::RGB24},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto* source = runtime->CreateOwned<Texture2D>(c.sourceWidth, c.sourceHeight, TextureFormat::RGBA32);
        uint32_t noise = 12345u;
        for (Color32& texel : source->EditPixels()) {
            // A fixed start value makes the same pixels on every run, and unsigned overflow wraps
            // by definition. The channels come from the upper bits; the lowest four, which repeat
            // soonest in such a sequence, are left out.
            noise = noise * 1664525u + 1013904223u;
            texel = {static_cast<uint8_t>(noise >> 24), static_cast<uint8_t>(noise >> 16), static_cast<uint8_t>(noise >> 8),
                     static_cast<uint8_t>(noise >> 4)};
        }
        auto* copy = runtime->CreateOwned<Texture2D>(c.width, c.height, c.format);
        copy->CopyScaled(*source);
        ExpectScaledFrom(*copy, *source);
    }
}

TEST_F(TextureTest, AScaledCopyIsSharedUntilEitherSideChanges) {
    Texture2D* source = Gradient(*runtime, 8, 8, TextureFormat::RGBA32);
    auto* first = runtime->CreateOwned<Texture2D>(12, 12, TextureFormat::RGBA32);
    auto* second = runtime->CreateOwned<Texture2D>(12, 12, TextureFormat::RGBA32);
    first->CopyScaled(*source);
    second->CopyScaled(*source);
    // Both copies have the same source, size and format, so the second takes over the first one's
    // store instead of scaling again.
    EXPECT_TRUE(second->SharesPixelsWith(*first)) << "scaled once";

    // Painting one copy leaves the other as scaled.
    first->SetPixel(3, 3, Color::Red());
    EXPECT_EQ(first->GetPixel(3, 3), Color::Red());
    ExpectScaledFrom(*second, *source);

    // A changed source is scaled afresh, and so is one asked for at another size or format.
    source->SetPixel(4, 4, Color::Blue());
    second->CopyScaled(*source);
    ExpectScaledFrom(*second, *source);
    auto* opaque = runtime->CreateOwned<Texture2D>(12, 12, TextureFormat::RGB24);
    opaque->CopyScaled(*source);
    ExpectScaledFrom(*opaque, *source);
    auto* smaller = runtime->CreateOwned<Texture2D>(5, 5, TextureFormat::RGBA32);
    smaller->CopyScaled(*source);
    ExpectScaledFrom(*smaller, *source);

    // Resized as it copies: the size asked for, scaled; at the source's own size, shared.
    auto* resized = runtime->CreateOwned<Texture2D>(1, 1, TextureFormat::RGB24);
    // This form also replaces the texture's own size and format, here 1 x 1 RGB24, before filling
    // it.
    resized->CopyScaled(*source, 7, 3, TextureFormat::RGBA32);
    ASSERT_EQ(resized->Width(), 7);
    ASSERT_EQ(resized->Height(), 3);
    EXPECT_EQ(resized->Format(), TextureFormat::RGBA32);
    ExpectScaledFrom(*resized, *source);
    // At the source's own size and format there is nothing to compute, so the source's store
    // itself is shared.
    resized->CopyScaled(*source, 8, 8, TextureFormat::RGBA32);
    EXPECT_TRUE(resized->SharesPixelsWith(*source));
}

TEST_F(TextureTest, AnOpaqueReadingSharesOnlyPixelsThatAreOpaqueAlready) {
    struct Case {
        const char* name;
        uint8_t lastAlpha;  // the last texel's: a single translucent texel must not be shared
        bool shared;
    };
    for (const Case& c : {Case{"all opaque", 255, true}, Case{"one translucent", 254, false}}) {
        SCOPED_TRACE(c.name);
        auto* source = runtime->CreateOwned<Texture2D>(5, 3, TextureFormat::RGBA32);
        std::vector<Color32> texels(15, Color32{10, 20, 30, 255});
        // Changing the last texel means that a check which stops early, or looks at the first
        // texel alone, would wrongly share the store.
        texels.back().a = c.lastAlpha;
        source->SetPixels32(texels);
        auto* reading = runtime->CreateOwned<Texture2D>(*source, TextureFormat::RGB24, false);
        EXPECT_EQ(reading->SharesPixelsWith(*source), c.shared);
        for (const Color32& texel : reading->RawPixels()) EXPECT_EQ(texel.a, 255);
        EXPECT_EQ(source->RawPixels().back().a, c.lastAlpha) << "the source keeps its alpha";

        // In the opaque case the store is shared at this point, so the write must separate the two
        // first.
        reading->SetPixel(0, 0, Color::Red());
        EXPECT_EQ(source->RawPixels().front(), (Color32{10, 20, 30, 255})) << "an edit of the reading is its own";
    }
}

TEST_F(TextureTest, PixelsMadeTheirOwnAheadAreNoChangeAndLaterEditsStayOwn) {
    Texture2D* source = Gradient(*runtime, 8, 8, TextureFormat::RGBA32);
    auto* layer = runtime->CreateOwned<Texture2D>(1, 1, TextureFormat::RGBA32);
    // Sharing also takes over the size: the 1 x 1 layer ends up with all 64 texels of the source.
    layer->SharePixels(*source);
    const uint64_t version = layer->Version();
    // Separates the stores without touching a pixel, so the version has to stay as it is.
    layer->OwnPixels();
    EXPECT_FALSE(layer->SharesPixelsWith(*source));
    EXPECT_EQ(layer->Version(), version) << "a paint counter would recount a picture that did not change";
    EXPECT_EQ(layer->RawPixels(), source->RawPixels());

    // Taken by value, so it still holds the old texel if the edit were to reach the source.
    const Color32 before = source->RawPixels()[9];
    layer->EditPixels()[9] = Color32{1, 2, 3, 4};
    EXPECT_EQ(source->RawPixels()[9], before) << "the picture it shared with keeps its pixels";
}

TEST_F(TextureTest, APictureDrawnWhenFirstUsedIsDrawnOnceByWhateverReadsItAndNotWhenReplaced) {
    int drawn = 0;
    // Makes a texture whose drawing function counts its own runs. A count of 0 stands for the full
    // width * height, while another value makes it return that many texels. The sizes are captured
    // by value because the function runs after this lambda has returned; the counter is captured
    // by reference so that the test sees it rise.
    const auto lazy = [&](int width, int height, size_t count = 0) {
        return runtime->CreateOwned<Texture2D>(width, height, TextureFormat::RGBA32, Texture2D::Drawing{[&drawn, count, width, height] {
            ++drawn;
            return std::vector<Color32>(count ? count : static_cast<size_t>(width * height), Color32{10, 20, 30, 40});
        }});
    };
    const Color32 drawnTexel{10, 20, 30, 40};
    struct Use {
        const char* what;
        std::function<void(Texture2D&)> use;
    };
    Texture2D* other = Gradient(*runtime, 4, 4, TextureFormat::RGBA32);
    const std::vector<Use> reads = {
        {"a pixel read", [](Texture2D& t) { t.GetPixel(1, 1); }},
        {"the store read", [](Texture2D& t) { (void)t.RawPixels(); }},
        {"a snapshot", [](Texture2D& t) { (void)t.PixelSnapshot(); }},
        {"a copy", [this](Texture2D& t) { runtime->CreateOwned<Texture2D>(t, TextureFormat::RGBA32, false); }},
        {"shared by another", [this](Texture2D& t) { runtime->CreateOwned<Texture2D>(1, 1)->SharePixels(t); }},
        {"scaled by another", [this](Texture2D& t) { runtime->CreateOwned<Texture2D>(2, 2)->CopyScaled(t); }},
        {"one pixel set", [](Texture2D& t) { t.SetPixel(0, 0, Color::Red()); }},
        {"compared", [other](Texture2D& t) { EXPECT_FALSE(t.SharesPixelsWith(*other)); }},
    };
    for (const Use& read : reads) {
        SCOPED_TRACE(read.what);
        drawn = 0;
        Texture2D* picture = lazy(4, 4);
        EXPECT_EQ(drawn, 0);
        read.use(*picture);
        EXPECT_EQ(drawn, 1);
        // Index 5 is (1, 1) in a width of 4, which none of the uses overwrites, so it must still
        // show the drawn colour.
        EXPECT_EQ(picture->RawPixels()[5], drawnTexel);
        EXPECT_EQ(drawn, 1) << "drawn once";
    }
    // Each of these replaces the whole picture, so the pending drawing must be dropped and not run
    // at the later read.
    const std::vector<Use> replacements = {
        {"refilled", [](Texture2D& t) { EXPECT_TRUE(t.Reinitialize(4, 4)); }},
        {"given other texels", [](Texture2D& t) { EXPECT_TRUE(t.Reinitialize(4, 4, std::vector<Color32>(16))); }},
        {"sharing another's", [other](Texture2D& t) { t.SharePixels(*other); }},
        {"a same-size copy of another", [other](Texture2D& t) { t.CopyScaled(*other); }},
    };
    for (const Use& replace : replacements) {
        SCOPED_TRACE(replace.what);
        drawn = 0;
        Texture2D* picture = lazy(4, 4);
        replace.use(*picture);
        (void)picture->RawPixels();
        EXPECT_EQ(drawn, 0) << "what it would have drawn is no longer its picture";
    }
    drawn = 0;
    // Three texels are returned where 16 are needed, so the result is discarded as a whole and the
    // picture reads as transparent black.
    Texture2D* wrong = lazy(4, 4, 3);
    EXPECT_EQ(wrong->RawPixels(), std::vector<Color32>(16, Color32{0, 0, 0, 0})) << "too few texels: filled instead";

    auto* failing = runtime->CreateOwned<Texture2D>(2, 2, TextureFormat::RGBA32, Texture2D::Drawing{[]() -> std::vector<Color32> {
        throw std::runtime_error("no memory for it");
    }});
    // The exception passes through the first read to its caller. The drawing is not tried again:
    // the second read returns blank texels without throwing.
    EXPECT_THROW((void)failing->RawPixels(), std::runtime_error) << "the reader hears of it";
    EXPECT_EQ(failing->RawPixels(), std::vector<Color32>(4, Color32{0, 0, 0, 0})) << "then it reads blank";
}

TEST_F(TextureTest, SpritesGetAPictureOfTheirSizeAndTint) {
    Sprite sprite;
    sprite.SetName("Coin");
    sprite.size = {24, 16};
    sprite.tint = Color(1.0f, 0.8f, 0.0f);
    Texture* picture = Texture2D::PictureFor(sprite);
    ASSERT_NE(picture, nullptr);
    EXPECT_EQ(picture->Width(), 24);
    EXPECT_EQ(picture->Height(), 16);
    EXPECT_EQ(picture->GetName(), "Coin");
    // The tint is sent through Color32 and back, so both sides carry the same 8-bit rounding and
    // can be compared exactly.
    EXPECT_EQ(static_cast<Texture2D*>(picture)->GetPixel(5, 5), Color32::From(sprite.tint).ToColor());
    // Asking again gives the same pointer, not an equal copy.
    EXPECT_EQ(Texture2D::PictureFor(sprite), picture) << "made once";
}

}  // namespace
