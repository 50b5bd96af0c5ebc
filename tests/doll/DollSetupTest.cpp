/*
 * Checks the set-up that prepares the doll for a level: her starting clothes and make-up, the
 * bones a repair step is to mend, the copies made for clients, and materials matched from another
 * renderer. The larger fixtures build a scene, hand a level template to the data container and
 * leave it to the test to run the set-up and step frames before reading the result. The data
 * container and the client manager are reached through static instances that outlive a scene, so a
 * fixture that is built repeatedly in one test has to overwrite their state each time.
 */
#include "core/DataContainer.h"
#include "core/GameManager.h"
#include "core/ItemList.h"
#include "core/LevelTemplate.h"
#include "doll/BodyPartsPoseProfile.h"
#include "doll/BodyTextureHandler.h"
#include "doll/CustomizeHair.h"
#include "doll/CustomizeJewelry.h"
#include "doll/CustomizeShoe.h"
#include "doll/CustomizeTop.h"
#include "doll/DollAnim.h"
#include "doll/DollCopyHandler.h"
#include "doll/MatchMaterials.h"
#include "doll/QuickSetSkinTone.h"
#include "doll/SetBodyPart.h"
#include "doll/SetClothes.h"
#include "engine/Animator.h"
#include "engine/Collider.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Material.h"
#include "engine/MaterialAsset.h"
#include "engine/MeshRenderer.h"
#include "engine/PaintChangeCounter.h"
#include "engine/Paintable.h"
#include "engine/PaintableTexture.h"
#include "engine/Rigidbody.h"
#include "engine/Sprite.h"
#include "engine/Texture2D.h"
#include "engine/TextureAsset.h"
#include "engine/Transform.h"
#include "minigames/EyeShadowOnly.h"
#include "minigames/FixingBodyPart_DragPoint.h"
#include "minigames/FixingBodyPart_Rotate.h"
#include "modes/Client.h"
#include "modes/ClientManager.h"
#include "scenes/DollBuilder.h"
#include "shop/ShopManager.h"
#include "tests/support/EngineFixture.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

using namespace Engine;
using namespace Glimmora;
using Glimmora::Testing::EngineTest;
using EntreeTypes = DataEnums::EntreeTypes;

namespace {

/// Which entries of a model list are shown, as "0 2".
std::string Shown(const std::vector<Ref<GameObject>>& models) {
    // Null and hidden entries are passed over, and a space goes in only once something has been
    // written. Nothing shown therefore gives an empty string.
    std::string shown;
    for (size_t i = 0; i < models.size(); ++i)
        if (models[i] && models[i]->ActiveSelf()) shown += (shown.empty() ? "" : " ") + std::to_string(i);
    return shown;
}

bool Near(const Vector3& a, const Vector3& b) {
    // Euler angles read back may come as their equivalent in 0..360.
    auto same = [](float x, float y) {
        // Whole turns are dropped from the difference, and a remainder close to 360 counts as
        // close to 0. So -30 and 330 differ by 360 and match, and 359.98 and 0.01 leave 359.97 and
        // match too. Axes are compared one by one, so another Euler triple for the same
        // orientation does not match.
        const float d = std::fmod(std::fabs(x - y), 360.0f);
        return d < 0.05f || d > 359.95f;
    };
    return same(a.x, b.x) && same(a.y, b.y) && same(a.z, b.z);
}

// ---- the starting look ------------------------------------------------------------------------------------

/// Four customize steps with six plain models each, the item pictures they are aligned with, two eyes and a
/// head with make-up slots, and the set-up that dresses them from the container's template.
class StartingLookTest : public EngineTest {
protected:
    static constexpr int kItems = 6;

    // A smaller `topModelCount` makes the top pictures outnumber the top models, which is how a
    // picture without a model is set up.
    void Build(int topModelCount = kItems) {
        LoadScene("Main", [&] {
            GameObject::Create("DataContainer")->AddComponent<DataContainer>();
            items = runtime->CreateOwned<ItemList>();
            // Each list gets six blank sprites of its own. They differ only in identity, so a
            // start picture has to be the very object in the list to match.
            for (ItemList::Sprites* list : {&items->topList, &items->hairList, &items->shoeList, &items->jewelryList})
                for (int i = 0; i < kItems; ++i) list->emplace_back(runtime->CreateOwned<Sprite>());
            GameObject* steps = GameObject::Create("Steps");
            top = Step<CustomizeTop>(steps, "CustomizeTop", &CustomizeTop::topModels, topModelCount);
            hair = Step<CustomizeHair>(steps, "CustomizeHair", &CustomizeHair::hairModels, kItems);
            shoe = Step<CustomizeShoe>(steps, "CustomizeShoe", &CustomizeShoe::shoeModels, kItems);
            jewelry = Step<CustomizeJewelry>(steps, "CustomizeJewelry", &CustomizeJewelry::jewelryModels, kItems);
            clothes = steps->AddComponent<SetClothes>();
            clothes->customizeTop = top;
            clothes->customizeHair = hair;
            clothes->customizeShoe = shoe;
            clothes->customizeJewelry = jewelry;
            for (bool right : {false, true}) {
                GameObject* eye = GameObject::Create(right ? "Eye Right" : "Eye Left");
                eye->AddComponent<MeshRenderer>()->SetSharedMaterial(runtime->CreateOwned<Material>());
                // Hidden at first, so a test can tell an eye that was dressed and shown from one
                // left alone. Each eye has its own material, so a texture put on one cannot appear
                // on the other.
                eye->SetActive(false);
                (right ? clothes->dollEyeRight : clothes->dollEyeLeft) = eye;
            }
            GameObject* head = GameObject::Create("Head");
            std::vector<Material*> slots;
            // Each slot has its own material, and there are enough of them for the tests to read
            // the one at EyeShadowOnly::kFullHeadSlot.
            for (int i = 0; i < 7; ++i) slots.push_back(runtime->CreateOwned<Material>());
            head->AddComponent<MeshRenderer>()->SetSharedMaterials(slots);
            auto* shadow = GameObject::Create("EyeShadow")->AddComponent<EyeShadowOnly>();
            shadow->paintableDollHead = head;
            clothes->eyeShadowScript = shadow;
        });
        // The container outlives the scene: a later build in the same test finds the first one.
        data = DataContainer::instance;
        data->_itemSpriteData = items;
        // A new template for each build, so start pictures from an earlier case cannot carry over.
        level = runtime->CreateOwned<LevelTemplate>();
        data->_levelData = level;
    }

    // Creates one customize step under `parent` and fills its model list with `count` objects. The
    // list is passed as a member pointer because each step class names its list differently. Only
    // model 0 starts shown, which is the editor look that the tests expect to survive when nothing
    // applies.
    template <class T>
    T* Step(GameObject* parent, const char* name, CustomizeStep::Models T::*models, int count) {
        GameObject* object = GameObject::Create(name, parent);
        T* step = object->AddComponent<T>();
        for (int i = 0; i < count; ++i) {
            GameObject* model = GameObject::Create(std::string(name) + " model " + std::to_string(i));
            model->SetActive(i == 0);
            (step->*models).emplace_back(model);
        }
        return step;
    }

    // Runs the set-up coroutine and gives it two frames to finish. The level template has to be
    // filled in before this call.
    void Dress() {
        clothes->StartCoroutine(clothes->SetClothesAtStart());
        Frames(2);
    }

    // The picture at `index` of one of the item lists. The index is not checked, so it has to lie
    // in 0 to kItems - 1.
    Sprite* Picture(ItemList::Sprites ItemList::*list, int index) const {
        return (items.Get()->*list)[static_cast<size_t>(index)].Get();
    }

    Ref<DataContainer> data;
    Ref<ItemList> items;
    Ref<LevelTemplate> level;
    Ref<CustomizeTop> top;
    Ref<CustomizeHair> hair;
    Ref<CustomizeShoe> shoe;
    Ref<CustomizeJewelry> jewelry;
    Ref<SetClothes> clothes;
};

TEST_F(StartingLookTest, TheTemplatesStartPicturesDressTheDollInTheMatchingModels) {
    struct Case {
        const char* name;
        int top, hair, shoe, jewelry;  // start picture positions; -1 unset, 99 a picture in no list
        const char* shown;             // top, hair, shoe, jewellery models shown afterwards
    };
    const Case cases[] = {
        {"every category has a start", 2, 1, 3, 4, "2|1|3|4"},
        {"unset starts keep the editor look", -1, -1, -1, -1, "0|0|0|0"},
        {"a picture in no list changes nothing", 99, 99, 99, 99, "0|0|0|0"},
        {"a top start at position 0 shows model 0 again", 0, -1, 5, -1, "0|0|5|0"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Built anew for each row, so model 0 is showing again and a model shown by the previous
        // row cannot pass for this row's result.
        Build();
        Sprite* stray = runtime->CreateOwned<Sprite>();
        // Turns a table number into a picture: -1 gives null, 99 gives a sprite that is in no
        // list, and other numbers give that entry. In the last row, top 0 yields the first top
        // picture while hair -1 leaves the hair unset.
        auto pick = [&](ItemList::Sprites ItemList::*list, int i) -> Sprite* {
            return i < 0 ? nullptr : i == 99 ? stray : Picture(list, i);
        };
        level->startTop = pick(&ItemList::topList, c.top);
        level->startHair = pick(&ItemList::hairList, c.hair);
        level->startShoe = pick(&ItemList::shoeList, c.shoe);
        level->startJewelry = pick(&ItemList::jewelryList, c.jewelry);
        Dress();
        // One string covers all four categories, so a picture applied to the wrong category fails
        // as well. The first row reads "2|1|3|4".
        EXPECT_EQ(Shown(top->topModels) + "|" + Shown(hair->hairModels) + "|" + Shown(shoe->shoeModels) + "|" +
                      Shown(jewelry->jewelryModels),
                  c.shown);
        // The index is compared only where the row names a real position. -1 and 99 are not
        // positions, so currentTopIndex has nothing to equal there.
        if (c.top >= 0 && c.top < kItems) {
            EXPECT_EQ(top->currentTopIndex, c.top);
        }
    }
}

TEST_F(StartingLookTest, TheLastMatchingPositionStays) {
    Build();
    items->hairList[4] = items->hairList[2];  // the same picture listed twice
    // The picture now sits at positions 2 and 4. Both match, the search goes on past the first,
    // and 4 is what remains. Model 2 has to be hidden as well, or the result would read "2 4".
    level->startHair = Picture(&ItemList::hairList, 2);
    Dress();
    EXPECT_EQ(Shown(hair->hairModels), "4");
    EXPECT_EQ(hair->currentHairIndex, 4);
}

TEST_F(StartingLookTest, AStartPositionWithoutAModelIsLoggedAndChangesNothing) {
    Build(3);  // six top pictures, three top models
    // The picture is found at position 5, but the models end at 2. The lookup succeeds and it is
    // the step to the model that has to be refused.
    level->startTop = Picture(&ItemList::topList, 5);
    LogCapture log;
    Dress();
    EXPECT_TRUE(log.Contains("SetClothes: topModels has no entry 5"));
    EXPECT_EQ(Shown(top->topModels), "0");
    // The index stays together with the shown model. Had it moved to 5, later code would look for
    // a model that does not exist.
    EXPECT_EQ(top->currentTopIndex, 0);
}

TEST_F(StartingLookTest, EyesAndMakeUpTakeTheTemplatesPictures) {
    Build();
    auto* left = runtime->CreateOwned<TextureAsset>();
    auto* shadow = runtime->CreateOwned<TextureAsset>();
    // Only the left eye and the eye shadow are given, so the right eye shows what happens to an
    // unset field.
    level->startLeftEyeTex = left;
    level->startEyeShadow = shadow;
    Dress();
    GameObject* leftEye = clothes->dollEyeLeft.Get();
    EXPECT_TRUE(leftEye->ActiveSelf()) << "an eye with a start picture is shown";
    // The eye's picture goes into "_BaseMap", while the make-up on the head is read from
    // "_MainTex". Both comparisons use the texture that the asset yields, not the asset itself.
    EXPECT_EQ(leftEye->GetComponent<Renderer>()->SharedMaterial()->GetTexture("_BaseMap"), left->Get());
    EXPECT_FALSE(clothes->dollEyeRight->ActiveSelf()) << "an eye without one is left alone";
    const Renderer* head = clothes->eyeShadowScript->paintableDollHead->GetComponent<Renderer>();
    EXPECT_EQ(head->SharedMaterials()[EyeShadowOnly::kFullHeadSlot]->GetTexture("_MainTex"), shadow->Get());
}

TEST_F(StartingLookTest, AChallengeLevelKeepsTheDollsEditorLook) {
    Build();
    // The template still has start pictures, so the unchanged look below can only come from this
    // flag.
    level->isChallengeLevel = true;
    level->startTop = Picture(&ItemList::topList, 3);
    level->startLeftEyeTex = runtime->CreateOwned<TextureAsset>();
    level->startEyeShadow = runtime->CreateOwned<TextureAsset>();
    Dress();
    EXPECT_EQ(Shown(top->topModels), "0");
    EXPECT_FALSE(clothes->dollEyeLeft->ActiveSelf());
    const Renderer* head = clothes->eyeShadowScript->paintableDollHead->GetComponent<Renderer>();
    // The slot's material was created without a texture, so null shows that no make-up was written
    // to it.
    EXPECT_EQ(head->SharedMaterials()[EyeShadowOnly::kFullHeadSlot]->GetTexture("_MainTex"), nullptr);
}

// ---- the broken pose --------------------------------------------------------------------------------------

/// The built stage doll, the client manager, the container with one pose profile, and the pose set-up with a
/// head, a whole-arm and a single fore-arm repair step.
class BrokenPoseTest : public EngineTest {
protected:
    // Builds the stage doll with three repair steps and a level that lists `repairs`, then records
    // the bones' good angles. It has to run before Pose and can be called again for another case.
    void Build(std::vector<EntreeTypes> repairs) {
        LoadScene("Main", [&] {
            GameObject::Create("GameManager")->AddComponent<GameManager>();
            GameObject::Create("DataContainer")->AddComponent<DataContainer>();
            GameObject::Create("ClientManager")->AddComponent<ClientManager>();
            doll = Scenes::DollBuilder::Build(GameObject::Create("Stage"));
            GameObject* steps = GameObject::Create("Steps");
            pose = steps->AddComponent<SetBodyPart>();
            pose->dollModel = doll.skinTone;
            head = GameObject::Create("FixHead", steps)->AddComponent<HeadFixing>();
            head->targetRig = doll.rig.head;
            // The head is broken by a single angle on its y axis, so this step has one bone and
            // one axis.
            head->rotateOnYAxis = true;
            arm = GameObject::Create("FixLeftArm", steps)->AddComponent<FixingLeftArm>();
            arm->targetRig = doll.rig.upperArmLeft;
            // A whole-arm step has two bones, upper arm and fore arm, each with an offset of three
            // angles.
            arm->secondRig = doll.rig.foreArmLeft;
            foreArm = GameObject::Create("FixRightForeArm", steps)->AddComponent<FixingRightForeArm>();
            foreArm->targetRig = doll.rig.foreArmRight;
            // The fore arm alone is twisted on z only, which is why its offset is one number.
            foreArm->rotateOnZAxis = true;
            pose->headFixingScript = head;
            pose->fixingLeftArmScript = arm;
            pose->fixingRightForeArmScript = foreArm;
        });
        // Both outlive the scene: a later build in the same test finds the first ones.
        data = DataContainer::instance;
        clients = ClientManager::instance;
        // The manager may still hold the offsets of an earlier case. Without this reset, the check
        // that it received them could pass although nothing was copied.
        clients->bodyPartsOffset = {};
        auto* profile = runtime->CreateOwned<BodyPartsPoseProfile>();
        profile->bodyPartsOffset = offsets;
        // The profile at index 0 keeps its default offsets and the one at index 1 holds the
        // test's. Pose2 has to pick index 1, so a lookup that forgot to subtract 1 would run past
        // the end.
        data->bodyPartsPoseProfiles = {runtime->CreateOwned<BodyPartsPoseProfile>(), profile};
        level = runtime->CreateOwned<LevelTemplate>();
        level->bodyPartsPose = DataEnums::Poses::Pose2;
        level->entreeStepsAvailable = std::move(repairs);
        data->_levelData = level;
        Frames(1);
        // Read after a frame, so that start-up work on the doll is done, and before Pose, so that
        // these are the unbroken angles which later checks build on.
        goodLeftUpperArm = doll.rig.upperArmLeft->LocalEulerAngles();
        goodRightForeArm = doll.rig.foreArmRight->LocalEulerAngles();
        goodHead = doll.rig.head->LocalEulerAngles();
    }

    // The offsets differ from each other, so a bone that took another bone's value would be
    // noticed. Fields not set here keep their defaults.
    void SetUp() override {
        offsets.headRotationOffset = 40.0f;
        offsets.leftUpperArmRotationOffset = {10.0f, 20.0f, 30.0f};
        offsets.leftForeArmRotationOffset = {0.0f, 0.0f, 50.0f};
        offsets.onlyRightForeArmRotationOffset = 25.0f;
    }

    // Runs the pose set-up to its end. The bones do not move yet: the pose is stored and applied
    // when the doll is next shown.
    void Pose() {
        pose->StartCoroutine(pose->SetBodyPartsAtStart());
        Frames(2);
    }

    /// Hides and shows the doll, as the hub does on a client level.
    void ShowDollAgain() {
        doll.character->SetActive(false);
        // Enabling the character is what applies a waiting pose, so it has to be switched off
        // first for this to count as a change.
        doll.character->SetActive(true);
    }

    BodyPartsOffset offsets;
    Scenes::DollContent doll;
    Ref<DataContainer> data;
    Ref<ClientManager> clients;
    Ref<LevelTemplate> level;
    Ref<SetBodyPart> pose;
    Ref<HeadFixing> head;
    Ref<FixingLeftArm> arm;
    Ref<FixingRightForeArm> foreArm;
    // The bones' local angles before anything is broken, filled in by Build.
    Vector3 goodLeftUpperArm{0.0f}, goodRightForeArm{0.0f}, goodHead{0.0f};
};

TEST_F(BrokenPoseTest, TheRepairsALevelListsBreakTheirBonesWhenTheDollIsNextShown) {
    struct Case {
        const char* name;
        std::vector<EntreeTypes> repairs;
        bool head, leftArm, rightForeArm;
    };
    // DirtyBody and MessyHair are steps that break no bone. They check that such entries are
    // passed over, and that a repair is found when it is not first in the list.
    const Case cases[] = {
        {"no repairs", {EntreeTypes::DirtyBody}, false, false, false},
        {"the head", {EntreeTypes::FixHead}, true, false, false},
        {"the whole left arm", {EntreeTypes::MessyHair, EntreeTypes::FixLeftArm}, false, true, false},
        {"the right fore arm alone", {EntreeTypes::FixRightForeArm}, false, false, true},
        {"all three", {EntreeTypes::FixHead, EntreeTypes::FixLeftArm, EntreeTypes::FixRightForeArm}, true, true, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Build(c.repairs);
        Pose();
        EXPECT_EQ(clients->bodyPartsOffset, offsets) << "client copies take the profile's offsets, repairs or not";
        EXPECT_TRUE(Near(doll.rig.upperArmLeft->LocalEulerAngles(), goodLeftUpperArm)) << "the pose waits";
        ShowDollAgain();
        // The head's offset replaces its y angle with 40 and leaves x and z as they were.
        const Vector3 brokenHead{goodHead.x, offsets.headRotationOffset, goodHead.z};
        EXPECT_TRUE(Near(doll.rig.head->LocalEulerAngles(), c.head ? brokenHead : goodHead));
        EXPECT_TRUE(Near(doll.rig.upperArmLeft->LocalEulerAngles(),
                         c.leftArm ? offsets.leftUpperArmRotationOffset : goodLeftUpperArm));
        // Unlike the head and the whole arm, the lone fore arm adds its offset: 25 degrees on top
        // of the good z angle.
        const Vector3 twisted = goodRightForeArm + Vector3(0.0f, 0.0f, offsets.onlyRightForeArmRotationOffset);
        EXPECT_TRUE(Near(doll.rig.foreArmRight->LocalEulerAngles(), c.rightForeArm ? twisted : goodRightForeArm));
        // Each repair step listed is prepared with the good pose and its broken one.
        if (c.leftArm) {
            // The repair step has to remember the good angles, since they are what the player
            // turns the bone back to. That works only if it reads them before the pose breaks the
            // bone.
            EXPECT_TRUE(Near(arm->originalRigRotation, goodLeftUpperArm));
            EXPECT_EQ(arm->targetSecondRigRotation, offsets.leftForeArmRotationOffset);
        } else {
            // A step that the level does not list is not prepared, so its target stays at zero.
            EXPECT_EQ(arm->targetRigRotation, Vector3(0.0f));
        }
        if (c.rightForeArm) {
            EXPECT_TRUE(Near(foreArm->targetRigRotation, twisted));
        }
        // Shown again, the pose is not applied twice.
        ShowDollAgain();
        // The fore arm is the bone to watch because its offset is added: applied again, z would
        // end 50 degrees off instead of 25. The stored pose therefore has to be used up by the
        // first showing.
        EXPECT_TRUE(Near(doll.rig.foreArmRight->LocalEulerAngles(), c.rightForeArm ? twisted : goodRightForeArm));
    }
}

TEST_F(BrokenPoseTest, ASingleBoneOffsetAddsToTheBonesAngleEachTimeItIsApplied) {
    Build({EntreeTypes::FixRightForeArm});
    doll.skinTone->bodyPartsOffset = offsets;
    // Called directly and twice: z goes from good to good + 25, then to good + 50. The method
    // itself does not guard against repetition, so its callers have to see that it runs once for
    // each pose.
    doll.skinTone->SetBodyPartsOffset();
    doll.skinTone->SetBodyPartsOffset();
    EXPECT_TRUE(Near(doll.rig.foreArmRight->LocalEulerAngles(),
                     goodRightForeArm + Vector3(0.0f, 0.0f, 2.0f * offsets.onlyRightForeArmRotationOffset)));
}

TEST_F(BrokenPoseTest, APoseNumberOutsideTheProfilesIsLoggedAndChangesNothing) {
    Build({EntreeTypes::FixLeftArm});
    // Changed after Build, which sets Pose2. Pose9 stands for index 8, and the container holds two
    // profiles.
    level->bodyPartsPose = DataEnums::Poses::Pose9;
    LogCapture log;
    Pose();
    ShowDollAgain();
    EXPECT_TRUE(log.Contains("SetBodyPart: bodyPartsPoseProfiles has no entry 8"));
    // Still the empty offsets from Build, so a pose that cannot be found does not reach the client
    // copies either.
    EXPECT_EQ(clients->bodyPartsOffset, BodyPartsOffset{});
    EXPECT_TRUE(Near(doll.rig.upperArmLeft->LocalEulerAngles(), goodLeftUpperArm));
}

// ---- client copies: skin, variants and stripping --------------------------------------------------------

/// The built stage doll with a game manager, a client manager and the body-texture handler over it, and a
/// client whose doll arrives with her own skin.
class DollCopyTest : public EngineTest {
protected:
    void Build() {
        LoadScene("Main", [&] {
            game = GameObject::Create("GameManager")->AddComponent<GameManager>();
            data = GameObject::Create("DataContainer")->AddComponent<DataContainer>();
            clients = GameObject::Create("ClientManager")->AddComponent<ClientManager>();
            doll = Scenes::DollBuilder::Build(GameObject::Create("Stage"));
            for (const char* name : {"Dirty Dress 0", "Dirty Dress 1"}) {
                // Placed under the doll so that copying her copies the dresses too, and the copy's
                // list refers to the copy's own dresses. Both start hidden.
                GameObject* dress = GameObject::Create(name, doll.doll.Get());
                dress->SetActive(false);
                doll.skinTone->dirtyDressObjs.emplace_back(dress);
            }
            body = GameObject::Create("Steps")->AddComponent<BodyTextureHandler>();
            body->paintableHead = doll.paintableHead;
            body->paintableParts = doll.paintableParts;
            // Tones 1 to 3 fill indices 0 to 2. The client wears tone 5, which is not in this
            // list, so her skin cannot be confused with one set on the stage doll.
            for (int i = 1; i <= 3; ++i)
                body->skinToneList.emplace_back(
                    Resources::Load<MaterialAsset>("Materials/Skin/Skin Tone " + std::to_string(i)));
            client = GameObject::Create("Client")->AddComponent<Client>();
            client->dollSkinTone = Resources::Load<MaterialAsset>("Materials/Skin/Skin Tone 5");
            client->clientOrder.variations.underwearColor = Color(0.2f, 0.4f, 0.6f, 1.0f);
            client->clientOrder.variations.dirtyDressIndex = 1;
            holder = GameObject::Create("Holder")->GetTransform();
        });
        data->_levelData = runtime->CreateOwned<LevelTemplate>();
        Frames(1);
    }

    /// A client's copy of the stage doll, dressed for her as the queue does.
    GameObject* ClientCopy() {
        // Copying alone gives a second stage doll, still in the stage skin. InitializeDoll then
        // gives it the client's skin and variants, so a copy should not be used between the two
        // calls.
        GameObject* copy = Instantiate(doll.doll.Get(), holder.Get());
        copy->GetComponent<QuickSetSkinTone>()->InitializeDoll(*client.Get());
        return copy;
    }

    /// Slot 0 of every paintable piece of the doll whose root is `root`: its skin.
    static std::vector<const Material*> Skins(const GameObject* root) {
        std::vector<const Material*> skins;
        // Inactive pieces are included, since a hidden limb left in the wrong skin would show as
        // soon as it appeared. The shared materials are read, which lets the pointers be compared.
        for (const PaintableTexture* texture : root->GetComponentsInChildren<PaintableTexture>(true))
            skins.push_back(texture->GetComponent<Renderer>()->SharedMaterials()[0]);
        return skins;
    }
    static bool AllAre(const std::vector<const Material*>& skins, const Material* skin) {
        // An empty list counts as a failure. Otherwise a doll on which no paintable piece was
        // found would pass every skin check.
        if (skins.empty()) return false;
        for (const Material* s : skins)
            if (s != skin) return false;
        return true;
    }

    Scenes::DollContent doll;
    Ref<GameManager> game;
    Ref<DataContainer> data;
    Ref<ClientManager> clients;
    Ref<BodyTextureHandler> body;
    Ref<Client> client;
    Ref<Transform> holder;
};

TEST_F(DollCopyTest, SkinTonesReachTheBodyAndEachCopyKeepsItsOwn) {
    Build();
    // The handler's parts have to be the torso and every limb. With a piece missing, the tone
    // would not reach the whole body.
    ASSERT_EQ(doll.paintableParts.size(), 1 + doll.paintableLimbs.size());
    const Material* stageSkin = doll.body->SharedMaterials()[0];
    GameObject* copy = ClientCopy();
    const Material* clientSkin = client->dollSkinTone->Get();
    EXPECT_TRUE(AllAre(Skins(copy), clientSkin)) << "the copy wears its client's skin on every piece and the head";
    EXPECT_TRUE(AllAre(Skins(doll.doll.Get()), stageSkin)) << "the stage doll keeps its own";

    struct Case {
        const char* name;
        int index;
        bool applied;
    };
    // The list has three tones, so 2 is the last valid index, 3 is one past the end and -1 lies
    // before it. The rows share one doll: the tone from the first row is what the two refused ones
    // have to leave in place.
    for (const Case& c : {Case{"a tone of the list", 2, true}, Case{"past the list", 3, false},
                          Case{"before it", -1, false}}) {
        SCOPED_TRACE(c.name);
        const Material* before = doll.body->SharedMaterials()[0];
        LogCapture log;
        body->SetSkinTone(c.index);
        const Material* expected = c.applied ? body->skinToneList[static_cast<size_t>(c.index)]->Get() : before;
        EXPECT_TRUE(AllAre(Skins(doll.doll.Get()), expected));
        // The log entry has to appear exactly when the index was refused, so a valid tone must not
        // log it.
        EXPECT_EQ(log.Contains("BodyTextureHandler: skinToneList has no entry " + std::to_string(c.index)), !c.applied);
        EXPECT_TRUE(AllAre(Skins(copy), clientSkin)) << "a copy is not changed by the stage doll's tone";
    }
}

TEST_F(DollCopyTest, ACopyTakesItsClientsUnderwearVariantAndLeavesTheAnimationToTheStageDoll) {
    Build();
    // Set before the copy is made, so that dressing the copy finds the flag on and puts on the
    // client's dirty dress.
    clients->dirtyDress = true;
    GameObject* copy = ClientCopy();
    // The frame lets removals that wait for its end take effect before the copy is searched for a
    // DollAnim.
    Frames(1);
    const auto* dressing = copy->GetComponent<QuickSetSkinTone>();
    EXPECT_EQ(dressing->topRend->SharedMaterial()->GetMainColor(), client->clientOrder.variations.underwearColor);
    // The stage doll's colour has to stay different, so the copy needs a material of its own.
    // Tinting a shared one would recolour both dolls.
    EXPECT_NE(doll.skinTone->topRend->SharedMaterial()->GetMainColor(), client->clientOrder.variations.underwearColor);
    // The client asked for dress 1. It shows on the copy, while the stage doll's list still shows
    // none.
    EXPECT_EQ(Shown(dressing->dirtyDressObjs), "1");
    EXPECT_EQ(Shown(doll.skinTone->dirtyDressObjs), "");
    EXPECT_EQ(copy->GetComponentInChildren<DollAnim>(true), nullptr);
    EXPECT_NE(doll.doll->GetComponentInChildren<DollAnim>(true), nullptr);
}

TEST_F(DollCopyTest, VariantIndicesOutsideTheirListsChangeNothing) {
    Build();
    auto& dressing = *doll.skinTone.Get();
    struct Case {
        int index;
        const char* shown;
    };
    // The rows run in order on the same doll. 0 shows the first dress, 1 replaces it with the
    // second, and 2 and -1 lie outside the two entries, so the second stays.
    for (const Case& c : {Case{0, "0"}, Case{1, "1"}, Case{2, "1"}, Case{-1, "1"}}) {
        SCOPED_TRACE(c.index);
        LogCapture log;
        dressing.SetDirtyDressForClientDoll(c.index);
        EXPECT_EQ(Shown(dressing.dirtyDressObjs), c.shown);
        EXPECT_EQ(log.Contains("QuickSetSkinTone: dirtyDressObjs has no entry " + std::to_string(c.index)),
                  c.index < 0 || c.index >= 2);
    }
}

TEST_F(DollCopyTest, TheDeleterStripsEachCopyAndLeavesTheStageDollWhole) {
    Build();
    // A step has switched the torso's layer on and counts its changes.
    doll.paintableBody->SetEnabled(true);
    doll.paintableBody->GetGameObject()->AddComponent<PaintChangeCounter>();
    // Added to the stage doll before copying, so that each copy arrives with a rigid body and a
    // change counter to be stripped while the stage doll has the same parts to keep.
    doll.body->GetGameObject()->AddComponent<Rigidbody>();
    Frames(1);
    // Counted before anything is stripped, for comparison at the end. It has to be above zero, or
    // finding no colliders on the copies would prove nothing.
    const size_t colliders = doll.doll->GetComponentsInChildren<Collider>().size();
    ASSERT_GT(colliders, 0u);
    std::vector<GameObject*> copies;
    // Two copies, so that one raising of the event has to reach both and not just the latest.
    for (int i = 0; i < 2; ++i) copies.push_back(ClientCopy());
    Frames(1);
    for (GameObject* copy : copies) {
        int painted = 0;
        for (const PaintableTexture* texture : copy->GetComponentsInChildren<PaintableTexture>())
            if (texture->Enabled() && texture->GetPaintable()) ++painted;
        ASSERT_EQ(painted, 1) << "a copy paints on its own torso layer until stripped";
    }
    game->InvokeComponentDeleter();
    // The removed components are looked for only after a frame, when the removal has taken effect.
    Frames(1);
    for (GameObject* copy : copies) {
        EXPECT_TRUE(copy->GetComponentsInChildren<Collider>().empty());
        EXPECT_TRUE(copy->GetComponentsInChildren<Rigidbody>().empty());
        EXPECT_TRUE(copy->GetComponentsInChildren<PaintChangeCounter>().empty());
        // The PaintableTexture components may stay on a stripped copy. What has to be gone is the
        // paintable behind them.
        for (const PaintableTexture* texture : copy->GetComponentsInChildren<PaintableTexture>())
            EXPECT_EQ(texture->GetPaintable(), nullptr);
    }
    EXPECT_EQ(doll.doll->GetComponentsInChildren<Collider>().size(), colliders);
    EXPECT_EQ(doll.doll->GetComponentsInChildren<Rigidbody>().size(), 1u);
    EXPECT_NE(doll.paintableBody->GetComponent<PaintChangeCounter>(), nullptr);
    const Paintable* paintable = doll.paintableBody->GetPaintable();
    ASSERT_NE(paintable, nullptr) << "the stage doll's layer is still painted on";
    // Copy and stage doll began with the same paint set-up. Stripping a copy has to remove only
    // the copy's registration, or the stage doll's torso could no longer be painted.
    EXPECT_TRUE(paintable->IsRegistered(doll.paintableBody.Get()));
    // Raised again (a later level's copies), the stripped copies find nothing left.
    LogCapture log;
    game->InvokeComponentDeleter();
    Frames(1);
    // Stripping has to cope with being asked twice, without an event handler leaving an entry in
    // the log.
    EXPECT_FALSE(log.ContainsFragment("Event handler"));
}

TEST_F(DollCopyTest, TheStageDollIsNeverStrippedWithoutItsOwnSubscription) {
    Build();
    // No copy exists here, so the event is raised with only the stage doll in the scene, and she
    // has to keep her colliders.
    game->InvokeComponentDeleter();
    Frames(1);
    EXPECT_FALSE(doll.doll->GetComponentsInChildren<Collider>().empty());
}

// ---- material matching ------------------------------------------------------------------------------------

class MatchMaterialsTest : public EngineTest {};

TEST_F(MatchMaterialsTest, EachMatchingEnablingGivesFreshCopiesOfTheFirstTwoMaterials) {
    struct Case {
        bool onceOnly;
        int distinctCopies;  // after enabling it twice
    };
    // With onceOnly set, the second enabling keeps the first copies, so one distinct material is
    // seen. Without it, the second enabling makes new ones, which gives two.
    for (const Case& c : {Case{true, 1}, Case{false, 2}}) {
        SCOPED_TRACE(c.onceOnly);
        Ref<MatchMaterials> match;
        Ref<Renderer> source;
        Ref<Material> third;
        LoadScene("Main", [&] {
            auto* a = runtime->CreateOwned<Material>();
            auto* b = runtime->CreateOwned<Material>();
            a->SetMainColor(Color(1.0f, 0.0f, 0.0f, 1.0f));
            b->SetMainColor(Color(0.0f, 1.0f, 0.0f, 1.0f));
            source = GameObject::Create("Source")->AddComponent<MeshRenderer>();
            // The source has two materials and the matching object three, so the third slot shows
            // what happens to slots beyond the first two.
            source->SetSharedMaterials(std::vector<Material*>{a, b});
            third = runtime->CreateOwned<Material>();
            GameObject* object = GameObject::Create("Copy");
            object->AddComponent<MeshRenderer>()->SetSharedMaterials(
                std::vector<Material*>{runtime->CreateOwned<Material>(), runtime->CreateOwned<Material>(), third.Get()});
            match = object->AddComponent<MatchMaterials>();
            // Set while the scene is still being built, so both fields are in place before the
            // first frame runs.
            match->ObjectToMatch = source;
            match->matchedOnceOnly = c.onceOnly;
        });
        Frames(1);
        const Renderer* own = match->GetComponent<Renderer>();
        // The pointers from the first matching are kept, to be compared with those found after the
        // second enabling.
        const std::vector<Material*> first = own->SharedMaterials();
        ASSERT_EQ(first.size(), 3u);
        EXPECT_NE(first[0], source->SharedMaterials()[0]) << "copies, not the other renderer's own";
        EXPECT_EQ(first[0]->GetMainColor(), source->SharedMaterials()[0]->GetMainColor());
        EXPECT_EQ(first[1]->GetMainColor(), source->SharedMaterials()[1]->GetMainColor());
        EXPECT_EQ(first[2], third.Get()) << "later slots stay";
        match->SetEnabled(false);
        match->SetEnabled(true);
        Frames(1);
        const std::vector<Material*> second = own->SharedMaterials();
        // Turns the pointer comparison into a count: the same material in slot 0 gives 1, a
        // different one gives 2. Colours could not tell them apart, since both copies have the
        // source's red.
        EXPECT_EQ(second[0] == first[0] ? 1 : 2, c.distinctCopies);
    }
}

}  // namespace
