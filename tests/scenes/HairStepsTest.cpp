// The hair-care stages as the game builds them: a locked dye colour is bought or offered by video before the
// brush takes it, and every stray strand of every messy hair lies where the clipper can reach it.
#include "core/StepLoader.h"
#include "doll/Hair.h"
#include "doll/PopulateGroupUI.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Transform.h"
#include "engine/UIToggle.h"
#include "minigames/ColorHair.h"
#include "minigames/HairCutting.h"
#include "minigames/MoveRaycaster.h"
#include "minigames/SelectColorStyle.h"
#include "services/AdManager.h"
#include "shop/ShopManager.h"
#include "tests/scenes/GameFixture.h"

#include <glm/gtc/quaternion.hpp>
#include <gtest/gtest.h>

#include <cmath>

namespace Glimmora {
namespace {

constexpr int kDyeLevelIndex = 6;  // "Level 7": its stages end with the hair dye

class HairStepsTest : public Testing::GameTest {
protected:
    ColorHair* ReachFirstColouring() {
        Boot(kDyeLevelIndex);
        RunUntil([this] {
            StepsManager* steps = Steps();
            if (steps->currentStep.Get() && steps->currentStep->GetName() == "HairDye") return true;
            steps->NextStep();
            return false;
        });
        auto* style = dynamic_cast<SelectColorStyle*>(Steps()->currentStep.Get());
        if (!style) return nullptr;
        style->SelectStyle(0);
        style->FinishSelection();
        RunUntil([this] { return dynamic_cast<ColorHair*>(Steps()->currentStep.Get()) != nullptr; }, 5.0);
        return dynamic_cast<ColorHair*>(Steps()->currentStep.Get());
    }

    /// The palette's cell of a colour.
    static const Engine::UI::Toggle* ColourCell(const ColorHair& dye, int colour) {
        const Engine::GameObject* palette = dye.parentUI.Get();
        const auto* row = palette ? palette->GetComponent<PopulateGroupUI>() : nullptr;
        const Engine::GameObject* cells = row ? row->modelGroupParent.Get() : nullptr;
        if (!cells || colour >= cells->GetTransform()->ChildCount()) return nullptr;
        return cells->GetTransform()->GetChild(colour)->GetGameObject()->GetComponent<Engine::UI::Toggle>();
    }
};

TEST_F(HairStepsTest, ALockedDyeIsBoughtOrOfferedByVideoBeforeTheBrushTakesIt) {
    struct Case {
        const char* what;
        int colour;
        int balance;
        bool taken;
        int balanceAfter;
        const char* logged;
    };
    // The shop's catalogue: colours 0 to 2 are free, 3 on cost money; the advertisements offer 5 and 9 by video.
    const Case cases[] = {
        {"a free colour", 1, 0, true, 0, nullptr},
        {"a locked colour bought", 3, 1000, true, 800, nullptr},
        {"a locked colour without the money", 4, 100, false, 100, "Not Enough Money"},
        {"a colour a video unlocks, money or not", 5, 1000, true, 1000, nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        FreshRuntime();
        ColorHair* dye = ReachFirstColouring();
        ASSERT_NE(dye, nullptr);
        ShopManager* shop = ShopManager::instance.Get();
        ASSERT_NE(shop, nullptr);
        shop->balance = c.balance;
        // The player taps a colour once the screen shows its cell usable: the advertisement after the combing
        // covers the screen for a while, and until it closes and the next video loads no video can be offered.
        const Engine::UI::Toggle* cell = ColourCell(*dye, c.colour);
        ASSERT_NE(cell, nullptr);
        const AdManager* ads = AdManager::instance.Get();
        ASSERT_NE(ads, nullptr);
        ASSERT_TRUE(RunUntil([cell, ads] { return cell->Interactable() && ads->IsRewardAdReady(); }, 8.0));
        Engine::LogCapture log;
        dye->SelectPaint(c.colour);
        RunUntil([&] { return dye->currentColorIndex == c.colour; }, 8.0);
        EXPECT_EQ(dye->currentColorIndex == c.colour, c.taken);
        EXPECT_EQ(shop->balance, c.balanceAfter);
        EXPECT_EQ(shop->CheckLockedState(DataEnums::CustomizeTypes::HairDye, DataEnums::ItemTypes::Model, c.colour),
                  !c.taken);
        if (c.logged) {
            EXPECT_TRUE(log.ContainsFragment(c.logged));
        }
    }
}

TEST_F(HairStepsTest, EveryStrayStrandLiesWithinTheClippersReach) {
    struct Case {
        const char* what;
        int level;
        bool headTurned;
    };
    const Case cases[] = {
        {"\"Level 3\": the head faces the front", 2, false},
        {"\"Level 15\": the head begins turned, to be fixed later", 14, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        FreshRuntime();
        Boot(c.level);
        auto* cutting = dynamic_cast<HairCutting*>(RunUntilStep("CutHair"));
        ASSERT_NE(cutting, nullptr);
        StepLoader* loader = Steps()->stepLoader.Get();
        ASSERT_NE(loader, nullptr);
        const auto* clipper = cutting->raycasterObj->GetComponent<MoveRaycaster>();
        ASSERT_NE(clipper, nullptr);
        // The clipper's bounds hold in its parent's space, which turns with the head.
        const Engine::Transform* frame = clipper->GetTransform()->Parent();
        ASSERT_NE(frame, nullptr);
        const float turn = glm::degrees(glm::angle(frame->Rotation()));
        if (c.headTurned)
            EXPECT_GT(turn, 20.0f);
        else
            EXPECT_LT(turn, 1.0f);
        const Engine::Vector3 centre = frame->InverseTransformPoint(clipper->lookAtObj->Position());
        const float plane = clipper->GetTransform()->LocalPosition().z;
        ASSERT_FALSE(loader->messyHairModels.empty());
        for (const auto& model : loader->messyHairModels) {
            SCOPED_TRACE(model->GetName());
            int strands = 0;
            for (Hair* strand : model->GetComponentsInChildren<Hair>(true)) {
                ++strands;
                // The clipper aims at the head's centre, so it shaves a root from the point of its plane in line
                // with the centre and that root; that point must lie inside the clipper's bounds.
                const Engine::Vector3 root = frame->InverseTransformPoint(strand->GetTransform()->Position());
                ASSERT_LT(root.z, centre.z) << "a strand behind the head's middle faces away from the clipper";
                const Engine::Vector3 aim = centre + (root - centre) * ((plane - centre.z) / (root.z - centre.z));
                EXPECT_GE(aim.x, clipper->ClampXAxis().x);
                EXPECT_LE(aim.x, clipper->ClampXAxis().y);
                EXPECT_GE(aim.y, clipper->ClampYAxis().x);
                EXPECT_LE(aim.y, clipper->ClampYAxis().y);
                EXPECT_TRUE(strand->GetGameObject()->CompareTag("HairStrand"));
            }
            EXPECT_GT(strands, 0);
        }
    }
}

TEST_F(HairStepsTest, UntouchedTheClipperRestsOnTheHeadAndCutsNothing) {
    Boot(2);
    RunUntil([this] {
        StepsManager* steps = Steps();
        if (steps->currentStep.Get() && steps->currentStep->GetName() == "CutHair") return true;
        steps->NextStep();
        return false;
    });
    auto* cutting = dynamic_cast<HairCutting*>(Steps()->currentStep.Get());
    ASSERT_NE(cutting, nullptr);
    runtime->StepFor(3.0);
    ASSERT_TRUE(cutting->isActivated);
    ASSERT_FALSE(cutting->hairs.empty());
    for (const auto& strand : cutting->hairs) EXPECT_FALSE(strand->cut);
    const auto* clipper = cutting->raycasterObj->GetComponent<MoveRaycaster>();
    const Engine::Vector3 centre = clipper->lookAtObj->Position();
    const float fromCentre = glm::length(cutting->particles->Position() - centre);
    EXPECT_GT(fromCentre, 0.1f) << "the blade rests on the head's surface, where the clipper aims";
    EXPECT_LT(fromCentre, 0.3f);
}

}  // namespace
}  // namespace Glimmora
