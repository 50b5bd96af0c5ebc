// A limb swap on the stage doll with the scene's own content, played through the input layer alone: a held press
// on the arm takes it off, a tap on the list chooses a new arm, dragging it with the finger brings it to the
// socket's sensor, and it is attached there and the level moves on.
#include "app/Playbooks.h"
#include "app/ScriptedPlayer.h"
#include "core/StepLoader.h"
#include "core/Utility.h"
#include "doll/DollNew.h"
#include "engine/Camera.h"
#include "engine/EventSystem.h"
#include "engine/GameObject.h"
#include "engine/InputDriver.h"
#include "engine/RectTransform.h"
#include "engine/UIButton.h"
#include "engine/VirtualCamera.h"
#include "minigames/LimbSwap.h"
#include "scenes/DollBuilder.h"
#include "scenes/SceneKit.h"
#include "scenes/care/Limbs.h"
#include "tests/core/LevelFixture.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

namespace Glimmora {
namespace {

using Engine::GameObject;
using Engine::Ref;
using Engine::Vector2;
using Engine::Vector3;

// BuildLevel fills `doll` and `swap`, and the helpers below lean on both: OnScreen needs the
// camera made there, and the tests read the swap's state through `swap`. Both tests build a new
// level for each limb, so nothing taken from these members should be kept from one pass of a loop
// to the next.
class LimbSwapSceneTest : public Testing::LevelTest {
protected:
    // Lays out "Before", the limb steps and "After", in that order. The single NextStep from
    // "Before" then lands on the swap named `swapName`, and "After" gives the level somewhere to
    // go once the swap ends. The closing forty frames let the step settle before input is sent. A
    // name that matches no limb step leaves `swap` unassigned, so callers check it first.
    void BuildLevel(const std::string& swapName) {
        BuildMain(3, [&] {
            GameObject* cameraObject = GameObject::Create("Main Camera");
            // OnScreen projects through Camera::Main(), which is looked up by this tag.
            cameraObject->SetTag("MainCamera");
            cameraObject->AddComponent<Engine::Camera>();
            cameraObject->GetTransform()->SetPosition({0.0f, 1.2f, -3.0f});
            GameObject::Create("EventSystem")->AddComponent<Engine::EventSystem>();
            GameObject::Create("Utility")->AddComponent<Utility>();
            GameObject* canvas = Scenes::Canvas("Canvas");
            GameObject* stage = GameObject::Create("Stage");
            doll = Scenes::DollBuilder::Build(stage);
            auto* loader = manager->GetGameObject()->AddComponent<StepLoader>();
            AddStep("Before");
            std::vector<GameObject*> made;
            Scenes::Limbs::Build(
                [&](const std::string& name) {
                    Scenes::StepSlot objects;
                    objects.step = GameObject::Create(name, manager->GetGameObject());
                    objects.camera = GameObject::Create(name + " Camera", cameras->GetGameObject());
                    objects.camera->AddComponent<Engine::VirtualCamera>();
                    objects.camera->GetTransform()->SetPosition({0.0f, 1.2f, -3.0f});
                    objects.ui = Scenes::FullPanel(name + " UI", canvas);
                    return objects;
                },
                *loader, doll, made);
            // Only the swap under test is played; the level's other limb steps are skipped.
            for (GameObject* object : made) {
                Step* step = object->GetComponent<Step>();
                // For "LeftLegRemoveAdd" the two arm steps and the right leg are flagged as
                // skipped, so NextStep passes over them. Each object in `made` must carry a Step,
                // as the pointer is used unchecked.
                step->skipStep = object->GetName() != swapName;
                if (!step->skipStep) swap = dynamic_cast<LimbSwap*>(step);
            }
            AddStep("After");
        });
        StartLevel();
        Manager()->NextStep();
        Frames(40);
    }
    // Drops the depth, which pointer input has no use for. Valid only after BuildLevel, since it
    // needs a main camera.
    Vector2 OnScreen(const Vector3& world) const {
        const Vector3 p = Engine::Camera::Main()->WorldToScreenPoint(world);
        return {p.x, p.y};
    }
    Engine::InputDriver& Driver() { return runtime->Service<Engine::InputDriver>(); }
    // Returns as soon as the driver's queue is empty, so `frames` is an upper limit and not a
    // duration. Running into the limit fails nothing here; the assertions after the call have to
    // notice it.
    void Play(int frames) {
        runtime->StepUntil([this] { return !Driver().HasPending(); }, frames);
    }

    Scenes::DollContent doll;
    Ref<LimbSwap> swap;
};

// The stages depend on one another: the limb must be off before the list opens, and a new one
// chosen before there is anything to drag. ASSERT guards those transitions, because going on after
// a missed one would dereference null references.
TEST_F(LimbSwapSceneTest, EachLimbIsTakenOffChosenDraggedOnAndAttachedThroughInputAlone) {
    using Bone = Ref<Engine::Transform> Scenes::DollRig::*;
    struct Case {
        const char* swapName;
        Bone top, next;          // pressed halfway between these: a part of the limb no cloth covers
        std::vector<int> items;  // the limb's pieces, by DollNew item
    };
    // The bones are pointers to members of the rig, so the table can name them before any doll
    // exists; they are applied to the doll that BuildLevel makes for each case. The arms are
    // pressed between upper arm and forearm, the legs between shin and foot.
    const Case cases[] = {
        {"AddDollPart", &Scenes::DollRig::upperArmLeft, &Scenes::DollRig::foreArmLeft, {6, 7, 8}},
        {"RightArmRemoveAdd", &Scenes::DollRig::upperArmRight, &Scenes::DollRig::foreArmRight, {9, 10, 11}},
        {"LeftLegRemoveAdd", &Scenes::DollRig::shinLeft, &Scenes::DollRig::footLeft, {12, 13}},
        {"RightLegRemoveAdd", &Scenes::DollRig::shinRight, &Scenes::DollRig::footRight, {14, 15}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.swapName);
        FreshRuntime();
        InstallSimulator();
        BuildLevel(c.swapName);
        ASSERT_TRUE(swap);
        ASSERT_EQ(CurrentName(), c.swapName);
        // Despite its name, `rightArmParent` is the socket of whichever limb is being swapped,
        // legs included. Its "Hold" tag marks a swap in progress: present here, gone again at the
        // end of the case.
        GameObject* socket = swap->rightArmParent.Get();
        ASSERT_TRUE(socket && socket->CompareTag("Hold"));

        // Hold on the limb until the ring is full, then throw it away.
        const Vector2 onLimb = OnScreen(((doll.rig.*c.top)->Position() + (doll.rig.*c.next)->Position()) * 0.5f);
        Driver().Drag(onLimb, onLimb + Vector2(-150.0f, -150.0f), 90, 2);
        Play(120);
        ASSERT_TRUE(swap->firstStage) << "the held press took the limb off";
        ASSERT_TRUE(swap->limbsControl);
        EXPECT_LT(glm::distance(swap->limbsControl->GetTransform()->Position(), LimbSwap::kThrownAway), 1e-3f);
        // One piece stands for the limb, for example item 8 for the left arm. ActiveInHierarchy
        // also counts a piece hidden through its parent, which ActiveSelf would miss.
        EXPECT_FALSE(doll.dollNew->GetPart(c.items.back(), 0)->ActiveInHierarchy()) << "the whole limb went";

        Frames(50);
        ASSERT_TRUE(swap->UISelection->ActiveInHierarchy());
        // Child 1 is the second entry, so the tap must give limbIndex 1, and later variant 1 of
        // each piece must be worn in place of variant 0. Choosing entry 0 could not tell a new
        // limb from the old one.
        auto* choice = swap->UISelection->GetTransform()->GetChild(1)->GetGameObject()->GetComponent<Engine::UI::Button>();
        ASSERT_NE(choice, nullptr);
        Driver().Click(*static_cast<Engine::RectTransform*>(choice->GetTransform()));
        Play(10);
        Frames(2);
        ASSERT_TRUE(swap->addedLimbs) << "the tap chose a new limb";
        EXPECT_EQ(swap->limbIndex, 1);

        // Drag from a point off the list: the new limb follows the finger's movement toward the sensor.
        const Vector3 from = swap->addedLimbs->GetTransform()->Position();
        const Vector3 to = swap->rightCollider->GetTransform()->Position();
        // At 60 frames a second one pixel moves the limb 0.1 / 60 units, so a whole unit takes 600
        // pixels; a gap of 0.5 units needs a drag of 300. A change to the tool's speed or to the
        // frame rate must be carried over here.
        const float pixelsPerUnit = 60.0f / 0.1f;  // the limb tool moves 0.1 units per pixel per second
        const Vector2 start{540.0f, 1300.0f};
        Driver().Drag(start, start + Vector2(to.x - from.x, to.y - from.y) * pixelsPerUnit, 90, 30);
        // Waits on the swap and not on the input queue, to stop at the first frame in which the
        // limb is attached. Part of the drag may still be queued then; the Play further down uses
        // it up before the wait for "After".
        runtime->StepUntil([this] { return swap->endStep; }, 200);
        ASSERT_TRUE(swap->endStep) << "attached on contact while held";
        EXPECT_TRUE(socket->ActiveSelf());
        for (int item : c.items) {
            SCOPED_TRACE(item);
            EXPECT_TRUE(doll.dollNew->GetPart(item, 1)->ActiveInHierarchy()) << "the chosen limb is worn";
            EXPECT_FALSE(doll.dollNew->GetPart(item, 0)->ActiveInHierarchy());
        }
        Play(40);
        runtime->StepUntil([this] { return CurrentName() == "After"; }, 120);
        EXPECT_EQ(CurrentName(), "After");
        EXPECT_FALSE(socket->CompareTag("Hold"));
    }
}

TEST_F(LimbSwapSceneTest, TheScriptedPlayerSwapsEachLimbThroughInputAlone) {
    for (const char* name : {"AddDollPart", "RightArmRemoveAdd", "LeftLegRemoveAdd", "RightLegRemoveAdd"}) {
        SCOPED_TRACE(name);
        FreshRuntime();
        InstallSimulator();
        // Declared before the player so that it outlives it; its text is also the failure message
        // below.
        std::ostringstream out;
        ScriptedPlayer player(*runtime, 1, out);
        AddLimbsPlaybooks(player);
        BuildLevel(name);
        auto played = [&] {
            for (const StepRecord& record : player.Report().steps)
                if (record.name == name) return true;
            return false;
        };
        // At most 1800 frames, 30 seconds at 60 frames a second. The player has to be called after
        // each step of the runtime, and its false answer ends the run early, which the assertion
        // after the loop then catches if the swap was not reported.
        for (int frame = 0; frame < 60 * 30 && !played(); ++frame) {
            runtime->Step();
            if (!player.AfterFrame()) break;
        }
        ASSERT_TRUE(played()) << out.str();
        // The report can hold other steps too, such as "Before", so records are picked by name.
        // The assertion above guarantees at least one match, without which this loop would pass
        // without checking anything.
        for (const StepRecord& record : player.Report().steps) {
            if (record.name != name) continue;
            EXPECT_TRUE(record.playbook);
            EXPECT_TRUE(record.Played()) << out.str();
            // A step can also be passed with the developer's key; zero presses shows that the
            // playbook's own input finished the swap.
            EXPECT_EQ(record.developerKeyPresses, 0);
            EXPECT_EQ(record.end, StepRecord::End::Graded);
            EXPECT_FLOAT_EQ(record.grade, 1.0f) << "graded from the swap's own progress";
        }
        EXPECT_TRUE(swap->endStep);
    }
}

}  // namespace
}  // namespace Glimmora
