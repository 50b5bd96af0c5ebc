#include "core/DragInput_UI.h"
#include "doll/DollAnim.h"
#include "doll/DollNew.h"
#include "doll/GayIdentifier.h"
#include "doll/OrlaineVesprin.h"
#include "doll/TempSetPose.h"
#include "engine/Animator.h"
#include "engine/AnimatorController.h"
#include "engine/GameObject.h"
#include "engine/Sprite.h"
#include "engine/Transform.h"
#include "engine/UIImage.h"
#include "tests/core/AnimatorStandIn.h"
#include "tests/engine/UITestFixture.h"
#include "tests/support/EngineFixture.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace Engine;
using Glimmora::DollAnim;
using Glimmora::Testing::EngineTest;
using Glimmora::Testing::TriggerController;

namespace {

// Both animators are kept so that a test can check that a call on one leaves the other alone.
class DollAnimTest : public EngineTest {
protected:
    Ref<DollAnim> dollAnim;
    Ref<Animator> body;
    Ref<Animator> parent;

    // A doll whose animated body sits under an animated parent; the component finds both at its start.
    void BuildDoll() {
        // Both controllers know Wiggle, so a trigger sent to the wrong one would be accepted and
        // show up there. WiggleHair exists on the body alone.
        LoadScene("Main", [&] {
            GameObject* character = GameObject::Create("Character");
            parent = character->AddComponent<Animator>(TriggerController({"Wiggle"}));
            GameObject* rig = GameObject::Create("Rig", character);
            body = rig->AddComponent<Animator>(TriggerController({"Wiggle", "WiggleHair"}));
            dollAnim = rig->AddComponent<DollAnim>();
        });
        // The component looks up its animators when it starts, so a frame has to pass before they
        // can be used.
        Frames(1);
    }
};

// The instance follows enabling, not creation: a second doll takes it over, and switching the
// first off and on again brings it back.
TEST_F(DollAnimTest, ItFindsItsControllersAndBecomesTheInstance) {
    BuildDoll();
    EXPECT_EQ(dollAnim->anim.Get(), body.Get());
    EXPECT_EQ(dollAnim->ParentCharAnim(), parent.Get());
    EXPECT_EQ(DollAnim::instance.Get(), dollAnim.Get());
    GameObject* other = GameObject::Create("Other Doll");
    auto* second = other->AddComponent<DollAnim>();
    EXPECT_EQ(DollAnim::instance.Get(), second) << "the last enabled one";
    dollAnim->SetEnabled(false);
    dollAnim->SetEnabled(true);
    EXPECT_EQ(DollAnim::instance.Get(), dollAnim.Get());
}

// The on calls copy the component's enabled flag to the controller, and the off calls copy its
// opposite. So with the component off, TurnOnAnimator switches a running controller off, and
// TurnOffAnimator switches a stopped one on. The calls also work while the component is disabled.
TEST_F(DollAnimTest, ControllersFollowOrOpposeTheComponentsOwnState) {
    struct Case {
        const char* what;
        void (DollAnim::*call)();
        bool parentController;
        bool componentOn;
        bool controllerBefore;
        bool controllerAfter;
    };
    const Case cases[] = {
        {"on, while on", &DollAnim::TurnOnAnimator, false, true, false, true},
        {"on, while off", &DollAnim::TurnOnAnimator, false, false, true, false},
        {"off, while on", &DollAnim::TurnOffAnimator, false, true, true, false},
        {"off, while off", &DollAnim::TurnOffAnimator, false, false, false, true},
        {"already matching", &DollAnim::TurnOnAnimator, false, true, true, true},
        {"parent on", &DollAnim::TurnOnParentAnimator, true, true, false, true},
        {"parent off", &DollAnim::TurnOffParentAnimator, true, true, true, false},
    };
    BuildDoll();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Animator* controller = c.parentController ? parent.Get() : body.Get();
        Animator* other = c.parentController ? body.Get() : parent.Get();
        controller->SetEnabled(c.controllerBefore);
        // Reset for each case, because the two animators swap roles between the body and parent
        // rows and one may have been left off.
        other->SetEnabled(true);
        dollAnim->SetEnabled(c.componentOn);
        (dollAnim.Get()->*c.call)();
        EXPECT_EQ(controller->Enabled(), c.controllerAfter);
        EXPECT_TRUE(other->Enabled()) << "only its own controller changes";
    }
}

TEST_F(DollAnimTest, WigglesAndARestartThatSwitchesTheControllerOffForAQuarterSecond) {
    BuildDoll();
    dollAnim->DoWiggle();
    dollAnim->DoWiggleHair();
    EXPECT_TRUE(body->GetBool("Wiggle"));
    EXPECT_TRUE(body->GetBool("WiggleHair"));
    // The parent has a Wiggle trigger too, so this shows that the call reached the body's
    // controller alone.
    EXPECT_FALSE(parent->GetBool("Wiggle"));
    dollAnim->RestartAnim();
    EXPECT_FALSE(body->Enabled());
    Frames(12);  // 0.2 s
    EXPECT_FALSE(body->Enabled());
    // Sixteen frames in all, about 0.27 s, which is just past the quarter second; the check at 0.2
    // s lies just before it.
    Frames(4);
    EXPECT_TRUE(body->Enabled());
}

// Sets up the posing screen with a doll, a hand that hints at the first choice, an arrow that
// hints at turning the doll, and the surface whose drag makes the arrow fade.
class TempSetPoseTest : public EngineTest {
protected:
    Ref<Glimmora::TempSetPose> poses;
    Ref<Animator> doll;
    Ref<Animator> arrow;
    Ref<GameObject> hand;
    Ref<Glimmora::DragInput_UI> drag;

    // Adds a real FadeOut state to the trigger of the same name, because one test puts the arrow
    // into that state with Play. The state loops so that the arrow is still in it some frames
    // later, when the drag begins.
    static AnimatorController* ArrowController() {
        AnimatorController* controller = TriggerController({"FadeOut"});
        AnimatorState fade;
        fade.name = "FadeOut";
        fade.hash = Animator::StringToHash("FadeOut");
        fade.loop = true;
        controller->layers[0].states.push_back(fade);
        return controller;
    }

    void Build(bool firstClick) {
        LoadScene("Posing", [&] {
            doll = GameObject::Create("Doll")->AddComponent<Animator>(TriggerController({"pose1", "pose2", "pose3"}));
            hand = GameObject::Create("Hand");
            hand->AddComponent<Animator>(TriggerController({"FadeOut"}));
            hand->SetActive(false);
            GameObject* arrowObject = GameObject::Create("Arrow");
            arrow = arrowObject->AddComponent<Animator>(ArrowController());
            drag = GameObject::Create("DragSurface")->AddComponent<Glimmora::DragInput_UI>();
            GameObject* screen = GameObject::Create("PoseScreen");
            // The screen stays inactive until a test activates it, so that its start, and the half
            // second counted from there, begin at a known frame.
            screen->SetActive(false);
            poses = screen->AddComponent<Glimmora::TempSetPose>();
            poses->poseAnims = {"pose1", "pose2", "pose3"};
            poses->charAnim = doll;
            poses->Tutorial = hand;
            poses->arrorw = arrow;
            poses->DragInput_UI = drag;
            poses->firstClick = firstClick;
        });
    }
};

// The hand is due after 30 frames: at 20 it must still be hidden, at 40 it shows unless a pose was
// chosen before.
TEST_F(TempSetPoseTest, TheFirstPoseShowsAndTheHandWaitsForTheFirstChoice) {
    for (bool chosenBefore : {false, true}) {
        SCOPED_TRACE(chosenBefore);
        Build(chosenBefore);
        poses->GetGameObject()->SetActive(true);
        EXPECT_TRUE(doll->GetBool("pose1"));
        Frames(20);
        EXPECT_FALSE(hand->ActiveSelf());
        Frames(20);
        EXPECT_EQ(hand->ActiveSelf(), !chosenBefore) << "the hand shows half a second after the start";
    }
    Build(false);
    poses->GetGameObject()->SetActive(true);
    // Long enough for the hand to appear, so that finding it hidden after the choice proves that
    // SetTempPose hid it.
    Frames(40);
    doll->ResetTrigger("pose1");
    poses->SetTempPose(2);
    EXPECT_TRUE(doll->GetBool("pose3"));
    EXPECT_FALSE(hand->ActiveSelf());
    EXPECT_TRUE(poses->firstClick);
    hand->SetActive(true);  // later choices leave the hand alone
    poses->SetTempPose(1);
    EXPECT_TRUE(hand->ActiveSelf());
}

// The rotated flag is set by the first drag in both cases, but the trigger is set only if the
// arrow is not already in its FadeOut state.
TEST_F(TempSetPoseTest, TheFirstDragFadesTheArrowOnce) {
    struct Case {
        const char* what;
        bool arrowFading;
        bool triggered;
    };
    for (const Case& c : {Case{"a showing arrow fades", false, true}, Case{"a fading arrow is left", true, false}}) {
        SCOPED_TRACE(c.what);
        Build(true);
        poses->GetGameObject()->SetActive(true);
        // The screen's start runs first, and only then is the arrow put into its fading state.
        Frames(1);
        if (c.arrowFading) arrow->Play("FadeOut");
        Frames(2);
        EXPECT_FALSE(poses->rotated);
        drag->dragging = true;
        Frames(1);
        EXPECT_TRUE(poses->rotated);
        EXPECT_EQ(arrow->GetBool("FadeOut"), c.triggered);
        // The surface is still marked as dragging, so clearing the trigger by hand and waiting
        // shows that rotated keeps it from being set again.
        arrow->ResetTrigger("FadeOut");
        Frames(3);
        EXPECT_FALSE(arrow->GetBool("FadeOut")) << "only the first drag";
    }
}

// Delayed showing and hiding share one routine handle, routineCall. TurnOffArrow must stop what is
// pending there, or the arrow would come back after it was turned off.
TEST_F(TempSetPoseTest, TurningTheArrowOffStopsItsPendingShow) {
    Build(true);
    poses->GetGameObject()->SetActive(true);
    arrow->GetGameObject()->SetActive(false);
    poses->routineCall = poses->StartCoroutine(poses->DelayShowArrow());
    Frames(30);
    poses->TurnOffArrow();
    // Ninety frames have now passed since the routine began. Left alone it would have shown the
    // arrow by now, as the second run below does within 65 frames.
    Frames(60);
    EXPECT_FALSE(arrow->GetGameObject()->ActiveSelf());
    EXPECT_FALSE(poses->routineCall.IsSet());

    poses->routineCall = poses->StartCoroutine(poses->DelayShowArrow());
    Frames(65);
    EXPECT_TRUE(arrow->GetGameObject()->ActiveSelf());
    poses->routineCall = poses->StartCoroutine(poses->DelayTurnOffArrow());
    Frames(65);
    EXPECT_FALSE(arrow->GetGameObject()->ActiveSelf());
    // The routine clears the handle when it finishes, so a later TurnOffArrow finds nothing to
    // stop.
    EXPECT_FALSE(poses->routineCall.IsSet());
    // The hand is sent its fade trigger here, whereas choosing a first pose deactivates it at
    // once.
    poses->TurnOffHand();
    EXPECT_TRUE(hand->GetComponent<Animator>()->GetBool("FadeOut"));
}

class DragSurfaceTest : public Glimmora::Testing::UITest {};

// Moving 200 pixels in 10 steps gives 20 a frame, and times 0.1 that is 2. The value holds through
// the resting frames before the release and drops to zero on the frame the drag ends.
TEST_F(DragSurfaceTest, ADragGivesItsScaledMoveUntilItEnds) {
    auto* surface = AddOnImage<Glimmora::DragInput_UI>("Surface", canvasObject, {0.0f, 0.0f}, {800.0f, 800.0f});
    const int64_t last = Driver().Drag(kCentre, kCentre + Vector2(200.0f, 0.0f), 10, 3);
    RunThrough(last - 5);
    EXPECT_TRUE(surface->dragging);
    EXPECT_NEAR(surface->x(), 2.0f, 1e-3f) << "20 pixels a frame, times 0.1";
    RunThrough(last - 1);
    EXPECT_NEAR(surface->x(), 2.0f, 1e-3f) << "kept while the finger rests";
    RunThrough(last);
    EXPECT_FALSE(surface->dragging);
    EXPECT_EQ(surface->delta, Vector2(0.0f, 0.0f));
}

class SmallDollComponentsTest : public EngineTest {
protected:
    // These statics survive scene loads and whole tests. TearDown runs the same reset, so tests
    // that come later in the program do not inherit them either.
    void SetUp() override {
        Glimmora::GayIdentifier::doll = nullptr;
        Glimmora::OrlaineVesprin::hasAwaken = false;
        Glimmora::OrlaineVesprin::character = Glimmora::OrlaineVesprin::Character::VesprinCadwyr;
    }
    void TearDown() override { SetUp(); }
};

// The doll is kept in a static, which is why the scene is built twice: a reference kept from the
// first scene would leave the second doll unmarked.
TEST_F(SmallDollComponentsTest, ThePartnerMarkIsSetExactlyWhileEnabledOnEachScenesDoll) {
    for (const char* scene : {"Main", "Main Again"}) {
        SCOPED_TRACE(scene);
        Ref<Glimmora::DollNew> doll;
        Ref<GameObject> marker;
        LoadScene(scene, [&] {
            doll = GameObject::Create("Doll")->AddComponent<Glimmora::DollNew>();
            marker = GameObject::Create("PartnerChoice");
            marker->AddComponent<Glimmora::GayIdentifier>();
            marker->SetActive(false);
        });
        marker->SetActive(true);
        EXPECT_TRUE(doll->isGay);
        marker->SetActive(false);
        EXPECT_FALSE(doll->isGay);
    }
}

// The choice is static and flips once with each scene load, giving the first portrait, the second
// and the first again. Without the guard shared by the components, two singers in a scene would
// flip it twice and the same portrait would come back each time.
TEST_F(SmallDollComponentsTest, EachLoadShowsTheOtherSinger) {
    std::vector<Ref<Sprite>> portraits{runtime->CreateOwned<Sprite>(), runtime->CreateOwned<Sprite>()};
    std::vector<Sprite*> shown;
    for (int load = 0; load < 3; ++load) {
        Ref<UI::Image> first;
        Ref<UI::Image> second;
        LoadScene("Concert", [&] {
            // Two singer components in one scene switch once.
            for (Ref<UI::Image>* icon : {&first, &second}) {
                GameObject* card = GameObject::Create("Card");
                *icon = card->AddComponent<UI::Image>();
                auto* singer = card->AddComponent<Glimmora::OrlaineVesprin>();
                singer->icons = {*icon};
                singer->characterSprites = {portraits[0], portraits[1]};
            }
        });
        Frames(1);
        EXPECT_EQ(first->sprite.Get(), second->sprite.Get());
        shown.push_back(first->sprite.Get());
    }
    EXPECT_EQ(shown, (std::vector<Sprite*>{portraits[0].Get(), portraits[1].Get(), portraits[0].Get()}));

    // A bare component without a game object is enough here. OnValidate fills the list up to two
    // places and keeps the sprite that was already there.
    Glimmora::OrlaineVesprin edited;
    edited.characterSprites = {portraits[1]};
    edited.OnValidate();
    EXPECT_EQ(edited.characterSprites.size(), 2u);
    EXPECT_EQ(edited.characterSprites[0].Get(), portraits[1].Get());
}

}  // namespace
