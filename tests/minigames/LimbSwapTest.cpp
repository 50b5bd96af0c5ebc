// The limb swap: holding on the old limb fills the ring and hangs a loose copy on the finger, which is thrown out of
// view on release; then a new limb is chosen, meets the socket's sensor and is attached at once, and the level
// moves on a second later. The sensor answers only its own swap class and tag.
#include "engine/BoxCollider.h"
#include "engine/Camera.h"
#include "engine/GameObject.h"
#include "engine/InputDriver.h"
#include "engine/Log.h"
#include "engine/RectTransform.h"
#include "engine/UIImage.h"
#include "minigames/LimbSwap.h"
#include "minigames/LimbsDetection.h"
#include "shop/ShopManager.h"
#include "tests/core/LevelFixture.h"

#include <gtest/gtest.h>

#include <string>

namespace Glimmora {
namespace {

using Engine::GameObject;
using Engine::Ref;
using Engine::Vector2;
using Engine::Vector3;

constexpr int kVariants = 3;

/// An object with `kVariants` children, the one at `shown` active.
GameObject* WithVariants(GameObject* object, int shown) {
    // A `shown` of -1 matches no index and leaves all the children off. The child order is the
    // variant number that the tests read back with GetChild.
    for (int i = 0; i < kVariants; ++i) GameObject::Create("Variant " + std::to_string(i), object)->SetActive(i == shown);
    return object;
}

class LimbSwapTest : public Testing::LevelTest {
protected:
    // Builds the scene and leaves the swap step running. `swap` and `socket` are empty until this
    // has run, so each test calls it first.
    void BuildLevel() {
        BuildMain(3, [&] {
            GameObject* cameraObject = GameObject::Create("Main Camera");
            // OnSocket and the tests look the camera up through Camera::Main, so it carries the
            // main camera's tag.
            cameraObject->SetTag("MainCamera");
            cameraObject->AddComponent<Engine::Camera>();
            cameraObject->GetTransform()->SetPosition({0.0f, 1.0f, -3.0f});
            AddStep("Before");
            swap = AddStep<RightArmRemoveAdd>("RightArmRemoveAdd");
            AddStep("After");

            GameObject* body = GameObject::Create("Body");
            body->GetTransform()->SetPosition({0.0f, 1.0f, 0.0f});
            // The body starts out wearing variant 0, which is the one the loose copy must show
            // later.
            socket = WithVariants(GameObject::Create("RightArm Socket", body), 0);
            socket->AddComponent<Engine::BoxCollider>()->size = {0.6f, 0.6f, 0.6f};
            swap->rightArmParent = socket;
            swap->characterParent = body->GetTransform();
            swap->arm = socket;
            // The frame counts in the tests depend on this rate: 10 frames leave the ring partly
            // full, and 25 more complete it.
            swap->progress = 2.0f;
            // The right-arm step takes its templates from the fields named for the left arm. The
            // loose arm has no variant switched on, so the step itself must switch on the worn
            // one.
            swap->templates.leftArm = WithVariants(GameObject::CreatePrefab("Loose Arm"), -1);
            for (int i = 0; i < kVariants; ++i) {
                // Limb `i` shows variant `i` and sits at index `i` of the list, so the number
                // passed to addLimbsRightArm is also the variant the socket wears afterwards. The
                // tag is what the sensor checks.
                GameObject* limb = WithVariants(GameObject::CreatePrefab("New Arm " + std::to_string(i)), i);
                limb->SetTag("RightArm");
                limb->AddComponent<Engine::BoxCollider>()->size = {0.2f, 0.2f, 0.2f};
                swap->templates.leftArmAdd.push_back(limb);
            }
            GameObject* ui = GameObject::CreateWithTransform<Engine::RectTransform>("Ring");
            swap->fillParent = ui;
            swap->fill = GameObject::CreateWithTransform<Engine::RectTransform>("Fill", ui)->AddComponent<Engine::UI::Image>();
            swap->fill->SetFillAmount(0.0f);
            swap->removeTutorial = GameObject::Create("Hint");
            swap->UISelection = GameObject::Create("Selection");
            swap->UISelection->SetActive(false);
            GameObject* hold = GameObject::Create("TempHold");
            // Far enough aside that a newly chosen limb does not touch the sensor: the two boxes
            // reach 0.2 and 0.1 from their centres, while the hold is 1.5 away from the body.
            hold->GetTransform()->SetPosition({1.5f, 1.0f, 0.0f});
            swap->tempHold = hold->GetTransform();
            GameObject* sensor = GameObject::Create("Sensor", body);
            auto* trigger = sensor->AddComponent<Engine::BoxCollider>();
            trigger->isTrigger = true;
            trigger->size = {0.4f, 0.4f, 0.4f};
            sensor->AddComponent<LimbsDetection>()->limbs = LimbsDetection::Limbs::rightArm;
            // Off at first, so the test can see that the step switches it on once the old limb is
            // gone.
            sensor->SetActive(false);
            swap->rightCollider = sensor;
        });
        StartLevel();
        Manager()->NextStep();
        Frames(40);
    }
    /// The socket's centre on screen.
    Vector2 OnSocket() const {
        const Vector3 p = Engine::Camera::Main()->WorldToScreenPoint(socket->GetTransform()->Position());
        return {p.x, p.y};
    }
    Engine::InputDriver& Driver() { return runtime->Service<Engine::InputDriver>(); }

    Ref<RightArmRemoveAdd> swap;
    Ref<GameObject> socket;
};

TEST_F(LimbSwapTest, HoldingFillsTheRingAcrossPressesAndOnlyAFullRingThrowsTheLimbAway) {
    BuildLevel();
    ASSERT_EQ(CurrentName(), "RightArmRemoveAdd");
    // The set-up gives the socket no tag, so this one comes from the step when it starts.
    EXPECT_TRUE(socket->CompareTag("Hold"));
    Driver().Press(OnSocket());
    Frames(10);
    Driver().Release(OnSocket());
    Frames(2);
    const float kept = swap->fill->FillAmount();
    EXPECT_GT(kept, 0.2f);
    EXPECT_FALSE(swap->limbsControl) << "no loose copy before the ring is full";
    EXPECT_FALSE(swap->firstStage);

    Driver().Press(OnSocket());
    Frames(25);
    ASSERT_TRUE(swap->limbsControl) << "the next press continues the ring";
    // A raw pointer to the copy. It is used again after the release, which is valid only because
    // the limb is moved and not destroyed; the ASSERT on limbsControl below guards that.
    GameObject* loose = swap->limbsControl.Get();
    EXPECT_EQ(swap->selectedObject.Get(), loose);
    EXPECT_TRUE(loose->GetTransform()->GetChild(0)->GetGameObject()->ActiveSelf()) << "the worn variant";
    // The worn variant leaves the socket as the copy appears, otherwise the arm would be seen
    // twice.
    EXPECT_FALSE(socket->GetTransform()->GetChild(0)->GetGameObject()->ActiveSelf());
    const Vector2 away = OnSocket() + Vector2(200.0f, 0.0f);
    Driver().Move(away);
    Frames(2);
    const Vector3 onScreen = Engine::Camera::Main()->WorldToScreenPoint(loose->GetTransform()->Position());
    EXPECT_NEAR(onScreen.x, away.x, 1.0f) << "the loose limb hangs on the finger";
    Driver().Release(away);
    Frames(2);
    EXPECT_TRUE(swap->firstStage);
    ASSERT_TRUE(swap->limbsControl) << "moved out of view, not destroyed";
    // An exact comparison works because the limb is put at a fixed position and does not fly
    // there.
    EXPECT_EQ(loose->GetTransform()->Position(), LimbSwap::kThrownAway);
}

TEST_F(LimbSwapTest, AChosenLimbAttachesOnContactWhileHeldAndTheLevelMovesOnOnce) {
    BuildLevel();
    Driver().Press(OnSocket());
    // One unbroken press that fills the ring. The 40 frames after the release wait out the delay
    // before the list of new limbs shows.
    Frames(40);
    Driver().Release(OnSocket());
    Frames(40);
    ASSERT_TRUE(swap->UISelection->ActiveSelf()) << "the list shows after the class's delay";
    EXPECT_TRUE(swap->rightCollider->ActiveSelf());

    Engine::LogCapture log;
    // Limb 2 is chosen and then limb 1, without attaching the first. The hold must end up with one
    // child, and the socket must later wear variant 1.
    swap->addLimbsRightArm(2);
    EXPECT_TRUE(log.Contains("Instantiated"));
    EXPECT_FALSE(socket->ActiveSelf()) << "the socket hides while a new limb is chosen";
    swap->addLimbsRightArm(1);
    // Gives the replaced limb a frame to go before the children are counted.
    Frames(1);
    ASSERT_TRUE(swap->addedLimbs);
    EXPECT_EQ(swap->tempHold->ChildCount(), 1) << "choosing again replaces the limb in the hold";

    Driver().Press({100.0f, 100.0f});  // the finger holds the limb (moved here as the finger-following tool would)
    Frames(2);
    EXPECT_FALSE(swap->endStep);
    // Puts the limb's box inside the sensor's trigger. Contact is found as frames run, so the wait
    // below allows up to 20 of them.
    swap->addedLimbs->GetTransform()->SetPosition(swap->rightCollider->GetTransform()->Position());
    runtime->StepUntil([this] { return swap->endStep; }, 20);
    ASSERT_TRUE(swap->endStep) << "attached while held, no lift needed";
    EXPECT_TRUE(socket->ActiveSelf());
    EXPECT_TRUE(socket->GetTransform()->GetChild(1)->GetGameObject()->ActiveSelf()) << "the chosen variant is worn";
    EXPECT_FALSE(socket->GetTransform()->GetChild(0)->GetGameObject()->ActiveSelf());
    EXPECT_FALSE(swap->addedLimbs->ActiveSelf());
    EXPECT_FALSE(swap->UISelection->ActiveSelf());
    Driver().Release({100.0f, 100.0f});
    // Brackets the delay before the level moves on: still in the step after 30 frames, in the next
    // one after 70.
    Frames(30);
    EXPECT_EQ(CurrentName(), "RightArmRemoveAdd");
    Frames(40);
    EXPECT_EQ(CurrentName(), "After");
    EXPECT_FALSE(socket->CompareTag("Hold"));
}

TEST_F(LimbSwapTest, ALimbIsChosenWithNoMoneyForTheEconomyHasNoLockOnLimbs) {
    BuildLevel();
    auto* shop = GameObject::Create("ShopManager")->AddComponent<ShopManager>();
    // The manager gets a frame to start before the balance is overwritten, so its own start cannot
    // change the 0 set here.
    Frames(1);
    shop->balance = 0;
    Engine::LogCapture log;
    swap->addLimbsRightArm(2);
    EXPECT_FALSE(log.Contains("Not Enough Money"));
    EXPECT_TRUE(log.Contains("Instantiated"));
    EXPECT_TRUE(swap->addedLimbs);
    // The limb is neither refused nor charged for, so the balance does not go below zero.
    EXPECT_EQ(shop->balance, 0);
}

TEST_F(LimbSwapTest, TheSensorAnswersOnlyItsTagAndItsSwapClass) {
    BuildLevel();
    struct Case {
        LimbsDetection::Limbs limbs;
        const char* tag;
        bool heard;
    };
    // The first row is the one match. The second has the right sensor with a wrong tag, the third
    // a matching pair that belongs to another arm, and the fourth a leg sensor with the other
    // leg's tag.
    const Case cases[] = {
        {LimbsDetection::Limbs::rightArm, "RightArm", true},
        {LimbsDetection::Limbs::rightArm, "LeftArm", false},
        {LimbsDetection::Limbs::leftArm, "LeftArm", false},   // a left-arm sensor reports to another class
        {LimbsDetection::Limbs::rightLeg, "LeftLeg", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.tag);
        // Clears the flag from the row before; without this the contact heard in the first row
        // would make the later ones fail.
        swap->turnOfFromCollision();
        GameObject* sensor = GameObject::Create("Probe Sensor");
        auto* detection = sensor->AddComponent<LimbsDetection>();
        detection->limbs = c.limbs;
        GameObject* limb = GameObject::Create("Probe Limb");
        limb->SetTag(c.tag);
        // Calls the handler directly, so neither positions nor physics frames play a part and just
        // the filtering is tested.
        detection->OnTriggerEnter(limb->AddComponent<Engine::BoxCollider>());
        EXPECT_EQ(swap->isCollision, c.heard);
    }
}

}  // namespace
}  // namespace Glimmora
