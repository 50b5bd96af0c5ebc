// The plain model steps on a small stage: a choice shows exactly the chosen model, the fantasy switch swaps to
// the first fantasy model in the steps that have fantasy lists, colours dress the current model (and stay on a new
// jacket), and a position outside the list changes nothing.
#include "core/GameManager.h"
#include "doll/CustomizeAccessory.h"
#include "doll/CustomizeBottom.h"
#include "doll/CustomizeDress.h"
#include "doll/CustomizeDress_Belt.h"
#include "doll/CustomizeJacket.h"
#include "doll/CustomizeTB_Belt.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Material.h"
#include "engine/MeshRenderer.h"
#include "scenes/SceneKit.h"
#include "tests/support/EngineFixture.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace Glimmora {
namespace {

using Engine::GameObject;
using Models = PlainCustomizeStep::Models;

// Supplies the stage models and a compact way to read which of them are visible, so both tests can
// state their expectations as short strings.
class PlainCustomizeStepTest : public Testing::EngineTest {
protected:
    /// Three models named `prefix` 0..2 on the stage, the first shown.
    Models MakeModels(GameObject* stage, const std::string& prefix) {
        // The returned list holds pointers to objects parented to the stage, so it stays valid as
        // long as that scene does.
        Models models;
        for (int i = 0; i < 3; ++i) {
            GameObject* model = Scenes::Object(prefix + " " + std::to_string(i), stage);
            // The colour test reads materials from this renderer, so each model needs one.
            model->AddComponent<Engine::MeshRenderer>();
            // A prefix containing "Fantasy" starts with all three models hidden: "Dress" begins as
            // "0", "Fantasy Dress" as "none". That is the state of a step before the fantasy
            // switch is thrown.
            model->SetActive(i == 0 && prefix.find("Fantasy") == std::string::npos);
            models.push_back(model);
        }
        return models;
    }

    // Lists all visible positions and not just the first, so two models shown at once read as "0
    // 2" and fail a comparison with "2".
    static std::string Shown(const Models& models) {
        std::string shown;
        for (size_t i = 0; i < models.size(); ++i)
            if (models[i]->ActiveSelf()) shown += (shown.empty() ? "" : " ") + std::to_string(i);
        return shown.empty() ? "none" : shown;
    }

    Engine::Material* MakeMaterial() { return runtime->CreateOwned<Engine::Material>(); }
};

// Runs the same sequence on six steps: two valid choices, a stray one, then the fantasy switch on
// and off. The build function of each case hides the differing member names, so the loop works
// through the two lists and the change callback alone.
TEST_F(PlainCustomizeStepTest, AChoiceShowsExactlyTheChosenModelAndTheFantasySwitchItsFirstFantasyOne) {
    struct Case {
        const char* name;
        // Builds the step on `stage`, answering its regular and fantasy (empty: none) lists and its choice.
        std::function<PlainCustomizeStep*(GameObject*, Models&, Models&, std::function<void(int32_t)>&)> build;
    };
    const std::vector<Case> cases = {
        {"dress",
         [this](GameObject* stage, Models& regular, Models& fantasy, std::function<void(int32_t)>& change) {
             auto* step = stage->AddComponent<CustomizeDress>();
             // The chained assignment gives the step and the test the same model pointers, so the
             // test sees what the step shows or hides. The same pattern is used in the other
             // cases.
             step->dressModels = regular = MakeModels(stage, "Dress");
             step->dressFantasyModels = fantasy = MakeModels(stage, "Fantasy Dress");
             change = [step](int32_t i) { step->ChangeDressModel(i); };
             return step;
         }},
        {"bottom",
         [this](GameObject* stage, Models& regular, Models& fantasy, std::function<void(int32_t)>& change) {
             auto* step = stage->AddComponent<CustomizeBottom>();
             step->bottomModels = regular = MakeModels(stage, "Bottom");
             step->bottomFantasyModels = fantasy = MakeModels(stage, "Fantasy Bottom");
             change = [step](int32_t i) { step->ChangeBottomModel(i); };
             return step;
         }},
        {"accessory",
         [this](GameObject* stage, Models& regular, Models& fantasy, std::function<void(int32_t)>& change) {
             auto* step = stage->AddComponent<CustomizeAccessory>();
             step->accessoryModels = regular = MakeModels(stage, "Accessory");
             step->accessoryFantasyModels = fantasy = MakeModels(stage, "Fantasy Accessory");
             change = [step](int32_t i) { step->ChangeAccessoryModel(i); };
             return step;
         }},
        {"top belt",
         [this](GameObject* stage, Models& regular, Models& fantasy, std::function<void(int32_t)>& change) {
             auto* step = stage->AddComponent<CustomizeTB_Belt>();
             step->TB_BeltModels = regular = MakeModels(stage, "Belt");
             step->TB_BeltFantasyModels = fantasy = MakeModels(stage, "Fantasy Belt");
             change = [step](int32_t i) { step->ChangeTB_BeltModel(i); };
             return step;
         }},
        {"jacket",
         [this](GameObject* stage, Models& regular, Models&, std::function<void(int32_t)>& change) {
             // The fantasy list parameter is left unnamed and unfilled here and for the dress
             // belt. An empty list is what tells the loop that the step has no fantasy models.
             auto* step = stage->AddComponent<CustomizeJacket>();
             step->jacketModels = regular = MakeModels(stage, "Jacket");
             change = [step](int32_t i) { step->ChangeJacketModel(i); };
             return step;
         }},
        {"dress belt",
         [this](GameObject* stage, Models& regular, Models&, std::function<void(int32_t)>& change) {
             auto* step = stage->AddComponent<CustomizeDress_Belt>();
             step->dress_BeltModels = regular = MakeModels(stage, "Dress Belt");
             change = [step](int32_t i) { step->ChangeDress_BeltModel(i); };
             return step;
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // These outlive the scene callback that fills them, because the checks below run after
        // LoadScene has returned.
        Models regular;
        Models fantasy;
        std::function<void(int32_t)> change;
        Engine::Ref<GameManager> game;
        LoadScene(c.name, [&] {
            // The fantasy switch is thrown through this object, so the scene needs it, and it is
            // made before the step.
            game = Scenes::Object("GameManager")->AddComponent<GameManager>();
            c.build(Scenes::Object("Stage"), regular, fantasy, change);
        });
        // One frame lets the components start before the first choice is made.
        Frames(1);
        change(2);
        EXPECT_EQ(Shown(regular), "2");
        change(1);
        EXPECT_EQ(Shown(regular), "1");
        Engine::LogCapture log;
        // The lists have three models, so the valid positions are 0 to 2 and 5 lies outside. Model
        // 1 must stay visible, and the step must log the position it could not find.
        change(5);
        EXPECT_EQ(Shown(regular), "1") << "a stray position keeps the choice";
        EXPECT_TRUE(log.ContainsFragment("no model at 5"));
        game->InvokeFantasyToggle(true);
        if (fantasy.empty()) {
            EXPECT_EQ(Shown(regular), "1") << "no fantasy lists: the switch changes nothing";
            continue;
        }
        // The switch hides the regular model chosen before, position 1, and starts the fantasy
        // list at its first model instead of carrying the position over.
        EXPECT_EQ(Shown(regular), "none");
        EXPECT_EQ(Shown(fantasy), "0");
        // The same callback now has to act on the fantasy list, since the step is in fantasy mode.
        change(2);
        EXPECT_EQ(Shown(fantasy), "2");
        // Going back also starts at position 0. The earlier choice of regular model 1 is not
        // restored.
        game->InvokeFantasyToggle(false);
        EXPECT_EQ(Shown(regular), "0");
        EXPECT_EQ(Shown(fantasy), "none");
    }
}

// Shows the difference between two steps given the same colours: a jacket's colour moves along to
// the next jacket, while a dress's colour stays behind on the model it was applied to.
TEST_F(PlainCustomizeStepTest, ColoursDressTheCurrentModelAndANewJacketKeepsIt) {
    std::vector<Engine::Material*> colours{MakeMaterial(), MakeMaterial()};
    Engine::Ref<CustomizeJacket> jacket;
    Engine::Ref<CustomizeDress> dress;
    Models jackets;
    Models dresses;
    LoadScene("Colours", [&] {
        GameObject* stage = Scenes::Object("Stage");
        jacket = stage->AddComponent<CustomizeJacket>();
        jacket->jacketModels = jackets = MakeModels(stage, "Jacket");
        dress = stage->AddComponent<CustomizeDress>();
        dress->dressModels = dresses = MakeModels(stage, "Dress");
        for (Engine::Material* colour : colours) {
            jacket->jacketColorMaterials.push_back(colour);
            dress->dressColorMaterials.push_back(colour);
        }
    });
    Frames(1);
    // Reads the shared material, so the result can be compared by pointer with the colours made
    // above.
    auto worn = [](const Models& models, int i) {
        return models[static_cast<size_t>(i)]->GetComponent<Engine::MeshRenderer>()->SharedMaterial();
    };
    EXPECT_EQ(jacket->currentJacketColor.Get(), colours[0]) << "the jacket starts with the first colour";
    // No jacket has been chosen yet, so the colour goes to the model shown from the start,
    // position 0.
    jacket->ChangeJacketColor(1);
    EXPECT_EQ(worn(jackets, 0), colours[1]);
    jacket->ChangeJacketModel(2);
    EXPECT_EQ(worn(jackets, 2), colours[1]) << "a new jacket wears the chosen colour";
    // The dress is chosen first because a colour is applied to the dress that is current at that
    // moment.
    dress->ChangeDressModel(1);
    dress->ChangeDressColor(1);
    EXPECT_EQ(worn(dresses, 1), colours[1]);
    dress->ChangeDressModel(2);
    EXPECT_NE(worn(dresses, 2), colours[1]) << "a dress's colour stays on the dress it was chosen for";
    // Dress 2 was visible until here, so "none" shows that the call hid it and put no other dress
    // in its place.
    dress->TurnOffDress();
    EXPECT_EQ(Shown(dresses), "none");
}

}  // namespace
}  // namespace Glimmora
