/*
 * Checks how doll parts behave as things in the scene: which colliders a part counts as its own,
 * how it eases back to rest once released, when a cut strand disappears and how accessories follow
 * their component's enabled state. The part tests load a small scene and run one frame, so the
 * part has started before anything moves it. They then place it by hand, release it, step frames
 * and measure the distance or angle left to the rest pose.
 */
#include "doll/DollAccessories.h"
#include "doll/DollPart.h"
#include "doll/Hair.h"
#include "engine/BoxCollider.h"
#include "engine/GameObject.h"
#include "engine/Rigidbody.h"
#include "engine/SphereCollider.h"
#include "engine/Transform.h"
#include "tests/support/EngineFixture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

using namespace Engine;
using Glimmora::DollAccessories;
using Glimmora::DollPart;
using Glimmora::Hair;
using Glimmora::Testing::EngineTest;

namespace {

class DollPartTest : public EngineTest {
protected:
    Ref<DollPart> part;

    // A part resting at (1, 2, 3) with no turn; its start has run.
    void BuildPart() {
        LoadScene("Main", [&] {
            GameObject* arm = GameObject::Create("Arm");
            arm->GetTransform()->SetPosition({1.0f, 2.0f, 3.0f});
            arm->AddComponent<BoxCollider>();
            GameObject* hand = GameObject::Create("Hand", arm);
            hand->AddComponent<SphereCollider>();
            // Hidden on purpose: a collider search that skipped inactive children would miss the
            // hand's sphere.
            hand->SetActive(false);
            part = arm->AddComponent<DollPart>();
        });
        Frames(1);
    }
    static float AngleBetween(const Quaternion& from, const Quaternion& to) {
        // A quaternion and its negative are the same turn, so the sign of the dot product is
        // dropped. The dot is the cosine of half the angle: 40 degrees gives cos 20, about 0.94,
        // and the doubling below restores 40. Rounding can lift the cosine just over 1, where acos
        // would return NaN, hence the clamp.
        const float cosine = std::abs(glm::dot(glm::normalize(from), glm::normalize(to)));
        return glm::degrees(2.0f * std::acos(std::min(1.0f, cosine)));
    }
};

TEST_F(DollPartTest, ItKnowsItsOwnCollidersInactiveOnesIncluded) {
    BuildPart();
    GameObject* arm = part->GetGameObject();
    EXPECT_TRUE(part->Compare(arm->GetComponent<BoxCollider>()));
    EXPECT_TRUE(part->Compare(arm->GetTransform()->GetChild(0)->GetGameObject()->GetComponent<SphereCollider>()));
    GameObject* other = GameObject::Create("Other");
    EXPECT_FALSE(part->Compare(other->AddComponent<BoxCollider>()));
    EXPECT_FALSE(part->Compare(nullptr));
}

TEST_F(DollPartTest, ReleasedItEasesBackFromWhereTheToolLetGo) {
    BuildPart();
    // Holding the part comes first. Without it the part would ease home during the five frames
    // below.
    part->Select();
    const Vector3 dropped{1.0f, 3.0f, 3.0f};
    part->SetPosition(dropped);
    Frames(5);
    EXPECT_EQ(part->position(), dropped);  // held: it stays where the tool put it

    part->Deselect();
    Frames(1);
    // The drop point lies 1 unit from rest. Easing that began at the rest position would make this
    // first step about 1, while easing from the drop point moves only a fraction of it.
    const float firstStep = glm::length(part->position() - dropped);
    EXPECT_GT(firstStep, 0.0f);
    EXPECT_LT(firstStep, 0.5f);  // no jump back to rest
    Frames(120);
    EXPECT_NEAR(glm::length(part->position() - Vector3(1.0f, 2.0f, 3.0f)), 0.0f, 1e-3f);
}

TEST_F(DollPartTest, DeselectingAPartThatIsNotHeldKeepsTheEasing) {
    BuildPart();
    part->SetPosition({4.0f, 2.0f, 3.0f});
    // The smoothed value (x = 2) is made to differ from the part's position (x = 4), so a release
    // that wrongly restarted the easing from the position would show up as 4.
    part->positionSmooth.SetCurrent({2.0f, 2.0f, 3.0f});
    part->Deselect();
    EXPECT_EQ(part->positionSmooth.current(), Vector3(2.0f, 2.0f, 3.0f));
    part->Unattach();
    EXPECT_EQ(part->positionSmooth.current(), Vector3(2.0f, 2.0f, 3.0f));
}

TEST_F(DollPartTest, ItTurnsBackToRestTheShortWay) {
    // The same small turn written with either sign of the quaternion: both must come straight back.
    for (float sign : {1.0f, -1.0f}) {
        SCOPED_TRACE(sign);
        BuildPart();
        part->Attach();
        // Negating all four components keeps the orientation but moves it to the far side of the
        // quaternion sphere. Blending plainly from there to rest would take the 320 degree way
        // round instead of the 40 degree one.
        const Quaternion turned = Rotations::Euler({0.0f, 40.0f, 0.0f}) * sign;
        part->SetRotation(turned);
        part->Unattach();
        part->rotationSmooth.SetCurrent(turned);  // as left by the tool, sign included
        float previous = AngleBetween(part->rotation(), part->defaultRotation);
        EXPECT_NEAR(previous, 40.0f, 0.1f);
        for (int i = 0; i < 90; ++i) {
            Frames(1);
            const float angle = AngleBetween(part->rotation(), part->defaultRotation);
            // Going the long way would first widen the angle from 40 towards 180, so each frame
            // may not exceed the last. The small allowance covers rounding.
            ASSERT_LE(angle, previous + 1e-3f) << "frame " << i;
            previous = angle;
        }
        EXPECT_LT(previous, 0.5f);
    }
}

TEST_F(DollPartTest, ACutStrandHidesAfterItsDespawnTimeWithOrWithoutABody) {
    for (bool withBody : {true, false}) {
        SCOPED_TRACE(withBody);
        Ref<Hair> strand;
        Ref<Rigidbody> body;
        LoadScene("Main", [&] {
            GameObject* object = GameObject::Create("Strand");
            if (withBody) {
                body = object->AddComponent<Rigidbody>();
                // Starts kinematic, so that Fall has something to switch off and the strand can
                // drop under physics.
                body->isKinematic = true;
            }
            strand = object->AddComponent<Hair>();
        });
        Frames(1);
        strand->Fall();
        EXPECT_TRUE(strand->cut);
        if (withBody) {
            EXPECT_FALSE(body->isKinematic);
        }
        Frames(50);  // 0.83 s
        EXPECT_TRUE(strand->GetGameObject()->ActiveSelf());
        // 62 frames in all, about 1.03 s, so the strand has to hide between 0.83 s and 1.03 s
        // after the cut.
        Frames(12);
        EXPECT_FALSE(strand->GetGameObject()->ActiveSelf());
    }
}

TEST_F(DollPartTest, AccessoriesAreShownExactlyWhileEnabled) {
    GameObject* holder = GameObject::Create("Holder");
    GameObject* bow = GameObject::Create("Bow");
    bow->SetActive(false);
    auto* accessories = holder->AddComponent<DollAccessories>();
    // The null entry stands for an empty slot in an editor list and has to be skipped both when
    // showing and when hiding.
    accessories->accessories = {bow, nullptr};
    // Switched off first so that the next line is a real change of state. The list was filled only
    // after the component was added.
    accessories->SetEnabled(false);
    accessories->SetEnabled(true);
    EXPECT_TRUE(bow->ActiveSelf());
    // Bow is not a child of the holder, so only the component's own disabling can clear its flag.
    holder->SetActive(false);
    EXPECT_FALSE(bow->ActiveSelf());
    GameObject* empty = GameObject::Create("Empty");
    empty->AddComponent<DollAccessories>();
    empty->SetActive(false);  // nothing to show or hide
}

}  // namespace
