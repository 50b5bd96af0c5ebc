// The gallery's cells over a small catalogue of levels (1, 2 with its fantasy variant, 3 a bonus level, 4): which
// pictures it shows from the data folder, its placeholders, reloading, and the stored looks it creates.
#include "core/DollPictures.h"
#include "core/Step.h"
#include "core/StepsManager.h"
#include "doll/DollVisualDataManager.h"
#include "engine/Files.h"
#include "engine/GameObject.h"
#include "engine/PlayerPrefs.h"
#include "engine/Runtime.h"
#include "engine/Texture2D.h"
#include "engine/UIImage.h"
#include "engine/UIRawImage.h"
#include "engine/UIText.h"
#include "scenes/ClosingSteps.h"
#include "shop/GalleryManager.h"
#include "tests/support/EngineFixture.h"

#include <fmt/format.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace Glimmora {
namespace {

using Engine::GameObject;
using Engine::Ref;
using Strings = std::vector<std::string>;

// Gives each test an asset folder of its own with five small level files, next to copies of the
// real gallery sprites and animations. The level list is thus fixed by the test, while the cells
// are built from the real artwork. Tests put their pictures in the data folder and then call
// BuildGallery.
class GalleryPicturesTest : public Testing::EngineTest {
protected:
    GalleryPicturesTest() {
        const std::filesystem::path source = GLIMMORA_SOURCE_DIR "/assets";
        const std::filesystem::path levels = assets.Path() / "Level Data";
        std::filesystem::create_directories(levels);
        for (const auto& [name, text] : std::vector<std::pair<const char*, const char*>>{
                 {"Level 1", "{}"}, {"Level 2", "{}"}, {"Level 2 Fantasy", "{}"}, {"Level 3", R"({"bonusLevel":true})"},
                 {"Level 4", "{}"}})
            std::ofstream(levels / (std::string(name) + ".json")) << text;
        for (const char* folder : {"Sprites/Gallery", "Animations"}) {
            // The copy creates the last folder of a path but not its parents, so "Sprites" has to
            // exist before "Sprites/Gallery" is copied.
            std::filesystem::create_directories(assets.Path() / folder);
            std::filesystem::copy(source / folder, assets.Path() / folder,
                                  std::filesystem::copy_options::recursive |
                                      std::filesystem::copy_options::overwrite_existing);
        }
        Engine::RuntimeOptions options = runtime->Options();
        options.assetsDirectory = assets.Path();
        // The runtime is rebuilt because the asset folder is one of the options it is constructed
        // with; the options were copied out beforehand.
        runtime.reset();
        runtime = std::make_unique<Engine::Runtime>(options);
        runtime->Scenes().Register("Empty", [] {});
        runtime->Scenes().LoadImmediately("Empty");
    }

    /// The main scene's gallery and the look store held by the steps manager; its first frame builds the cells.
    void BuildGallery() {
        // May be called again to stand for a later scene: gallery and looks are then set to the
        // new components, and only what was stored carries over.
        LoadScene("Main", [this] {
            GameObject* canvas = GameObject::Create("Canvas");
            gallery = GameObject::Create("GalleryManager")->AddComponent<GalleryManager>();
            Scenes::ClosingSteps::BuildGallery(*gallery.Get(), canvas);
            auto* steps = GameObject::Create("StepsManager")->AddComponent<StepsManager>();
            looks = GameObject::Create("Looks")->AddComponent<DollVisualDataManager>();
            steps->dollVisualDataManager = looks;
        });
        Frames(1);
    }

    static void WritePng(const std::string& fileName) {
        // The content does not matter, only that it is a real picture; it is written under its
        // bare name, so the runtime with the wanted data folder must already be in place.
        Engine::Texture2D picture(4, 4, Engine::TextureFormat::RGB24);
        ASSERT_TRUE(WritePicture(picture, fileName));
    }

    // The group's first child is not a level's cell, so Cell(0) is child 1, and CellNames starts
    // at 1 for the same reason.
    Engine::Transform* Cell(int index) const { return gallery->imageGroupParent->GetChild(index + 1); }
    Strings CellNames() const {
        Strings names;
        for (int i = 1; i < gallery->imageGroupParent->ChildCount(); ++i)
            names.push_back(gallery->imageGroupParent->GetChild(i)->GetGameObject()->GetName());
        return names;
    }
    /// The placeholder of a cell without its picture: the day for a level, the marker for a fantasy variant.
    std::string Placeholder(int index) const {
        // Child 1 of a cell is its picture. Below that, child 3 is the fantasy marker and child 1
        // the day text; when both are hidden the cell is showing a real picture, reported as
        // "none".
        Engine::Transform* picture = Cell(index)->GetChild(1);
        if (picture->GetChild(3)->GetGameObject()->ActiveSelf()) return "marker";
        Engine::GameObject* text = picture->GetChild(1)->GetGameObject();
        return text->ActiveSelf() ? text->GetComponent<Engine::UI::Text>()->GetText() : std::string("none");
    }

    Testing::TempDir assets;
    Ref<GalleryManager> gallery;
    Ref<DollVisualDataManager> looks;
};

TEST_F(GalleryPicturesTest, TheCellsShowExactlyThePicturesOnDiskAndPlaceholdersForTheRest) {
    // Level 3 is a bonus level and gets no cell, so four cells stand for the five level files,
    // with the fantasy variant right after its level.
    const Strings cells{"Doll_L1.png", "Doll_L2.png", "Doll_L2_Fantasy.png", "Doll_L4.png"};
    struct Case {
        const char* what;
        Strings files;
        Strings shown;
        Strings placeholders;  // per cell
    };
    const Case cases[] = {
        {"nothing played yet", {}, {}, {"Day 1", "Day 2", "marker", "Day 4"}},
        {"a level and a fantasy variant", {"Doll_L1.png", "Doll_L2_Fantasy.png"},
         {"Doll_L1.png", "Doll_L2_Fantasy.png"}, {"none", "Day 2", "none", "Day 4"}},
        {"every level, and a stray picture of the bonus level",
         {"Doll_L1.png", "Doll_L2.png", "Doll_L2_Fantasy.png", "Doll_L3.png", "Doll_L4.png"}, cells,
         {"none", "none", "none", "none"}},
    };
    // Taken once before the loop, since each case ends with the runtime destroyed and there would
    // be nothing to copy from in the next.
    Engine::RuntimeOptions options = runtime->Options();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Testing::TempDir data;
        options.dataDirectory = data.Path();
        runtime.reset();
        runtime = std::make_unique<Engine::Runtime>(options);
        runtime->Scenes().Register("Empty", [] {});
        runtime->Scenes().LoadImmediately("Empty");
        // The files are written before the gallery is built, because the cells look for their
        // pictures at that point.
        for (const std::string& file : c.files) WritePng(file);
        BuildGallery();
        EXPECT_EQ(CellNames(), cells);
        EXPECT_EQ(gallery->ShownPictures(), c.shown);
        for (size_t i = 0; i < cells.size(); ++i) {
            SCOPED_TRACE(cells[i]);
            EXPECT_EQ(Placeholder(static_cast<int>(i)), c.placeholders[i]);
            const auto* background = Cell(static_cast<int>(i))->GetGameObject()->GetComponent<Engine::UI::Image>();
            // Three backgrounds repeat over the cells: cells 0, 1 and 2 take their own, and cell 3
            // takes the first again.
            EXPECT_EQ(background->sprite.Get(), gallery->cellBG[i % 3].Get()) << "backgrounds take turns";
        }
        runtime.reset();  // before its data folder goes
    }
    runtime = std::make_unique<Engine::Runtime>(options);
}

TEST_F(GalleryPicturesTest, AFileThatIsNoPictureLeavesThePlaceholder) {
    // The name is right but the content cannot be read as a picture, so the cell must behave as if
    // the file were absent.
    ASSERT_TRUE(Engine::Files::Write("Doll_L1.png", "not a picture"));
    BuildGallery();
    EXPECT_TRUE(gallery->ShownPictures().empty());
    EXPECT_EQ(Placeholder(0), "Day 1");
}

TEST_F(GalleryPicturesTest, ReloadingShowsAPictureWrittenSinceAndLeavesTheOthers) {
    WritePng("Doll_L1.png");
    BuildGallery();
    WritePng("Doll_L2.png");
    // The second picture is already on disk but not shown: the gallery does not notice new files
    // until it is told to reload.
    EXPECT_EQ(gallery->ShownPictures(), (Strings{"Doll_L1.png"}));
    gallery->ReloadGallery();
    EXPECT_EQ(gallery->ShownPictures(), (Strings{"Doll_L1.png", "Doll_L2.png"}));
    EXPECT_EQ(Placeholder(1), "none");
    // The cell of a picture that is still absent keeps its marker through the reload.
    EXPECT_EQ(Placeholder(2), "marker");
}

TEST_F(GalleryPicturesTest, TheFirstStartMakesOneStoredLookPerPictureLevelOnce) {
    BuildGallery();
    // Reads through looks on each call, so after the second BuildGallery it lists the records of
    // the new scene's component.
    auto records = [this] {
        std::vector<std::pair<int, bool>> made;
        for (const DollVisualData& look : looks->dollVisualDataList.dollVisualDatas)
            made.emplace_back(look.levelIndex, look.isFantasyLevel);
        return made;
    };
    // Level indices count from 0: level 1 is 0, level 2 is 1 and level 4 is 3, while the bonus
    // level, index 2, has no record. For level 2 the fantasy look comes before the plain one.
    const std::vector<std::pair<int, bool>> expected{{0, false}, {1, true}, {1, false}, {3, false}};
    EXPECT_EQ(records(), expected);
    EXPECT_FALSE(Engine::PlayerPrefs::GetString(DollVisualDataManager::kStoredKey, "").empty());
    BuildGallery();  // the next level's scene
    // The second scene finds the stored records and must not add another four.
    EXPECT_EQ(records(), expected);
}

TEST_F(GalleryPicturesTest, LikesReadInThousandsFromAThousandAndAreStoredPerLevel) {
    struct Case {
        int likes;
        const char* text;
    };
    // The cases stand on both sides of the limit: 999 is written out, 1000 becomes "1.0K", and
    // 12345 is 12.345 thousand, shown with one decimal as "12.3K".
    for (const Case& c : {Case{999, "999 Likes"}, Case{1000, "1.0K Likes"}, Case{12345, "12.3K Likes"}}) {
        SCOPED_TRACE(c.likes);
        EXPECT_EQ(GalleryManager::LikesText(c.likes), c.text);
    }
    BuildGallery();
    gallery->likesEachLevel[0] = 150;
    gallery->likesEachLevel[2] = 720;
    gallery->SavePostLikes();
    const std::string stored = Engine::PlayerPrefs::GetString("PostLikes", "");
    // The numbers are stored in level order with '*' between them. Entries 0 and 2 were set, which
    // gives 150, 0, 720, 0; the '*' after the fourth shows that the list goes on.
    EXPECT_EQ(stored.rfind("150*0*720*0*", 0), 0u) << stored;
    // The separator stands only between entries, so none follows the last.
    EXPECT_NE(stored.back(), '*');
    BuildGallery();
    // The new gallery was not given any likes by the test, so 720 can only come from the stored
    // text.
    EXPECT_EQ(gallery->likesEachLevel[2], 720);
}

}  // namespace
}  // namespace Glimmora
