// Face drawing as the game builds it: the design chosen decides the level's ending (the correct design keeps the
// normal one, any other plays the horror ending), changing the design keeps what was drawn, and the pen draws the
// design only after the confirmation.
#include "core/StepsManager.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/PaintChangeCounter.h"
#include "engine/PaintSphere.h"
#include "engine/PaintableTexture.h"
#include "engine/Texture2D.h"
#include "engine/UIButton.h"
#include "minigames/DrawFace.h"
#include "modes/Ending_Halloween.h"
#include "tests/scenes/GameFixture.h"
#include "tests/support/EngineFixture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace Glimmora {
namespace {

// Boots the game at a level that has the drawing step, clicks the design buttons and the confirm
// button, and looks at which ending steps are left in the level. ReachDrawFace has to come first,
// since the other helpers read the step it stores. The last test needs no scene and calls the step
// on a bare object.
constexpr int kDrawFaceLevel = 8;  // the first level whose make-up closes with face drawing

class DrawFaceTest : public Testing::GameTest {
protected:
    DrawFace* ReachDrawFace() {
        Boot(kDrawFaceLevel);
        // The cast gives null for a step of another type, so callers check the result before they
        // touch `face`.
        face = dynamic_cast<DrawFace*>(RunUntilStep("DrawFace"));
        return face.Get();
    }
    Engine::UI::Button* Choice(int index) const {
        // The index is the child's place under the selector, so the order of the buttons has to
        // match the order of the designs.
        return face->groupSelectorUI->GetTransform()->GetChild(index)->GetGameObject()->GetComponent<Engine::UI::Button>();
    }
    Engine::UI::Button* Confirm() const { return face->confirmUIButton->GetComponent<Engine::UI::Button>(); }
    std::vector<std::string> LevelSteps() const {
        std::vector<std::string> names;
        // Inactive steps are included, so a name missing from the list means the step is gone and
        // not just switched off.
        for (const Step* step : Steps()->GetGameObject()->GetComponentsInChildren<Step>(true))
            names.push_back(step->GetName());
        return names;
    }
    static bool Has(const std::vector<std::string>& names, const std::string& name) {
        return std::find(names.begin(), names.end(), name) != names.end();
    }

    Engine::Ref<DrawFace> face;
};

TEST_F(DrawFaceTest, TheDesignChosenKeepsOneEndingAndRemovesTheOther) {
    using Type = Ending_Halloween::EndingHalloweenType;
    struct Case {
        int design;  // -1: confirmed without a choice
        bool horror;
        Type type;
        const char* log;
    };
    // Confirming without a choice ends like design 0. The type in the first row is never compared,
    // because endType is read for horror cases only.
    const Case cases[] = {
        {2, false, Type::anabelle, "NORMAL GAMEPLAY"},
        {-1, true, Type::sadako, "HORROR!!!!"},
        {0, true, Type::sadako, "HORROR!!!!"},
        {1, true, Type::anabelle, "HORROR!!!!"},
        {3, true, Type::anabelle, "HORROR!!!!"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.design);
        FreshRuntime();
        ASSERT_NE(ReachDrawFace(), nullptr);
        // Both endings have to be there beforehand; otherwise their absence afterwards would prove
        // nothing about the choice.
        const std::vector<std::string> before = LevelSteps();
        ASSERT_TRUE(Has(before, "Outro"));
        ASSERT_TRUE(Has(before, "HalloweenEnding")) << "placed in a level that draws a face";
        Engine::LogCapture log;
        if (c.design >= 0) Click(Choice(c.design));
        Click(Confirm());
        // The condition is never true, so this simply runs the game for 0.2 s and lets the removal
        // take effect.
        RunUntil([] { return false; }, 0.2);
        EXPECT_TRUE(log.Contains(c.log));
        const std::vector<std::string> after = LevelSteps();
        EXPECT_EQ(Has(after, "Outro"), !c.horror);
        EXPECT_EQ(Has(after, "HalloweenEnding"), c.horror);
        if (c.horror) {
            EXPECT_EQ(face->endHalloweenScript->endType, c.type);
        }
        EXPECT_FALSE(face->groupSelectorUI->ActiveSelf());
        EXPECT_FALSE(face->confirmUIButton->ActiveSelf());
        EXPECT_TRUE(face->tool->ActiveSelf());
    }
}

TEST_F(DrawFaceTest, ChangingTheDesignSwapsTheBrushAndTheReferenceAndKeepsWhatWasDrawn) {
    ASSERT_NE(ReachDrawFace(), nullptr);
    Engine::PaintableTexture* layer = face->changeCounter->paintableTexture.Get();
    ASSERT_NE(layer, nullptr);
    ASSERT_NE(layer->Painting(), nullptr);
    // One texel is written directly, without the brush, so any wipe or repaint by the change of
    // design shows up in the comparison of all pixels.
    layer->Painting()->SetPixel(3, 3, Engine::Color::Red());
    const std::vector<Engine::Color> drawn = layer->Painting()->GetPixels();
    Click(Choice(3));
    EXPECT_EQ(face->currentIndex, 3);
    EXPECT_EQ(face->painterTool->blendMode.texture.Get(), face->makeups[3].Get());
    EXPECT_EQ(layer->Painting()->GetPixels(), drawn);
    // The ratio falls as the design is drawn: 1 means all of it is still to do, and the red texel
    // does not count towards it.
    EXPECT_FLOAT_EQ(face->changeCounter->Ratio(), 1.0f) << "nothing of the new design is drawn yet";
}

using DrawFaceAlone = Testing::EngineTest;

TEST_F(DrawFaceAlone, WithoutItsEndingsTheChoiceChangesNothing) {
    auto* face = Engine::GameObject::Create("DrawFace")->AddComponent<DrawFace>();
    Engine::LogCapture log;
    // Called directly, as there is no button to click. The step has to report the missing endings
    // and return before it picks one.
    face->OnConfirm();
    EXPECT_TRUE(log.ContainsFragment("ending steps are not set"));
    EXPECT_FALSE(log.Contains("HORROR!!!!"));
}

}  // namespace
}  // namespace Glimmora
