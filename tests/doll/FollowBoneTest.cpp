// A piece kept at a bone's world pose stays there whatever moved since the last frame, and only then.
#include "doll/FollowBone.h"

#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "tests/support/EngineFixture.h"

#include <gtest/gtest.h>

#include <functional>

using namespace Engine;
using Glimmora::FollowBone;
using Glimmora::Testing::EngineTest;

namespace {

class FollowBoneTest : public EngineTest {};

// Compares world poses, not local ones. A quaternion and its negation describe the same rotation,
// so the sign of the dot product is dropped.
void ExpectAt(const Transform& piece, const Transform& bone) {
    EXPECT_NEAR(glm::distance(piece.Position(), bone.Position()), 0.0f, 1e-4f);
    EXPECT_NEAR(std::abs(glm::dot(piece.Rotation(), bone.Rotation())), 1.0f, 1e-4f);
}

TEST_F(FollowBoneTest, ThePieceIsAtTheBoneAfterAnyOfThemOrTheirParentsMoved) {
    struct Scene {
        Ref<Transform> rig, bone, otherBone, holder, piece;
        Ref<FollowBone> follow;
    };
    struct Case {
        const char* what;
        std::function<void(Scene&)> change;
    };
    // Each case changes one thing after the piece has settled. The last one points the follower at
    // a bone that has not moved since the scene was built, which a check for movement of the bone
    // alone would miss.
    const Case cases[] = {
        {"nothing moves", [](Scene&) {}},
        {"the bone moves", [](Scene& s) { s.bone->SetLocalPosition({0.3f, 1.5f, -0.2f}); }},
        {"the bone's parent turns", [](Scene& s) { s.rig->SetLocalEulerAngles({0.0f, 35.0f, 5.0f}); }},
        {"the piece's parent moves", [](Scene& s) { s.holder->SetPosition({-2.0f, 0.5f, 1.0f}); }},
        {"the piece is moved away", [](Scene& s) { s.piece->SetLocalPosition({9.0f, 9.0f, 9.0f}); }},
        {"another bone standing still is followed", [](Scene& s) { s.follow->bone = s.otherBone.Get(); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Scene s;
        LoadScene("Main", [&] {
            GameObject* rig = GameObject::Create("Rig");
            // With the rig scaled by 2, the foot's local (0.2, 0.1, 0) is (0.4, 0.2, 0) in the
            // world, so copying local values would misplace the piece.
            rig->GetTransform()->SetLocalScale({2.0f, 2.0f, 2.0f});
            s.rig = rig->GetTransform();
            s.bone = GameObject::Create("Foot", rig)->GetTransform();
            s.bone->SetLocalPosition({0.2f, 0.1f, 0.0f});
            s.bone->SetLocalEulerAngles({0.0f, 10.0f, 20.0f});
            s.otherBone = GameObject::Create("Other Foot", rig)->GetTransform();
            s.otherBone->SetLocalPosition({-0.2f, 0.1f, 0.3f});
            s.otherBone->SetLocalEulerAngles({5.0f, -15.0f, 0.0f});
            s.holder = GameObject::Create("Shoes")->GetTransform();
            // The piece's parent is shifted and turned, so the piece's local pose has to differ
            // from the world pose it keeps.
            s.holder->SetPosition({1.0f, 0.0f, 0.0f});
            s.holder->SetEulerAngles({0.0f, 90.0f, 0.0f});
            GameObject* piece = GameObject::Create("Shoe", s.holder->GetGameObject());
            s.piece = piece->GetTransform();
            s.follow = piece->AddComponent<FollowBone>();
            s.follow->bone = s.bone.Get();
        });
        Frames(2);
        ExpectAt(*s.piece.Get(), *s.bone.Get());
        c.change(s);
        // One frame has to be enough to catch up; a piece that lagged a frame behind would fail.
        Frames(1);
        // Read from the follower, because the last case swaps the bone and s.bone is then the
        // wrong one.
        ExpectAt(*s.piece.Get(), *s.follow->bone.Get());
    }
}

}  // namespace
