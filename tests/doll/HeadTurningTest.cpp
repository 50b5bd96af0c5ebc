/*
 * Plays presses, moves and releases into small scenes, steps frames and checks the poses and
 * switches left behind. The first fixture links a look target, a head pivot that turns towards it
 * and a follower that carries the head's colliders, so a drag moves the target and the other two
 * react. The second places tagged sockets in front of a draggable tool and records which eye each
 * drop fills. Input takes effect when a frame runs, so the press, move and lift helpers step
 * frames themselves. Waits are counted in frames of 1/60 s.
 */
#include "core/SetOrientation.h"
#include "core/StepsManager.h"
#include "core/Utility.h"
#include "doll/DollAnim.h"
#include "doll/Eyeball.h"
#include "doll/EyeballReceiver.h"
#include "doll/FollowDollHead.h"
#include "doll/HeadTurn.h"
#include "doll/RotateHead.h"
#include "doll/RotateOrigin.h"
#include "doll/RotatePreview.h"
#include "engine/Animator.h"
#include "engine/BoxCollider.h"
#include "engine/GameObject.h"
#include "engine/Material.h"
#include "engine/MeshRenderer.h"
#include "engine/ParticleSystem.h"
#include "engine/Transform.h"
#include "engine/UIImage.h"
#include "minigames/MoveRaycaster.h"
#include "tests/core/AnimatorStandIn.h"
#include "tests/doll/StageCamera.h"
#include "tests/engine/UITestFixture.h"

#include <gtest/gtest.h>

#include <vector>

using namespace Engine;
using namespace Glimmora;
using Glimmora::Testing::UITest;

namespace {

void ExpectNear(const Vector3& actual, const Vector3& expected, float tolerance = 1e-4f) {
    EXPECT_NEAR(actual.x, expected.x, tolerance);
    EXPECT_NEAR(actual.y, expected.y, tolerance);
    EXPECT_NEAR(actual.z, expected.z, tolerance);
}

// The dot product of two unit vectors is the cosine of the angle between them, so 0.9999 allows
// about 0.8 degrees. The point must not coincide with the pivot, which would leave no direction to
// normalise.
bool Faces(const Transform& pivot, const Vector3& point) {
    return glm::dot(pivot.Forward(), glm::normalize(point - pivot.Position())) > 0.9999f;
}

class HeadTurningTest : public UITest {
protected:
    HeadTurningTest() {
        GameObject::Create("Utility")->AddComponent<Utility>();
        Add<UI::Image>("Panel", canvasObject, {-390.0f, -810.0f}, {200.0f, 200.0f});  // around (150, 150)
        target = GameObject::Create("LookTarget");
        target->GetTransform()->SetPosition(kOrigin);
        anim = GameObject::Create("Doll")->AddComponent<Animator>(Testing::TriggerController({}));
        follower = GameObject::Create("HeadColliders")->AddComponent<FollowDollHead>();
        // Starts switched off, so that finding it enabled later proves the turner did it.
        follower->SetEnabled(false);
        GameObject* pivotObject = GameObject::Create("HeadPivot");
        // Kept inactive while the fields are filled in, so that the turner wakes with its target,
        // animator and follower in place. A turner that wakes without a target switches itself
        // off.
        pivotObject->SetActive(false);
        pivotObject->GetTransform()->SetPosition({0.0f, 1.5f, 0.0f});
        head = pivotObject->AddComponent<RotateHead>();
        head->headRotationRef = target;
        head->modelAnim = anim;
        head->followerScript = follower;
        follower->headToFollow = pivotObject->GetTransform();
        pivotObject->SetActive(true);
        Frames(1);
    }

    void Press(Vector2 at) {
        finger = at;
        Driver().Press(at);
        Frames(1);
    }
    // Takes an offset, not a position, and adds it to the remembered finger, so successive moves
    // build up and Lift releases where the last one ended.
    void MoveBy(Vector2 by) {
        finger += by;
        Driver().Move(finger);
        Frames(1);
    }
    void Lift() {
        Driver().Release(finger);
        Frames(1);
    }

    // One unit in front of the head pivot and 0.1 above it. Tests put the target back here before
    // a drag, because a drag moves the target from wherever it stands.
    static constexpr Vector3 kOrigin{0.0f, 1.6f, 1.0f};
    GameObject* target = nullptr;
    Animator* anim = nullptr;
    FollowDollHead* follower = nullptr;
    RotateHead* head = nullptr;
    Vector2 finger{0.0f};
};

TEST_F(HeadTurningTest, DraggingMovesTheTargetAgainstTheFingerInsideItsBoxAndTheHeadLooksAtIt) {
    EXPECT_TRUE(Faces(*head->GetTransform(), kOrigin)) << "looks at the target from the start";
    EXPECT_FALSE(anim->Enabled()) << "the doll's own animation is off while the head is turned by hand";
    EXPECT_TRUE(follower->Enabled());
    struct Case {
        const char* name;
        std::vector<Vector2> moves;  // pixels, one a frame: 6 pixels move the target 0.1
        Vector3 expected;
    };
    // The target moves one unit per 60 pixels, against the finger on both axes. Sixty pixels to
    // the right would take x to -1.0, but it stops at -0.5; sixty up would take y from 1.6 to 0.6,
    // but it stops at 1.2. The box therefore spans -0.5 to 0.5 in x and 1.2 to 2.0 in y, while z
    // stays at 1.
    const std::vector<Case> cases = {
        {"right moves it left", {{6.0f, 0.0f}}, {-0.1f, 1.6f, 1.0f}},
        {"down moves it up", {{0.0f, -6.0f}, {0.0f, -6.0f}}, {0.0f, 1.8f, 1.0f}},
        {"held at the left edge", {{60.0f, 0.0f}}, {-0.5f, 1.6f, 1.0f}},
        {"held at the lower edge", {{0.0f, 60.0f}}, {0.0f, 1.2f, 1.0f}},
        {"held at the upper right corner", {{-600.0f, -600.0f}}, {0.5f, 2.0f, 1.0f}},
        {"a press without a move leaves it", {{0.0f, 0.0f}}, kOrigin},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Without this a case would start from where the previous drag left the target, perhaps
        // already at an edge of the box.
        target->GetTransform()->SetPosition(kOrigin);
        Press(kCentre);
        for (const Vector2& move : c.moves) MoveBy(move);
        ExpectNear(target->GetTransform()->Position(), c.expected);
        if (c.expected != kOrigin) {
            EXPECT_TRUE(Faces(*head->GetTransform(), c.expected));
        }
        Lift();
        EXPECT_FALSE(head->isActivated);
    }
}

TEST_F(HeadTurningTest, APressOnTheInterfaceDoesNotTurnTheHead) {
    struct Case {
        const char* name;
        bool dragBefore;  // a drag on the scene first, released over the interface
    };
    for (const Case& c : {Case{"a first press", false}, Case{"after a drag released over the interface", true}}) {
        SCOPED_TRACE(c.name);
        if (c.dragBefore) {
            Press(kCentre);
            MoveBy({6.0f, 0.0f});
            // Set directly, so that the zero move below carries the pointer onto the panel in one
            // jump and the release happens there. The next press must not inherit anything from
            // that drag.
            finger = {150.0f, 150.0f};
            MoveBy({0.0f, 0.0f});
            Lift();
        }
        // The earlier drag moved the target, so it is put back before the press under test.
        target->GetTransform()->SetPosition(kOrigin);
        Press({150.0f, 150.0f});
        MoveBy({300.0f, 300.0f});  // off the panel now, still the same press
        // In a drag on the scene these 6 pixels would shift the target by 0.1, far above the
        // tolerance. Where the press began decides, not where the finger is now.
        MoveBy({6.0f, 0.0f});
        ExpectNear(target->GetTransform()->Position(), kOrigin);
        Lift();
    }
}

TEST_F(HeadTurningTest, TheReturnGlidesBackAtItsSpeedThenSwitchesTheTurnerOff) {
    // Half a unit away at one unit a second: 15 frames of 1/60 s cover 0.25 and 30 cover the whole
    // way. Equal halves in equal times also show that the glide is linear, not eased.
    target->GetTransform()->SetPosition(kOrigin + Vector3(0.5f, 0.0f, 0.0f));
    head->ReturnHeadToOrigin();
    Frames(15);
    ExpectNear(target->GetTransform()->Position(), kOrigin + Vector3(0.25f, 0.0f, 0.0f), 1e-3f);
    EXPECT_TRUE(head->Enabled());
    Frames(15);
    ExpectNear(target->GetTransform()->Position(), kOrigin, 1e-3f);
    // One more frame leaves the turner time to notice the arrival and hand the doll back to its
    // animator.
    Frames(1);
    EXPECT_FALSE(head->Enabled());
    EXPECT_FALSE(head->isReturn);
    EXPECT_TRUE(anim->Enabled()) << "the doll's own animation is back";

    // The timed return stops returning after its wait, wherever the target is.
    head->SetEnabled(true);
    target->GetTransform()->SetPosition(kOrigin + Vector3(0.5f, 0.0f, 0.0f));
    // A wait of 0.25 s is 15 frames, so the 20 frames below run past its end.
    head->StartCoroutine(head->CoroutineReturnHeadToOriginWaitTime(0.25f));
    Frames(20);
    EXPECT_FALSE(head->isReturn);
    EXPECT_TRUE(head->Enabled());
    // The wait leaves time for about 0.25 of the 0.5 units, so the target stops near x = 0.25. A
    // return that kept going for all 20 frames would be near 0.17 and fail.
    EXPECT_GT(target->GetTransform()->Position().x, 0.2f);
}

TEST_F(HeadTurningTest, ATurnerWithoutATargetSwitchesItselfOff) {
    GameObject* object = GameObject::Create("Lonely");
    object->SetActive(false);
    auto* lonely = object->AddComponent<RotateHead>();
    // headRotationRef stays null. One frame after waking has to be enough for the turner to
    // disable itself.
    lonely->modelAnim = anim;
    object->SetActive(true);
    Frames(1);
    EXPECT_FALSE(lonely->Enabled());
}

TEST_F(HeadTurningTest, AStepPicksItsTurnerByPositionAndAMissingOneReadsNull) {
    GameObject* rig = head->GetGameObject();
    // One object can carry several turners, told apart by the order in which they were added:
    // index 0 is the fixture's and index 1 this one. An index past the end or a null object gives
    // null, so a caller has to check the result.
    auto* second = rig->AddComponent<RotateHead>();
    EXPECT_EQ(RotateHead::Nth(rig, 0), head);
    EXPECT_EQ(RotateHead::Nth(rig, 1), second);
    EXPECT_EQ(RotateHead::Nth(rig, 2), nullptr);
    EXPECT_EQ(RotateHead::Nth(nullptr, 0), nullptr);
}

TEST_F(HeadTurningTest, TheCollidersFollowTheHeadTippedAndRestWhereItStopped) {
    Transform* pivot = head->GetTransform();
    pivot->SetRotation(Rotations::AngleAxis(20.0f, Vectors::Up));
    Frames(1);
    Quaternion expected = pivot->Rotation();
    // The tilt is added to the raw x component of the quaternion, not composed as a second
    // rotation. That disturbs the unit length, so the sum has to be normalised before it can serve
    // as a rotation; the length check below covers the same point.
    expected.x += FollowDollHead::kTilt;
    expected = glm::normalize(expected);
    EXPECT_LT(Rotations::Angle(follower->GetTransform()->Rotation(), expected), 1e-3f);
    EXPECT_NEAR(glm::length(follower->GetTransform()->LocalRotation()), 1.0f, 1e-5f);

    pivot->SetRotation(Rotations::AngleAxis(-10.0f, Vectors::Up));
    // The follower has to copy the -10 degree pose before it is switched off. Disabling it at once
    // would leave the colliders at the earlier 20 degrees.
    head->StartCoroutine(head->ResetColliderHeadRotation());
    EXPECT_TRUE(follower->Enabled()) << "switched off only at the end of the frame";
    Frames(1);
    EXPECT_FALSE(follower->Enabled());
    // Turns the head on after the follower is off: the colliders must stay at -10 degrees and
    // ignore the 40.
    pivot->SetRotation(Rotations::AngleAxis(40.0f, Vectors::Up));
    Frames(1);
    expected = Rotations::AngleAxis(-10.0f, Vectors::Up);
    expected.x += FollowDollHead::kTilt;
    EXPECT_LT(Rotations::Angle(follower->GetTransform()->Rotation(), glm::normalize(expected)), 1e-3f);
}

TEST_F(HeadTurningTest, EveryNextStepTurnsTheOriginObjectBack) {
    GameObject* managerObject = GameObject::Create("StepsManager");
    managerObject->SetActive(false);
    auto* manager = managerObject->AddComponent<StepsManager>();
    // The manager's object is never activated, so the test sets the shared instance itself, and
    // does so before the frame in which the stand starts up.
    StepsManager::instance = manager;
    GameObject* object = GameObject::Create("Stand");
    object->GetTransform()->SetRotation(Rotations::AngleAxis(30.0f, Vectors::Up));
    object->AddComponent<RotateOrigin>();
    Frames(1);
    manager->onNextStep();
    // Compared exactly, with no frame in between: the rotation has to be set at once during the
    // call, not eased back.
    EXPECT_EQ(object->GetTransform()->Rotation(), Rotations::Identity());
}

TEST_F(HeadTurningTest, TheTurnAndPreviewStepsShowTheirButtonsAfterTheirWaits) {
    auto* playerAnim = GameObject::Create("Player")->AddComponent<Animator>(Testing::TriggerController({"turnHead"}));
    auto* light = GameObject::Create("Light")->AddComponent<Animator>(Testing::TriggerController({}));
    // The light and the orientation script start disabled and the button hidden, so that each
    // later check proves the step switched them on.
    light->SetEnabled(false);
    auto* recap = GameObject::Create("Recap")->AddComponent<Animator>(Testing::TriggerController({"Horror"}));
    AnimatorParameter horror;
    horror.name = "isHorror";
    horror.hash = Animator::StringToHash("isHorror");
    horror.type = AnimatorParameterType::Bool;
    recap->Controller()->parameters.push_back(horror);
    // The parameter was added after the animator received its controller, so the controller is
    // handed over again to make the animator take in the longer list.
    recap->SetController(recap->Controller());
    auto* orientation = GameObject::Create("Glide")->AddComponent<SetOrientation>();
    orientation->SetEnabled(false);
    GameObject* button = GameObject::Create("Next");
    button->SetActive(false);
    auto* turn = GameObject::Create("HeadTurn")->AddComponent<HeadTurn>();
    turn->setOrientationScript = orientation;
    turn->playerAnim = playerAnim;
    turn->lightAnim = light;
    turn->recapAnim = recap;
    turn->nextButton = button;
    Frames(1);
    turn->OnStepStart();
    EXPECT_TRUE(orientation->Enabled());
    Frames(88);  // just short of 1.5 s
    EXPECT_FALSE(playerAnim->GetBool("turnHead"));
    // Frame 88 is at 1.47 s and frame 91 at 1.52 s, so the turn has to begin between them. The
    // small margins on both sides absorb rounding in the summed frame times.
    Frames(3);
    EXPECT_TRUE(playerAnim->GetBool("turnHead"));
    EXPECT_TRUE(light->Enabled());
    // Brings the count to 207 frames, or 3.45 s from the start of the step; four more reach 3.52
    // s. The button is thus due at about 3.5 s, two seconds after the turn began.
    Frames(116);
    EXPECT_FALSE(button->ActiveSelf());
    Frames(4);
    EXPECT_TRUE(button->ActiveSelf());
    turn->OnStepEnd();
    EXPECT_TRUE(recap->GetBool("Horror"));
    EXPECT_TRUE(recap->GetBool("isHorror"));

    // The preview step shares the button and the orientation script, so both go back to off before
    // it starts.
    button->SetActive(false);
    orientation->SetEnabled(false);
    auto* preview = GameObject::Create("RotatePreview")->AddComponent<RotatePreview>();
    preview->setorient = orientation;
    preview->nextButton = button;
    Frames(1);
    preview->OnStepStart();
    EXPECT_TRUE(orientation->Enabled());
    // 177 frames are 2.95 s and 181 are 3.02 s, which places the button at about three seconds.
    Frames(177);
    EXPECT_FALSE(button->ActiveSelf());
    Frames(4);
    EXPECT_TRUE(button->ActiveSelf());
}

// The eyeball step as the tool sees it.
class TestEyeballStep : public Component, public EyeballReceiver {
public:
    // One entry per fill, in order: true for the right eye, false for the left.
    std::vector<bool> registered;
    void RegisterIndexForEyeBall(bool right) override { registered.push_back(right); }
};

class EyeballTest : public UITest {
protected:
    EyeballTest() {
        GameObject::Create("Utility")->AddComponent<Utility>();
        Testing::MainCameraAt({0.0f, 1.0f, -5.0f});
        dollAnim = GameObject::Create("DollAnim")->AddComponent<DollAnim>();
        // Each box reaches 0.1 from its centre. The right one ends at x = -0.2, the left begins at
        // 0.2, the cheek's top is at y = 0.9 and the stray's bottom at 1.3, so the tool's origin
        // at (0, 1) aims between them all. The last test depends on that gap.
        right = MakeSocket(Eyeball::kRightSocket, {-0.3f, 1.0f, 2.0f});
        left = MakeSocket(Eyeball::kLeftSocket, {0.3f, 1.0f, 2.0f});
        // Carries the socket tag but neither eye's name, so it separates the check of the tag from
        // the choice of the eye.
        stray = MakeSocket("EyeSocketHitBox (Middle)", {0.0f, 1.4f, 2.0f});
        cheek = MakeSocket("Cheek", {0.0f, 0.8f, 2.0f});
        // MakeSocket tags whatever it makes; taking the tag away leaves a collider that the tool
        // can hit but that is no socket.
        cheek->SetTag("Untagged");

        GameObject* toolObject = GameObject::Create("EyeballTool");
        toolObject->GetTransform()->SetPosition({0.0f, 1.0f, 0.0f});
        tool = toolObject->AddComponent<MoveRaycaster>();
        GameObject* eyeballObject = GameObject::Create("Eyeball", toolObject);
        dragged = eyeballObject->AddComponent<MeshRenderer>();
        blue = runtime->CreateOwned<Material>("Unlit");
        // Given a colour of its own, so that the colour found later on the doll's eye can be
        // traced to the dragged eyeball.
        blue->SetMainColor(Color(0.1f, 0.2f, 0.9f, 1.0f));
        dragged->SetSharedMaterial(blue);

        dollRight = MakeDollEye("RightEye");
        dollLeft = MakeDollEye("LeftEye");
        rightBurst = GameObject::Create("RightEmojis")->AddComponent<ParticleSystem>();
        leftBurst = GameObject::Create("LeftEmojis")->AddComponent<ParticleSystem>();
        // Stopped from the outset, so that a system found emitting was started by a drop.
        rightBurst->Stop();
        leftBurst->Stop();
        stepComponent = GameObject::Create("EyeBallOnly")->AddComponent<TestEyeballStep>();

        eyeball = GameObject::Create("EyeballScript")->AddComponent<Eyeball>();
        eyeball->eyeballObj = toolObject;
        eyeball->raycasterScript = tool;
        eyeball->dollRightEyeball = dollRight;
        eyeball->dollLeftEyeball = dollLeft;
        eyeball->RightEyeEmojis = rightBurst;
        eyeball->LeftEyeEmojis = leftBurst;
        eyeball->eyeBallOnlyScript = stepComponent;
        Frames(1);
    }

    GameObject* MakeSocket(const char* name, const Vector3& at) {
        GameObject* object = GameObject::Create(name);
        object->SetTag(Eyeball::kSocketTag);
        object->GetTransform()->SetPosition(at);
        object->AddComponent<BoxCollider>()->size = {0.2f, 0.2f, 0.2f};
        return object;
    }
    GameObject* MakeDollEye(const char* name) {
        GameObject* object = GameObject::Create(name);
        object->AddComponent<MeshRenderer>()->SetSharedMaterial(runtime->CreateOwned<Material>("Unlit"));
        // Hidden until an eyeball goes in; being active is how the tests see that an eye is
        // filled.
        object->SetActive(false);
        return object;
    }
    /// Presses, moves the tool (plain mode: 60 pixels are 0.1) to aim at `at`'s x and y, and holds two frames.
    void DropAt(const Vector3& at) {
        tool->GetTransform()->SetPosition({at.x, at.y, 0.0f});
        finger = kCentre;
        Driver().Press(finger);
        Frames(1);
        // Six pixels shift the tool by 0.01, well inside the 0.1 between a socket's centre and its
        // side, so the aim still holds.
        finger += Vector2(6.0f, 0.0f);  // a small move: the tool is held and casts
        Driver().Move(finger);
        // The second held frame would record another fill if the first did not end the drop.
        Frames(2);
    }
    void Lift() {
        Driver().Release(finger);
        Frames(1);
    }

    DollAnim* dollAnim = nullptr;
    GameObject* right = nullptr;
    GameObject* left = nullptr;
    GameObject* stray = nullptr;
    GameObject* cheek = nullptr;
    MoveRaycaster* tool = nullptr;
    MeshRenderer* dragged = nullptr;
    Material* blue = nullptr;
    GameObject* dollRight = nullptr;
    GameObject* dollLeft = nullptr;
    ParticleSystem* rightBurst = nullptr;
    ParticleSystem* leftBurst = nullptr;
    TestEyeballStep* stepComponent = nullptr;
    Eyeball* eyeball = nullptr;
    Vector2 finger{0.0f};
};

TEST_F(EyeballTest, AnEyeballDroppedOnASocketFillsThatEyeOnceAndTheBurstPlaysOncePerEye) {
    // ToolOnly switches the tool and the dragged eyeball back on without telling the eyeball
    // script, so whatever it remembers about earlier bursts stays. ResetEye goes through the
    // script, after which the burst may play again.
    enum class Rearm { None, ToolOnly, ResetEye };
    struct Case {
        const char* name;
        const GameObject* socket;
        Rearm rearm;                   // how the next eyeball is taken up
        std::vector<bool> registered;  // so far
        bool rightBursts, leftBursts;  // a burst began in this drop
    };
    // The recorded list keeps growing from case to case, so the order of the rows matters and none
    // of them can run alone. The second row shows that a repeated fill is still recorded although
    // its burst is not repeated.
    const std::vector<Case> cases = {
        {"right", right, Rearm::None, {true}, true, false},
        {"right again", right, Rearm::ToolOnly, {true, true}, false, false},
        {"left", left, Rearm::ToolOnly, {true, true, false}, false, true},
        {"after a reset the right bursts again", right, Rearm::ResetEye, {true, true, false, true}, true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A drop leaves both switched off, and without them the next drop could not cast or show
        // an eyeball.
        if (c.rearm == Rearm::ToolOnly) {
            tool->SetEnabled(true);
            dragged->SetEnabled(true);
        } else if (c.rearm == Rearm::ResetEye) {
            eyeball->ResetEye();
        }
        // A burst from an earlier drop may still be emitting, so both are stopped to make
        // IsEmitting speak for this drop alone.
        rightBurst->Stop();
        leftBurst->Stop();
        DropAt(c.socket->GetTransform()->Position());
        EXPECT_EQ(stepComponent->registered, c.registered) << "one fill per drop, not one per held frame";
        EXPECT_FALSE(dragged->Enabled()) << "the dragged eyeball went in";
        EXPECT_FALSE(tool->Enabled());
        EXPECT_EQ(rightBurst->IsEmitting(), c.rightBursts);
        EXPECT_EQ(leftBurst->IsEmitting(), c.leftBursts);
        Lift();
    }
    EXPECT_TRUE(dollRight->ActiveSelf());
    EXPECT_TRUE(dollLeft->ActiveSelf());
    EXPECT_TRUE(eyeball->rightEyeIn);
    // The left eye was filled before the last case's reset and not since, so this also requires
    // ResetEye to leave the flag set.
    EXPECT_TRUE(eyeball->leftEyeIn);
    // The doll's eye gets a separate material of the same colour, so the pointers differ while the
    // colours match.
    const Material* copy = dollRight->GetComponent<MeshRenderer>()->SharedMaterial();
    EXPECT_NE(copy, blue) << "a copy of its own";
    EXPECT_EQ(copy->GetMainColor(), blue->GetMainColor());
}

TEST_F(EyeballTest, OffASocketTheEyeballShowsAndAStraySocketFillsNothing) {
    DropAt({1.4f, 1.8f, 0.0f});  // aiming at nothing: the tool has no hit to go by
    EXPECT_TRUE(dragged->Enabled());
    EXPECT_TRUE(tool->Enabled());
    Lift();
    // The tool has a hit this time, but without the socket tag it counts for nothing, and the
    // eyeball stays in hand.
    DropAt(cheek->GetTransform()->Position());
    EXPECT_TRUE(dragged->Enabled());
    EXPECT_TRUE(tool->Enabled());
    Lift();
    // The tag alone takes the eyeball away and stops the tool. The name then picks the eye, and
    // since it matches neither, no fill is recorded.
    DropAt(stray->GetTransform()->Position());
    EXPECT_FALSE(dragged->Enabled());
    EXPECT_FALSE(tool->Enabled());
    EXPECT_TRUE(stepComponent->registered.empty());
    EXPECT_FALSE(dollRight->ActiveSelf());
    EXPECT_FALSE(dollLeft->ActiveSelf());
    Lift();
}

TEST_F(EyeballTest, ANewEyeballStartsFromTheToolsOriginWithoutTheLastDropsHit) {
    DropAt(right->GetTransform()->Position());
    // Asserted rather than expected: without a first fill there would be no old hit for the rest
    // of the test to guard against.
    ASSERT_EQ(stepComponent->registered.size(), 1u);
    Lift();
    eyeball->ResetEye();
    EXPECT_TRUE(tool->Enabled());
    EXPECT_TRUE(dragged->Enabled());
    // DropAt had moved the tool over the right socket, so this shows that ResetEye brings it back
    // to where the fixture placed it.
    ExpectNear(tool->GetTransform()->Position(), {0.0f, 1.0f, 0.0f});
    // The tool's origin aims at nothing: holding it there must not drop the new eyeball into the last socket.
    finger = kCentre;
    Driver().Press(finger);
    Frames(3);
    EXPECT_EQ(stepComponent->registered.size(), 1u);
    EXPECT_TRUE(dragged->Enabled());
    Lift();
}

}  // namespace
