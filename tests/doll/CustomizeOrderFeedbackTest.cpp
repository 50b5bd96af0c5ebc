// A client who ordered a top, and the top step's answer to each choice: the wish shows when the step starts, a
// matching top ticks it with sparkles and hearts, a top that stops matching takes the tick away with the failure
// effect, and a top that never matched plays the failure effect.
#include "core/Step.h"
#include "core/StepLoader.h"
#include "core/StepsManager.h"
#include "doll/CustomizeTop.h"
#include "engine/GameObject.h"
#include "engine/ParticleSystem.h"
#include "engine/UIImage.h"
#include "modes/Client.h"
#include "modes/ClientManager.h"
#include "scenes/SceneKit.h"
#include "tests/modes/ClientSceneFixture.h"

#include <gtest/gtest.h>

#include <string>

namespace Glimmora {
namespace {

using Engine::GameObject;
using Engine::ParticleSystem;
using OrderType = DataEnums::ClientOrderType;

// Builds a client line and a top step in one scene, then lets the step run with a client whose
// order is already saved. The sprites goal and other are what decide whether a choice matches.
class CustomizeOrderFeedbackTest : public Testing::ClientSceneTest {
protected:
    void SetUp() override {
        // The order and the showClients flag are in place before the scene is built, so the client
        // line is created from them.
        AddOrder(0, OrderType::Outfit);
        level->showClients = true;
        BuildMain(2, 1, 1, [this] {
            GameObject* stage = Scenes::Object("Stage");
            auto* step = Scenes::Object("CustomizeTop")->AddComponent<CustomizeTop>();
            for (int i = 0; i < 3; ++i)
                step->topModels.push_back(Scenes::Object("Top " + std::to_string(i), stage));
            GameObject* ui = Scenes::Canvas("Canvas");
            // The goal starts hidden and the checkmark hangs below it, so the test can tell that
            // it was the step that showed the wish. The checkmark has its own flag and stays off
            // until a top matches.
            step->goalParent = Scenes::InactiveObject("Goal", ui);
            step->goalSprite = step->goalParent->AddComponent<Engine::UI::Image>();
            step->checkmark = Scenes::InactiveObject("Checkmark", step->goalParent.Get());
            auto effect = [ui](const char* name) {
                auto* system = Scenes::Object(name, ui)->AddComponent<ParticleSystem>();
                // Nothing plays until the step asks for it, and a looping effect does not run out
                // by itself. An effect that has stopped emitting was therefore stopped by the
                // step, not by time.
                system->main.playOnAwake = false;
                system->main.loop = true;
                return system;
            };
            step->clientOrderSparkle = effect("Sparkle");
            step->clientOrderFail = effect("Fail");
            step->clientOrderHearts = effect("Hearts");
            top = step;
        });
        CreateLine();
        Seconds(3.0);
        // Saving comes before the next line because the wanted sprite is read from the previous
        // client, which has to be the one just saved.
        clients->SaveClient(ClientManager::LevelType::Normal);
        goal = clients->PrevClientScript()->clientGoal.Get();
        other = MakeSprite();
        // Position i here is the picture of top model i, so choice 1 is the ordered top, and
        // choices 0 and 2 are not.
        items->topList = {other, goal, other};
        StepsManager* steps = RunSteps({top->GetGameObject()});
        // The loader is attached after the steps have begun, since RunSteps is what returns the
        // manager it belongs to. It must be in place before the first choice is made.
        auto* loader = GameObject::Create("Loader")->AddComponent<StepLoader>();
        loader->customizeTop = top.Get();
        steps->stepLoader = loader;
    }

    bool Emitting(const Engine::Ref<ParticleSystem>& effect) const { return effect->IsEmitting(); }

    Engine::Ref<CustomizeTop> top;
    Engine::Sprite* goal = nullptr;
    Engine::Sprite* other = nullptr;
};

// One scene serves all the choices, because the third case needs the tick left by the second. The
// second case also has to stop the failure effect started by the first, which loops and would
// otherwise still be emitting.
TEST_F(CustomizeOrderFeedbackTest, EachChoiceAnswersTheClientsOrder) {
    ASSERT_EQ(clients->clientOrderType, OrderType::Outfit);
    EXPECT_TRUE(top->goalParent->ActiveSelf()) << "her wish shows when the step starts";
    EXPECT_EQ(top->goalSprite->sprite.Get(), clients->orderDisplay.Get());
    struct Case {
        const char* name;
        // The index passed to ChangeTopModel, counted in topModels and items->topList alike.
        int top;
        bool ticked;
        bool sparkle;
        bool fail;
    };
    // In this order: each choice follows the one before.
    const Case cases[] = {
        {"a top she did not order", 0, false, false, true},
        {"her top", 1, true, true, false},
        {"a top that stops matching", 2, false, false, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        top->ChangeTopModel(c.top);
        EXPECT_EQ(top->checkmark->ActiveSelf(), c.ticked);
        EXPECT_EQ(Emitting(top->clientOrderSparkle), c.sparkle);
        // The hearts have no column of their own in the table: they start and stop together with
        // the sparkles.
        EXPECT_EQ(Emitting(top->clientOrderHearts), c.sparkle);
        EXPECT_EQ(Emitting(top->clientOrderFail), c.fail);
    }
}

}  // namespace
}  // namespace Glimmora
