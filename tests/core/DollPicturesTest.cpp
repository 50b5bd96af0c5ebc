// A finished doll's picture: what its writers (the doll box, the photo step) put in the data folder, under which
// name, and whether each reader (the next level's hub, the stored-look icons, the gallery) finds it there.
#include "core/DollPictures.h"
#include "doll/DollVisualData.h"
#include "doll/DollVisualDataManager.h"
#include "engine/Camera.h"
#include "engine/Files.h"
#include "engine/GameObject.h"
#include "engine/Material.h"
#include "engine/MeshRenderer.h"
#include "engine/PlayerPrefs.h"
#include "engine/Primitives.h"
#include "engine/RenderTexture.h"
#include "engine/Runtime.h"
#include "engine/SoftwareRenderer.h"
#include "engine/Texture2D.h"
#include "engine/WriteBehind.h"
#include "minigames/DollBox.h"
#include "modes/Posing.h"
#include "shop/GalleryManager.h"
#include "tests/core/LevelFixture.h"
#include "tests/support/EngineFixture.h"

#include <fmt/format.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

namespace Glimmora {
namespace {

using Engine::Color;
using Engine::GameObject;
using Engine::Ref;

constexpr int kPictureSize = 64;
// Block and background differ in every channel, so a single pixel tells which of the two the
// camera saw there.
constexpr Color kDollColour{0.9f, 0.2f, 0.5f, 1.0f};
constexpr Color kBackground{0.1f, 0.6f, 0.3f, 1.0f};

// Both picture-taking steps are given the same render texture, the one the camera draws into, so
// either can save the picture and the readers in the same scene can be asked for it.
class DollPicturesTest : public Testing::LevelTest {
protected:
    /// "Main" at `levelIndex` (its fantasy variant with `fantasy`): a box step and a photo step whose cameras see
    /// an unlit pink block on green, the gallery and the stored-look store.
    void BuildLevel(int levelIndex, bool fantasy) {
        // BuildMain is given only the index; the fantasy state reaches the level through
        // PlayerPrefs and so has to be stored before the build.
        Engine::PlayerPrefs::SetInt(GameManager::kFantasyLevelKey, fantasy ? 1 : 0);
        BuildMain(levelIndex, [this] {
            auto* picture = runtime->CreateOwned<Engine::RenderTexture>(kPictureSize, kPictureSize);
            GameObject* doll = Engine::Primitives::CreateObject(Engine::PrimitiveType::Box, "Doll");
            doll->GetTransform()->SetPosition({0.0f, 0.0f, 3.0f});
            // Without lighting the block shows exactly the colour set here, which lets the saved
            // pixels be compared for equality.
            auto* unlit = runtime->CreateOwned<Engine::Material>("Unlit");
            unlit->SetMainColor(kDollColour);
            doll->GetComponent<Engine::MeshRenderer>()->SetSharedMaterial(unlit);
            auto* camera = GameObject::Create("PictureCamera")->AddComponent<Engine::Camera>();
            camera->backgroundColor = kBackground;
            camera->SetTargetTexture(picture);
            box = AddStep<DollBox>("Box");
            box->_recapTexture = picture;
            photo = AddStep<Posing>("Posing");
            photo->_recapTexture = picture;
            gallery = GameObject::Create("Gallery")->AddComponent<GalleryManager>();
            looks = GameObject::Create("Looks")->AddComponent<DollVisualDataManager>();
            Manager()->dollVisualDataManager = looks;
        });
        Frames(1);  // the gallery reads the level templates
    }

    Ref<DollBox> box;
    Ref<Posing> photo;
    Ref<GalleryManager> gallery;
    Ref<DollVisualDataManager> looks;
};

// The file name uses the level number, index + 1, with a suffix for the variant: index 4 gives
// "Doll_L5.png" or "Doll_L5_Fantasy.png". Writers and readers work the name out separately, and
// one that disagreed would miss the picture, so all are held to the same literal.
TEST_F(DollPicturesTest, EveryWriterAndReaderNamesALevelsPictureAlike) {
    struct Case {
        int levelIndex;
        bool fantasy;
        const char* fileName;
        bool variantFollows;  // the level's fantasy variant is played next
    };
    const Case cases[] = {
        {0, false, "Doll_L1.png", false},
        {4, false, "Doll_L5.png", true},
        {4, true, "Doll_L5_Fantasy.png", false},
        {59, true, "Doll_L60_Fantasy.png", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.fileName);
        // The two writers are tried one at a time, each on a new runtime and a newly built level.
        for (bool photoStep : {false, true}) {
            SCOPED_TRACE(photoStep ? "the photo step" : "the doll box");
            FreshRuntime();
            InstallSimulator();
            if (c.fantasy) {
                // The regular picture of the same level is there already and stays as it was.
                ASSERT_TRUE(Engine::Files::Write(DollPictureFileName(c.levelIndex + 1, false), "regular"));
            }
            BuildLevel(c.levelIndex, c.fantasy);
            if (photoStep)
                photo->SavePicture();
            else
                box->SavePicture();
            EXPECT_TRUE(Engine::Files::FileExists(c.fileName));
            if (c.fantasy) {
                // The regular file was filled with plain text, not a picture, so any write to it
                // by the variant's save would show.
                EXPECT_EQ(Engine::Files::Read(DollPictureFileName(c.levelIndex + 1, false)), "regular");
            }
            if (!photoStep) {
                EXPECT_EQ(box->PictureFileName(), c.fileName);
            }

            // The hub of the level played next shows it.
            const int nextIndex = c.variantFollows ? c.levelIndex : c.levelIndex + 1;
            // The hub works backwards from the level about to be played. After index 4 with its
            // variant to follow, that is again index 4, and the name is the regular "Doll_L5.png".
            // After the variant it is index 5, and the name is "Doll_L5_Fantasy.png". The last
            // case passes 60 unwrapped and still has to get level 60.
            EXPECT_EQ(PreviousDollPictureFileName(nextIndex, c.variantFollows, c.fantasy), c.fileName);
            // The stored look's icon is it.
            DollVisualData look;
            look.levelIndex = c.levelIndex;
            look.isFantasyLevel = c.fantasy;
            Engine::Texture2D* icon = looks->LoadDollVisualIcon(look);
            ASSERT_NE(icon, nullptr);
            EXPECT_EQ(icon->Width(), kPictureSize);
            DestroyPicture(icon);
            // The gallery's walk names the level's cell by it.
            const std::vector<GalleryEntry> walk = gallery->LevelWalk(gallery->maxLevel, true);
            // The index alone is not enough to find the cell, because a level and its fantasy
            // variant share it.
            const auto cell = std::find_if(walk.begin(), walk.end(), [&](const GalleryEntry& entry) {
                return entry.levelIndex == c.levelIndex && entry.fantasy == c.fantasy;
            });
            // Stops the test before the end iterator would be dereferenced.
            ASSERT_NE(cell, walk.end());
            EXPECT_EQ(cell->fileName, c.fileName);
        }
    }
}

TEST_F(DollPicturesTest, ThePictureIsWhatTheBoxCameraSawAndIsTakenOncePerStart) {
    BuildLevel(2, false);
    box->SavePicture();
    Engine::Texture2D* saved = LoadPicture("Doll_L3.png", Engine::TextureFormat::RGBA32);
    ASSERT_NE(saved, nullptr);
    ASSERT_EQ(saved->Width(), kPictureSize);
    // The block covers the middle of the picture and leaves the corner free. Both sides are turned
    // into bytes first, because a colour such as 0.9 does not survive an 8-bit picture exactly.
    EXPECT_EQ(Engine::Color32::From(saved->GetPixel(kPictureSize / 2, kPictureSize / 2)), Engine::Color32::From(kDollColour));
    EXPECT_EQ(Engine::Color32::From(saved->GetPixel(0, 0)), Engine::Color32::From(kBackground));
    DestroyPicture(saved);
    ASSERT_NE(box->RecapPicture(), nullptr) << "kept for the ending's recap";

    // With the file gone, a second save would be visible as a new one. The step was not started
    // again, so none may appear.
    ASSERT_TRUE(Engine::Files::DeleteFile("Doll_L3.png"));
    box->SavePicture();
    EXPECT_FALSE(Engine::Files::FileExists("Doll_L3.png")) << "a second picture in the same step start";
}

// A reader while the picture is still on its way to the disk gets what reading the written file gives.
TEST_F(DollPicturesTest, APictureReadBeforeItsWriteLandedIsTheWrittenPicture) {
    Frames(1);
    // Width and height differ so that mixing them up shows, and the alpha of 60 makes the two
    // formats read differently.
    auto* taken = runtime->CreateOwned<Engine::Texture2D>(3, 2, Engine::TextureFormat::RGBA32);
    const Engine::Color32 seeThrough{200, 100, 50, 60};
    for (Engine::Color32& pixel : taken->EditPixels()) pixel = seeThrough;
    taken->Apply();
    ASSERT_TRUE(WritePicture(*taken, "Doll_L4.png"));
    // The source goes away before anything is read, so the readers cannot depend on the caller
    // keeping it.
    DestroyPicture(taken);
    // Noted before the first read, because the write may land at any moment from here on.
    const bool onItsWay = Engine::Files::IsWritePending("Doll_L4.png");
    std::vector<Engine::Texture2D*> early;
    for (auto format : {Engine::TextureFormat::RGBA32, Engine::TextureFormat::RGB24})
        early.push_back(LoadPicture("Doll_L4.png", format));
    // Takes the level number, not the index: 4 means "Doll_L4.png". Further down it is compared
    // with the RGB24 read, the second entry of the late list.
    Engine::Texture2D* asShown = LoadDollPicture(4, false);
    runtime->Quit();  // every write lands
    std::vector<Engine::Texture2D*> late;
    for (auto format : {Engine::TextureFormat::RGBA32, Engine::TextureFormat::RGB24})
        late.push_back(LoadPicture("Doll_L4.png", format));
    for (size_t i = 0; i < early.size(); ++i) {
        SCOPED_TRACE(i == 0 ? "RGBA32" : "RGB24");
        ASSERT_NE(early[i], nullptr);
        ASSERT_NE(late[i], nullptr);
        EXPECT_EQ(early[i]->Width(), 3);
        EXPECT_EQ(early[i]->Height(), 2);
        EXPECT_EQ(early[i]->Format(), late[i]->Format());
        EXPECT_EQ(early[i]->RawPixels(), late[i]->RawPixels());
    }
    ASSERT_NE(asShown, nullptr);
    EXPECT_EQ(asShown->RawPixels(), late[1]->RawPixels());
    // The written file keeps colour and alpha as they were; the colour is not scaled by the low
    // alpha.
    EXPECT_EQ(late[0]->RawPixels().front(), seeThrough);
    // The comparisons have run and hold either way, but if the write had landed already they did
    // not cover the early read, so the test is marked skipped and not passed.
    if (!onItsWay) GTEST_SKIP() << "the write landed before it was read";
}

class PictureCopyTest : public Testing::EngineTest {};

// The copy takes no temporary target any more; it must still read as the blit through one did.
TEST_F(PictureCopyTest, ACopyReadsAsTheBlitThroughATemporaryTargetAndKeepsItsPixels) {
    using Engine::TextureFormat;
    // The reference result: blit into a temporary target, then read that back. ReadPixels reads
    // from the active target, so the previous one is remembered and put back before the temporary
    // one is released.
    const auto throughTarget = [this](Engine::Texture* source, TextureFormat format) {
        Engine::RenderTexture* target = Engine::RenderTexture::GetTemporary(source->Width(), source->Height(), 32);
        Engine::SoftwareRenderer::Blit(source, target);
        auto* read = runtime->CreateOwned<Engine::Texture2D>(source->Width(), source->Height(), format, false, true);
        Ref<Engine::RenderTexture> previous = Engine::RenderTexture::active;
        Engine::RenderTexture::active = target;
        read->ReadPixels({0, 0, source->Width(), source->Height()}, 0, 0);
        Engine::RenderTexture::active = previous;
        Engine::RenderTexture::ReleaseTemporary(target);
        return read->GetPixels32();
    };
    const auto paintedTexture = [this](TextureFormat format) {
        auto* texture = runtime->CreateOwned<Engine::Texture2D>(5, 3, format);
        texture->SetName("Painted");
        std::span<Engine::Color32> texels = texture->EditPixels();
        // Every texel gets its own colour, so a flipped or shifted copy cannot match. With 15
        // texels the largest products are 14 x 17 = 238 and 14 x 9 = 126, so nothing overflows a
        // byte, and the first texel is fully transparent.
        for (size_t i = 0; i < texels.size(); ++i)
            texels[i] = {static_cast<uint8_t>(i * 17), static_cast<uint8_t>(200 - i), 40, static_cast<uint8_t>(i * 9)};
        texture->Apply();
        return texture;
    };
    auto* drawn = runtime->CreateOwned<Engine::RenderTexture>(4, 6);
    drawn->SetName("Drawn");
    auto* camera = GameObject::Create("Eye")->AddComponent<Engine::Camera>();
    camera->backgroundColor = Color(0.2f, 0.4f, 0.6f, 0.5f);
    // No frame is run after this, so the camera's picture has to be drawn when the texture is
    // first read.
    camera->SetTargetTexture(drawn);

    struct Case {
        const char* what;
        Engine::Texture* source;
        TextureFormat format;
    };
    const Case cases[] = {
        {"a see-through texture", paintedTexture(TextureFormat::RGBA32), TextureFormat::RGBA32},
        {"a see-through texture read opaque", paintedTexture(TextureFormat::RGBA32), TextureFormat::RGB24},
        {"an opaque texture", paintedTexture(TextureFormat::RGB24), TextureFormat::RGBA32},
        {"a render texture drawn when read", drawn, TextureFormat::RGBA32},
        {"a render texture read opaque", drawn, TextureFormat::RGB24},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const std::vector<Engine::Color32> expected = throughTarget(c.source, c.format);
        Engine::Texture2D* copy = CopyPicture(c.source, c.format);
        ASSERT_NE(copy, nullptr);
        EXPECT_EQ(copy->Format(), c.format);
        EXPECT_EQ(copy->Width(), c.source->Width());
        EXPECT_EQ(copy->Height(), c.source->Height());
        EXPECT_EQ(copy->GetName(), c.source->GetName());
        // Compared texel by texel with the reference, alpha included, so reading to RGB24 must
        // drop the alpha just as the blit does.
        EXPECT_EQ(copy->GetPixels32(), expected);
        // Painting the source afterwards leaves the copy as it was taken, and the other way round.
        if (auto* texture = dynamic_cast<Engine::Texture2D*>(c.source)) {
            // Both directions matter: a copy that shared its texels with the source would change
            // along with it, or change the source when painted itself. Render textures fail the
            // cast and skip this part.
            texture->SetPixel(1, 1, Color::Red());
            EXPECT_EQ(copy->GetPixels32(), expected);
            const std::vector<Engine::Color32> painted = texture->GetPixels32();
            copy->SetPixel(2, 2, Color::Blue());
            EXPECT_EQ(texture->GetPixels32(), painted);
        }
        DestroyPicture(copy);
    }
    // No source gives no copy, and the call must not fail on it.
    EXPECT_EQ(CopyPicture(nullptr, TextureFormat::RGBA32), nullptr);
}

class DecodedPictureTest : public Testing::EngineTest {
protected:
    /// PNG bytes of a `width` x 2 picture of one colour.
    static std::string Png(Engine::Color32 colour, int width) {
        // Callers vary the width to tell one file from another by size as well as by colour.
        Engine::Texture2D picture(width, 2, Engine::TextureFormat::RGBA32);
        for (Engine::Color32& pixel : picture.EditPixels()) pixel = colour;
        const std::vector<uint8_t> bytes = picture.EncodeToPNG();
        return std::string(bytes.begin(), bytes.end());
    }
};

// A picture the game wrote reads back as the pixels it wrote once the write landed, without decoding the file,
// for as long as the file stays as the write left it.
TEST_F(DecodedPictureTest, APictureReadAfterItsWriteLandedIsThePictureWrittenWhileTheFileStaysSo) {
    using Engine::Color32;
    using Engine::TextureFormat;
    const std::string name = "Doll_L5.png";
    const Color32 written{200, 100, 50, 60};
    const Color32 other{10, 20, 30, 255};
    const Color32 opaque{200, 100, 50, 255};
    // Each case writes a picture, lets the write land, does something to the file or nothing, and
    // reads it in a given format.
    struct Case {
        const char* what;
        std::function<void()> meanwhile;  // after the write landed, before the read
        TextureFormat takenAs;
        TextureFormat readAs;
        Color32 colour;
        bool shared;  // the picture read shares the written one's pixels
    };
    // Sharing is expected only in the first row, where file and format are both unchanged. Any
    // change of format loses the alpha: 60 becomes 255, whether it was dropped on writing or on
    // reading. Once the file is replaced, its new content counts even though a picture by that
    // name was just written.
    const Case cases[] = {
        {"as written", [] {}, TextureFormat::RGBA32, TextureFormat::RGBA32, written, true},
        {"replaced on the disk", [&] { ASSERT_TRUE(Engine::Files::Write(name, Png(other, 3))); },
         TextureFormat::RGBA32, TextureFormat::RGBA32, other, false},
        {"read without its alpha", [] {}, TextureFormat::RGBA32, TextureFormat::RGB24, opaque, false},
        {"an opaque one read with alpha", [] {}, TextureFormat::RGB24, TextureFormat::RGBA32, opaque, false},
        {"read without its alpha after it was replaced",
         [&] { ASSERT_TRUE(Engine::Files::Write(name, Png(other, 3))); }, TextureFormat::RGBA32,
         TextureFormat::RGB24, other, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Stays alive until the end of the case, because the picture read is compared with it for
        // shared pixels.
        Engine::Texture2D taken(3, 2, c.takenAs);
        for (Color32& pixel : taken.EditPixels()) pixel = written;
        ASSERT_TRUE(WritePicture(taken, name));
        // The write has to be finished before the file is replaced; a pending one could land
        // afterwards and put the old picture back.
        runtime->Service<Engine::WriteBehind>().Finish();
        c.meanwhile();
        Engine::Texture2D* read = LoadPicture(name, c.readAs);
        ASSERT_NE(read, nullptr);
        EXPECT_TRUE(std::all_of(read->RawPixels().begin(), read->RawPixels().end(),
                                [&](Color32 pixel) { return pixel == c.colour; }));
        // Equal colours would also come from decoding the file, so only shared pixels show that
        // the written picture itself was used.
        EXPECT_EQ(read->SharesPixelsWith(taken), c.shared);
        DestroyPicture(read);
    }
}

// A file read again is not decoded again; what is shared must never show a change made to one picture, nor
// outlive the file it came from.
TEST_F(DecodedPictureTest, APictureReadAgainReadsAsTheFileDoesNow) {
    using Engine::Color32;
    using Engine::TextureFormat;
    const std::string name = "Doll_L2.png";
    const Color32 first{200, 100, 50, 60};
    const Color32 second{10, 20, 30, 255};
    // A picture that is missing counts as a mismatch, so a failed load ends in a failed check and
    // not in a null access.
    const auto uniform = [](const Engine::Texture2D* picture, Color32 colour, int width) {
        return picture && picture->Width() == width && picture->Height() == 2 &&
               std::all_of(picture->RawPixels().begin(), picture->RawPixels().end(),
                           [colour](Color32 pixel) { return pixel == colour; });
    };
    struct Case {
        const char* what;
        std::function<void()> replace;
        int width;  // of the file afterwards; 0 when there is none
        Color32 colour;
    };
    // The replacements reach the file by different ways: through Files, past it with a plain
    // stream, through the game's own picture writer, and by deletion. The stream tells the engine
    // nothing, so that change can be noticed only from the file itself.
    const Case cases[] = {
        {"unchanged", [] {}, 3, first},
        {"written again whole", [&] { ASSERT_TRUE(Engine::Files::Write(name, Png(second, 3))); }, 3, second},
        {"rewritten in place at another size",
         [&] { std::ofstream(dataDir.Path() / name, std::ios::binary | std::ios::trunc) << Png(second, 4); }, 4, second},
        {"taken again by the game",
         [&] {
             Engine::Texture2D taken(3, 2, TextureFormat::RGBA32);
             for (Color32& pixel : taken.EditPixels()) pixel = second;
             ASSERT_TRUE(WritePicture(taken, name));
             ASSERT_TRUE(Engine::Files::Read(name).has_value());  // its write has landed
         },
         3, second},
        {"deleted", [&] { ASSERT_TRUE(Engine::Files::DeleteFile(name)); }, 0, first},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Starts each case from the same content, whatever the case before replaced or deleted.
        ASSERT_TRUE(Engine::Files::Write(name, Png(first, 3)));
        Engine::Texture2D* seeThrough = LoadPicture(name, TextureFormat::RGBA32);
        Engine::Texture2D* opaque = LoadPicture(name, TextureFormat::RGB24);
        ASSERT_TRUE(uniform(seeThrough, first, 3));
        ASSERT_TRUE(uniform(opaque, Color32{200, 100, 50, 255}, 3)) << "each format is read as itself";
        // Painted before the second read, so in the unchanged case a black first pixel would show
        // that both pictures work on the same texels.
        seeThrough->SetPixel(0, 0, Engine::Color(0.0f, 0.0f, 0.0f, 1.0f));
        c.replace();
        Engine::Texture2D* again = LoadPicture(name, TextureFormat::RGBA32);
        if (c.width == 0)
            EXPECT_EQ(again, nullptr);
        else
            EXPECT_TRUE(uniform(again, c.colour, c.width)) << "a change to one picture shows in no other";
        // This picture was made before the file changed or vanished and must not follow it.
        EXPECT_TRUE(uniform(opaque, Color32{200, 100, 50, 255}, 3)) << "a picture made keeps its pixels";
        // In the deleted case the last of the three is null and is passed on like the others.
        for (Engine::Texture2D* picture : {seeThrough, opaque, again}) DestroyPicture(picture);
    }
}

// Pictures written and never read again must not pile up behind the game: what was read least lately is let go
// (and decoded from its file when read after all), while a picture read again and again stays.
TEST_F(DecodedPictureTest, PicturesWrittenLevelAfterLevelAreNotAllKept) {
    using Engine::Color32;
    using Engine::TextureFormat;
    // 512 x 512 texels of 4 bytes are 1,048,576 bytes.
    constexpr int kSide = 512;  // a megabyte a picture
    // Returns the picture it wrote, so the caller can ask later whether a loaded one still shares
    // its pixels. Finishing the write each time means the file is there to be decoded once the
    // picture has been let go.
    const auto write = [](const std::string& name, Color32 colour) {
        Engine::Texture2D picture(kSide, kSide, TextureFormat::RGBA32);
        for (Color32& pixel : picture.EditPixels()) pixel = colour;
        EXPECT_TRUE(WritePicture(picture, name));
        Engine::Runtime::Current().Service<Engine::WriteBehind>().Finish();
        return picture;
    };
    const Color32 oldColour{1, 2, 3, 255};
    const Color32 readColour{4, 5, 6, 255};
    // Both are kept to the end of the test as the yardstick for sharing; "Old.png" is not read
    // again until the loop is over.
    Engine::Texture2D old = write("Old.png", oldColour);
    Engine::Texture2D read = write("Read.png", readColour);
    for (int level = 0; level < 40; ++level) {
        // Reading before each write keeps this picture more recently used than the ones written,
        // while "Old.png" falls further behind with every round.
        Engine::Texture2D* again = LoadPicture("Read.png", TextureFormat::RGBA32);
        ASSERT_NE(again, nullptr);
        EXPECT_TRUE(again->SharesPixelsWith(read)) << "a picture read every level is kept, level " << level;
        DestroyPicture(again);
        // The returned picture is dropped at once, so from here on only what the game itself keeps
        // can hold its pixels.
        write(fmt::format("Level{}.png", level), Color32{7, 8, static_cast<uint8_t>(level), 255});
    }
    Engine::Texture2D* oldAgain = LoadPicture("Old.png", TextureFormat::RGBA32);
    ASSERT_NE(oldAgain, nullptr);
    EXPECT_FALSE(oldAgain->SharesPixelsWith(old)) << "forty megabytes later, the unread picture was let go";
    // Letting go must cost no more than a new decode: the same colour has to come back from the
    // file.
    EXPECT_TRUE(std::all_of(oldAgain->RawPixels().begin(), oldAgain->RawPixels().end(),
                            [&](Color32 pixel) { return pixel == oldColour; }))
        << "and reads as its file";
    DestroyPicture(oldAgain);
}

}  // namespace
}  // namespace Glimmora
