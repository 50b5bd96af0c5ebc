/*
 * Builds the complete doll and checks what the level relies on: how it looks to the camera, how
 * its item lists line up with the catalogs, which parts show at first, how it can be painted, how
 * it copies and which animations it answers to. The builder returns a DollContent whose lists and
 * references lead into the finished scene, and the tests compare these with the catalogs or with
 * what is drawn and hit. Rendering goes into a texture that the tests read pixel by pixel, so a
 * picture must be rendered before a colour is looked up. Each stage is a new scene, and references
 * taken from an earlier one should not be carried over.
 */
#include "core/ItemList.h"
#include "core/LevelDataCatalog.h"
#include "doll/DollAnim.h"
#include "doll/DollNew.h"
#include "doll/QuickSetSkinTone.h"
#include "engine/Animator.h"
#include "engine/Assets.h"
#include "engine/Camera.h"
#include "engine/GameObject.h"
#include "engine/ImageConversion.h"
#include "engine/Light.h"
#include "engine/Material.h"
#include "engine/MeshCollider.h"
#include "engine/MeshFilter.h"
#include "engine/Physics.h"
#include "engine/RenderTexture.h"
#include "engine/Renderer.h"
#include "engine/SoftwareRenderer.h"
#include "engine/Sprite.h"
#include "engine/Texture2D.h"
#include "engine/Transform.h"
#include "scenes/DollBuilder.h"
#include "scenes/DollMeshes.h"
#include "shop/ShopCatalog.h"
#include "tests/doll/StageCamera.h"
#include "tests/support/EngineFixture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <fstream>
#include <string>
#include <vector>

using namespace Engine;
using Glimmora::DollNew;
using Glimmora::ItemList;
using Glimmora::Scenes::DollBuilder;
using Glimmora::Scenes::DollContent;
using Glimmora::Scenes::DollMeshes;
using Glimmora::Testing::EngineTest;

namespace {

// The content, camera, light and picture all belong to the stage built last, and BuildStage
// replaces them together.
class DollBuilderTest : public EngineTest {
protected:
    DollContent doll;
    Ref<Camera> camera;
    Ref<Light> light;
    RenderTexture* picture = nullptr;

    // The stage as the level's steps see it: the step cameras' pose and the scene's light.
    void BuildStage(int width = 270, int height = 480) {
        LoadScene("Main", [&] {
            camera = Glimmora::Testing::MainCameraAt({0.0f, 1.2f, -3.0f});
            GameObject* sun = GameObject::Create("Directional Light");
            sun->GetTransform()->SetEulerAngles({50.0f, -30.0f, 0.0f});
            light = sun->AddComponent<Light>();
            doll = DollBuilder::Build(GameObject::Create("Stage"));
        });
        // The picture is portrait, 9 to 16 like a phone screen. It has to be the camera's target
        // before a point is projected, because Seen uses the projected position directly as a
        // pixel in this picture.
        picture = runtime->CreateOwned<RenderTexture>(width, height);
        camera->SetTargetTexture(picture);
    }

    /// The drawn colour where the camera sees a world point.
    Color Seen(const Vector3& world) {
        // The projected point is cut down to whole pixels and looked up row by row: in a picture
        // 270 wide, x 10 and y 2 is entry 2 * 270 + 10 = 550. A point outside the picture gives
        // the clear colour, which SameHue then rejects as too dark.
        const Vector3 screen = camera->WorldToScreenPoint(world);
        const int x = static_cast<int>(screen.x), y = static_cast<int>(screen.y);
        if (x < 0 || y < 0 || x >= picture->Width() || y >= picture->Height()) return Color::Clear();
        const Color32 c = picture->ColorPixels()[static_cast<size_t>(y * picture->Width() + x)];
        return {c.r / 255.0f, c.g / 255.0f, c.b / 255.0f, 1.0f};
    }
    /// White light keeps a surface's hue: compare colours by their shares of red, green and blue.
    static bool SameHue(const Color& seen, const Color& surface, float tolerance = 0.04f) {
        // Brightness cancels out when each channel is divided by the sum. A seen (0.2, 0.1, 0.1)
        // and a surface (0.8, 0.4, 0.4) both have the shares 0.5, 0.25 and 0.25, so they match
        // although one is four times darker.
        const float a = seen.r + seen.g + seen.b, b = surface.r + surface.g + surface.b;
        // A nearly black colour has no dependable hue, and a sum of zero could not be divided by,
        // so such a pair counts as different.
        if (a < 0.05f || b < 0.05f) return false;
        return std::abs(seen.r / a - surface.r / b) < tolerance && std::abs(seen.g / a - surface.g / b) < tolerance &&
               std::abs(seen.b / a - surface.b / b) < tolerance;
    }
    Vector3 OnHead(float u, float t) const {
        // Takes a point on the head by its texture coordinates: u runs round the head with the
        // face at 0.5, and t runs upwards to the crown near 1. The point is lifted slightly along
        // the normal so that it lies just outside the skin, then moved from the head's space to
        // the world.
        Vector3 p, n;
        DollMeshes::HeadSurface(u, t, p, n);
        return doll.head->GetTransform()->TransformPoint(p + n * 0.001f);
    }
    /// Pictures for a person to look at, when GLIMMORA_DOLL_PICTURES names a folder.
    void Save(const std::string& name) {
        const char* folder = std::getenv("GLIMMORA_DOLL_PICTURES");
        // Ordinary runs stop here and write nothing. The folder must already exist, since the
        // stream does not create it and a failed write goes unreported.
        if (!folder) return;
        Texture2D copy(picture->Width(), picture->Height());
        copy.SetPixels32(picture->ColorPixels());
        const std::vector<uint8_t> png = ImageConversion::EncodeToPNG(copy);
        std::ofstream(std::string(folder) + "/" + name + ".png", std::ios::binary)
            .write(reinterpret_cast<const char*>(png.data()), static_cast<std::streamsize>(png.size()));
    }
};

// Colours are sampled at points worked out from the doll's own shape and compared with the colours
// of its materials, so the check holds when a material is given another colour.
TEST_F(DollBuilderTest, TheStageCameraSeesTheDollFromTheFront) {
    BuildStage();
    camera->Render();
    Save("stage");
    // The statistics describe the last render, so this has to come before the camera draws again.
    EXPECT_LT(SoftwareRenderer::LastStats().trianglesSubmitted, 6000) << "the doll stays cheap to draw";
    // Under ambient light alone no colour saturates, so each surface shows its own hue.
    light->SetEnabled(false);
    camera->Render();
    const Color skin = doll.head->SharedMaterials()[0]->GetMainColor();
    const Color hair = doll.hairModels[0]->GetComponent<Renderer>()->SharedMaterial()->GetMainColor();
    EXPECT_TRUE(SameHue(Seen(OnHead(0.46f, 0.36f)), skin)) << "a cheek, facing the camera";
    EXPECT_TRUE(SameHue(Seen(OnHead(0.5f, 0.97f)), hair)) << "the crown";
    // The direction (0.4, 0, 0.92) has a length of almost exactly 1, so times the radius it ends
    // on the eyeball's surface, in front and a little to one side of the centre.
    const Vector3 iris = DollMeshes::EyeCentre(true) + Vector3(0.4f, 0.0f, 0.92f) * DollMeshes::kEyeRadius;
    const Color eye = Seen(doll.head->GetTransform()->TransformPoint(iris));
    EXPECT_GT(eye.b, eye.r + 0.1f) << "the iris";
    const Color dress = doll.topModels[0]->GetComponent<Renderer>()->SharedMaterial()->GetMainColor();
    // Given in the space of the hips, so the point follows the rig wherever it is placed. The step
    // sideways below is added in world space, after the conversion.
    const Vector3 waist = doll.rig.hips->TransformPoint({0.0f, 0.16f, 0.2f});
    EXPECT_TRUE(SameHue(Seen(waist), dress)) << "the dress";
    const Color beside = Seen(waist + Vector3(0.6f, 0.0f, 0.0f));
    EXPECT_NEAR(beside.b, camera->backgroundColor.b, 0.01f) << "the camera's background beside the doll";

    light->SetEnabled(true);
    camera->GetTransform()->SetPosition({0.0f, 2.3f, -0.9f});
    // A larger picture for the close view. The camera keeps drawing into the old texture until it
    // is given the new one, and Save reads the new one.
    picture = runtime->CreateOwned<RenderTexture>(540, 960);
    camera->SetTargetTexture(picture);
    camera->Render();
    Save("face");
}

// Models, pictures, locks and prices are separate lists joined only by position. If one is longer
// or in another order, a shop entry unlocks or sells a different item from the one the doll then
// wears.
TEST_F(DollBuilderTest, ModelsColoursLocksAndPricesShareOnePositionPerItem) {
    BuildStage();
    const auto* catalog = Resources::Load<Glimmora::LevelDataCatalog>(Glimmora::LevelDataCatalog::kPath);
    const auto* shop = Resources::Load<Glimmora::Shops::ShopCatalog>(Glimmora::Shops::ShopCatalog::kPath);
    ASSERT_TRUE(catalog && shop);
    const ItemList& regular = *catalog->itemSpriteData.Get();
    const ItemList& fantasy = *catalog->fantasySpriteData.Get();
    struct Case {
        const char* what;
        // The rows refer to the lists in doll and the catalogs instead of copying them, so the
        // stage must not be rebuilt while the table is in use.
        const DollContent::Models& models;
        const ItemList::Sprites& pictures;
        size_t locks;
        size_t prices;
    };
    const Case cases[] = {
        {"hair", doll.hairModels, regular.hairList, shop->itemLockedList.hairLockedList.size(),
         shop->itemCostList.hairCostList.size()},
        {"fantasy hair", doll.hairFantasyModels, fantasy.hairList, shop->fantasyLockedList.hairLockedList.size(),
         shop->fantasyCostList.hairCostList.size()},
        {"top", doll.topModels, regular.topList, shop->itemLockedList.topLockedList.size(),
         shop->itemCostList.topCostList.size()},
        {"fantasy top", doll.topFantasyModels, fantasy.topList, shop->fantasyLockedList.topLockedList.size(),
         shop->fantasyCostList.topCostList.size()},
        {"shoe", doll.shoeModels, regular.shoeList, shop->itemLockedList.shoeLockedList.size(),
         shop->itemCostList.shoeCostList.size()},
        {"fantasy shoe", doll.shoeFantasyModels, fantasy.shoeList, shop->fantasyLockedList.shoeLockedList.size(),
         shop->fantasyCostList.shoeCostList.size()},
        {"jewelry", doll.jewelryModels, regular.jewelryList, shop->itemLockedList.jewelryLockedList.size(),
         shop->itemCostList.jewelryCostList.size()},
        {"fantasy jewelry", doll.jewelryFantasyModels, fantasy.jewelryList,
         shop->fantasyLockedList.jewelryLockedList.size(), shop->fantasyCostList.jewelryCostList.size()},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Four empty lists would agree with each other, so an empty one ends the test first.
        ASSERT_FALSE(c.models.empty());
        EXPECT_EQ(c.models.size(), c.pictures.size());
        EXPECT_EQ(c.models.size(), c.locks);
        EXPECT_EQ(c.models.size(), c.prices);
        for (size_t i = 0; i < c.models.size(); ++i) {
            SCOPED_TRACE(i);
            // The model wears its picture's look: its colour, or the picture itself where it is patterned.
            const Renderer* renderer = c.models[i]->GetComponentInChildren<Renderer>(true);
            ASSERT_NE(renderer, nullptr);
            const Material* look = renderer->SharedMaterial();
            Sprite* cell = c.pictures[i].Get();
            // A patterned item carries its picture as a texture, and its colour is then not
            // compared. A plain item has no texture and takes the picture's tint as its colour.
            if (look->GetMainTexture())
                EXPECT_EQ(look->GetMainTexture(), Texture2D::PictureFor(*cell));
            else
                EXPECT_EQ(look->GetMainColor(), cell->tint);
        }
    }
    struct Colours {
        const char* what;
        const DollContent::Materials& materials;
        const ItemList::Sprites& pictures;
    };
    const Colours colours[] = {{"hair colours", doll.hairColorMaterials, regular.hairColorList},
                               {"top colours", doll.topColorMaterials, regular.topColorList},
                               {"fantasy top colours", doll.topFantasyColorMaterials, fantasy.topColorList}};
    for (const Colours& c : colours) {
        SCOPED_TRACE(c.what);
        // Ends the test on a mismatch, because the loop below uses one index for both lists and
        // would run past the end of the shorter one.
        ASSERT_EQ(c.materials.size(), c.pictures.size());
        ASSERT_FALSE(c.materials.empty());
        for (size_t i = 0; i < c.materials.size(); ++i) EXPECT_EQ(c.materials[i]->GetMainColor(), c.pictures[i]->tint);
    }
    EXPECT_EQ(doll.topColorMaterials.size(), shop->itemLockedList.topColorLockedList.size());
    EXPECT_EQ(doll.topFantasyColorMaterials.size(), shop->fantasyLockedList.topColorLockedList.size());
}

// The regular and fantasy models of a kind share one item, regular ones first. With 3 regular and
// 2 fantasy tops, the Cloth item would hold 5 objects, its front the first regular top and its
// back the last fantasy one.
TEST_F(DollBuilderTest, ANewDollShowsOneAlternativePerItemAndNoWrongPart) {
    BuildStage();
    const DollNew& items = *doll.dollNew.Get();
    const DollNew::Item* wig = items.GetItem("Wig");
    const DollNew::Item* cloth = items.GetItem("Cloth");
    ASSERT_TRUE(wig && cloth);
    EXPECT_EQ(wig->objects.size(), doll.hairModels.size() + doll.hairFantasyModels.size());
    EXPECT_EQ(cloth->objects.size(), doll.topModels.size() + doll.topFantasyModels.size());
    EXPECT_EQ(wig->objects.front().Get(), doll.hairModels.front().Get());
    EXPECT_EQ(cloth->objects.back().Get(), doll.topFantasyModels.back().Get());
    for (const DollNew::Item& item : items.items) {
        SCOPED_TRACE(item.name);
        const auto shown = std::count_if(item.objects.begin(), item.objects.end(),
                                         [](const Ref<GameObject>& o) { return o->ActiveSelf(); });
        // The one exception: its two objects mark mistakes, so a new doll shows neither, while the
        // other items show exactly one and it is their first.
        if (item.name == "WrongPart") {
            EXPECT_EQ(item.objects.size(), 2u);
            EXPECT_EQ(shown, 0);
        } else {
            ASSERT_FALSE(item.objects.empty());
            EXPECT_EQ(shown, 1);
            EXPECT_TRUE(item.objects.front()->ActiveSelf());
        }
    }
    const std::vector<GameObject*> active = items.GetActiveParts();
    EXPECT_TRUE(std::none_of(active.begin(), active.end(),
                             [&](GameObject* part) { return items.GetItem("WrongPart")->Contains(part); }));
    // Among the regular shoes and jewelry the first is worn, so the search for visible ones begins
    // at the second. The fantasy lists below have nothing visible at all and are searched from
    // their start.
    for (const auto* list : {&doll.shoeModels, &doll.jewelryModels}) {
        EXPECT_TRUE(list->front()->ActiveSelf());
        EXPECT_TRUE(std::none_of(list->begin() + 1, list->end(), [](const auto& m) { return m->ActiveSelf(); }));
    }
    for (const auto* list : {&doll.shoeFantasyModels, &doll.jewelryFantasyModels})
        EXPECT_TRUE(std::none_of(list->begin(), list->end(), [](const auto& m) { return m->ActiveSelf(); }));
    // The doll has to be the character's first child, and the skin tone component has to sit on
    // the doll itself with its top and bottom renderers already connected.
    EXPECT_EQ(doll.character->GetTransform()->GetChild(0)->GetGameObject(), doll.doll.Get());
    EXPECT_EQ(doll.skinTone.Get(), doll.doll->GetComponent<Glimmora::QuickSetSkinTone>());
    EXPECT_NE(doll.skinTone->topRend.Get(), nullptr);
    EXPECT_NE(doll.skinTone->bottomRend.Get(), nullptr);
}

// Painting finds its place through the texture coordinate of a ray hit, so the parts need a mesh
// collider and a texture layout that does not tear across the face.
TEST_F(DollBuilderTest, PaintablePartsKeepTheirSlotsAndTheFaceInOneIsland) {
    BuildStage();
    std::vector<Renderer*> paintable{doll.body.Get(), doll.head.Get()};
    for (const auto& limb : doll.paintableLimbs) paintable.push_back(limb.Get());
    // The body, the head and ten limbs.
    EXPECT_EQ(paintable.size(), 12u);
    Material* skin = doll.body->SharedMaterials()[0];
    for (Renderer* renderer : paintable) {
        SCOPED_TRACE(renderer->GetGameObject()->GetName());
        const std::vector<Material*> slots = renderer->SharedMaterials();
        // Slot 0 is the skin and the rest are layers drawn over it: six on the head and two on
        // each of the other parts.
        EXPECT_EQ(slots.size(), renderer == doll.head.Get() ? 7u : 3u);
        // The same material object, not an equal copy, so a change of skin tone reaches all these
        // parts at once.
        EXPECT_EQ(slots[0], skin);
        EXPECT_EQ(renderer->DrawnMesh()->SubMeshCount(), 1) << "the slots from 1 on are overlays";
        EXPECT_NE(renderer->GetGameObject()->GetComponent<MeshCollider>(), nullptr);
        // No triangle spans the texture seam, and the seam runs down the back.
        const Mesh& mesh = *renderer->DrawnMesh();
        const std::vector<int> triangles = mesh.Triangles();
        for (size_t i = 0; i < triangles.size(); i += 3) {
            // Starting from the opposite ends of the 0 to 1 range lets the first corner replace
            // both. A triangle across the seam would have corners at, say, 0.98 and 0.02, a spread
            // of 0.96, far above the limit of 0.25.
            float low = 1.0f, high = 0.0f;
            for (size_t k = 0; k < 3; ++k) {
                const float u = mesh.Uv()[static_cast<size_t>(triangles[i + k])].x;
                low = std::min(low, u);
                high = std::max(high, u);
            }
            ASSERT_LT(high - low, 0.25f) << "triangle " << i / 3;
        }
    }
    // A ray from the camera through the face meets the head inside one island, far from its seam.
    BuildStage();
    // The pointers gathered in paintable belong to the stage before this one and are not used from
    // here on. The doll's own references already lead to the new stage.
    Frames(1);
    for (const auto& [u, t] : {std::pair{0.5f, 0.42f}, std::pair{0.42f, 0.3f}, std::pair{0.58f, 0.6f}}) {
        SCOPED_TRACE(u);
        const Vector3 target = OnHead(u, t);
        const Vector3 from = camera->GetTransform()->Position();
        RaycastHit hit;
        // The ray reports the first thing it meets, so this also shows that no hair or other
        // collider stands between the camera and the face.
        ASSERT_TRUE(Physics::Raycast(Ray(from, glm::normalize(target - from)), hit));
        EXPECT_EQ(hit.GetGameObject(), doll.head->GetGameObject());
        // The aimed points lie between 0.42 and 0.58. The wider limits leave room for the flat
        // triangles of the mesh and still keep the hit far from the seam at 0 and 1.
        EXPECT_GT(hit.textureCoord.x, 0.3f);
        EXPECT_LT(hit.textureCoord.x, 0.7f);
    }
}

// Copying must redirect the references inside the doll to the copied parts. One that still led to
// the original would make the copy show, hide or move pieces of the other doll.
TEST_F(DollBuilderTest, ACopyOfTheDollWearsItsOwnPieces) {
    BuildStage();
    GameObject* copy = Instantiate(doll.doll.Get());
    // Three units to the side, so that a position alone tells which doll a part belongs to: a shoe
    // beyond x = 2 cannot be at the original's feet.
    copy->GetTransform()->SetPosition({3.0f, 0.0f, 0.0f});
    // The shoes are not children of the feet and are moved to them as frames run, so the copy
    // needs a frame before its shoes are measured.
    Frames(1);
    const auto* copied = copy->GetComponent<DollNew>();
    ASSERT_NE(copied, nullptr);
    for (size_t item = 0; item < copied->items.size(); ++item)
        for (size_t i = 0; i < copied->items[item].objects.size(); ++i) {
            const GameObject* part = copied->items[item].objects[i].Get();
            ASSERT_NE(part, nullptr);
            EXPECT_TRUE(part->GetTransform()->IsChildOf(copy->GetTransform()));
        }
    const auto* anim = copy->GetComponentInChildren<Glimmora::DollAnim>();
    ASSERT_NE(anim, nullptr);
    EXPECT_EQ(anim->anim.Get(), anim->GetGameObject()->GetComponent<Animator>());
    // Each shoe follows its own doll's foot.
    for (const Transform* shoe : copy->GetTransform()->Find("Rig/Shoe 1")->Children()) {
        EXPECT_GT(shoe->Position().x, 2.0f);
        // The foot is looked up by path below the copy, so renaming a bone in the rig, or a shoe's
        // Left and Right halves, breaks this search.
        const Transform* foot = copy->GetTransform()->Find(shoe->GetGameObject()->GetName() == "Right"
                                                               ? "Rig/Hips Rig/Thigh Right Rig/Shin Right Rig/Foot Right Rig"
                                                               : "Rig/Hips Rig/Thigh Left Rig/Shin Left Rig/Foot Left Rig");
        ASSERT_NE(foot, nullptr);
        EXPECT_LT(glm::length(shoe->Position() - foot->Position()), 1e-4f);
    }
}

// The steps address the controller by name, so every parameter they use has to exist. The second
// half then plays the calls in the order a level makes them and checks the two layers apart: poses
// on layer 0, the wiggle on layer 1.
TEST_F(DollBuilderTest, TheControllerAnswersEveryCallTheStepsMake) {
    BuildStage();
    Animator& animator = *doll.animator.Get();
    std::vector<std::string> names = {"Wiggle", "WiggleHair", "restart", "default", "doPose", "turnHead",
                                      "hasWon", "poseIndex", "motionTime1", "motionTime2", "motionTime3"};
    // The poses are counted from 1 to 11, not from 0.
    for (int i = 1; i <= 11; ++i) names.push_back("pose" + std::to_string(i));
    for (const std::string& name : names) EXPECT_TRUE(animator.HasParameter(name)) << name;

    // The posing step resets the wiggle, restarts and asks for a pose in one go; a wiggle keeps the pose.
    Frames(1);
    animator.ResetTrigger("Wiggle");
    // Both triggers are set before a frame runs. The controller has to pass through the restart
    // and still arrive at the pose, without losing the second trigger on the way.
    animator.SetTrigger("restart");
    animator.SetTrigger("pose3");
    Frames(30);
    EXPECT_EQ(animator.CurrentStateName(0), "Pose3");
    animator.SetTrigger("Wiggle");
    Frames(8);
    EXPECT_EQ(animator.CurrentStateName(1), "Wiggle");
    EXPECT_EQ(animator.CurrentStateName(0), "Pose3");
    // After another second the wiggle has ended by itself and its layer is back at rest, with no
    // call needed to stop it.
    Frames(60);
    EXPECT_EQ(animator.CurrentStateName(1), "Still");
    animator.SetTrigger("default");
    Frames(30);
    EXPECT_EQ(animator.CurrentStateName(0), "Idle");
    // A lasting flag instead of a trigger: nothing in the controller uses it up, so the doll stays
    // happy until it is set to false.
    animator.SetBool("hasWon", true);
    Frames(30);
    EXPECT_EQ(animator.CurrentStateName(0), "Happy");
}

}  // namespace
