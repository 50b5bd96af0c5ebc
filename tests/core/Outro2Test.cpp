/*
 * Plays the closing step of a level and checks who wins, which partner appears, and when the
 * outcome objects and the next button show up. Each test describes its situation in a small
 * options struct, and the fixture builds a level from it, grades the step before the outro and
 * moves on into the outro. By the time the builder returns, the outro has run one frame, so tests
 * read the doll's animator and the partner figures at once and run more frames for the delayed
 * objects.
 */
#include "core/Outro2.h"

#include "doll/DollNew.h"
#include "engine/Animator.h"
#include "engine/AnimatorController.h"
#include "engine/GameObject.h"
#include "engine/Json.h"
#include "engine/Log.h"
#include "engine/Transform.h"
#include "tests/core/LevelFixture.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace {

using Glimmora::DollNew;
using Glimmora::Outro2;
using Glimmora::Testing::LevelTest;
using Glimmora::Testing::RecordingStep;
using Partner = Glimmora::Outro2::PartnerType;

// The outro's animation set: the doll and the partners play their outcome by "hasWon".
constexpr const char* kOutroController = R"({
  "parameters": [{"name": "hasWon", "type": "Bool"}],
  "layers": [{"name": "Base Layer", "defaultState": "Pose", "states": [{"name": "Pose", "length": 1}]}]
})";

class Outro2Test : public LevelTest {
protected:
    // The default member initialisers run before this body, so the controller already exists when
    // the JSON is read into it.
    Outro2Test() { Engine::from_json(Engine::Json::parse(kOutroController), *outroController); }

    // The defaults describe a plain win: grades passed, no wrong part, a normal partner and all
    // four figures. A test names only what differs.
    struct Scene {
        bool winningDependsOnDollParts = false;
        bool wrongPartShown = false;
        bool gradesFailed = false;
        bool gay = false;
        bool forceSquid = false;
        bool autoLose = false;
        Partner partner = Partner::Normal;
        int partnerFigures = 4;  // the first ones of PartnerType order
    };

    /// A step whose grade is given, then the outro with the doll, its placeholder and the partner figures.
    void BuildOutro(const Scene& scene) {
        BuildMain(3, [&] {
            before = AddStep("Before");
            outro = AddStep<Outro2>("Outro");
            outro->winningDependsOnDollParts = scene.winningDependsOnDollParts;
            outro->forceSquidGamePartner = scene.forceSquid;
            outro->autoLose = scene.autoLose;
            outro->partnerType = scene.partner;
            Engine::GameObject* nextButton = Engine::GameObject::Create("NextButton");
            // Starts hidden, so that a later showing can only come from the outro.
            nextButton->SetActive(false);
            outro->nextButton = nextButton;

            Engine::GameObject* stage = Engine::GameObject::Create("Stage");
            doll = Engine::GameObject::Create("Doll", stage)->AddComponent<DollNew>();
            doll->isGay = scene.gay;
            // The arm is always listed as a wrong part; only its active state tells the outro
            // whether the doll wears it.
            Engine::GameObject* wrong = Engine::GameObject::Create("WrongArm", doll->GetGameObject());
            wrong->SetActive(scene.wrongPartShown);
            doll->GetItem("WrongPart")->objects.push_back(wrong);
            outro->defaultDoll = doll->GetTransform();
            // This controller is empty. The hasWon parameter is declared in the other one, which
            // the outro has to move from the placeholder to the doll.
            outro->dollAnimator = doll->GetGameObject()->AddComponent<Engine::Animator>(dollController.get());

            Engine::GameObject* scenery = Engine::GameObject::Create("OutroScene");
            Engine::GameObject* placeholder = Engine::GameObject::Create("Placeholder", scenery);
            placeholder->GetTransform()->SetPosition({2.0f, 0.0f, 1.0f});
            outro->dollTarget = placeholder->GetTransform();
            outro->targetAnimator = placeholder->AddComponent<Engine::Animator>(outroController.get());
            for (int i = 0; i < scene.partnerFigures; ++i) {
                Engine::GameObject* figure = Engine::GameObject::Create("Partner", scenery);
                // The Horror figure gets no animator, which covers a partner that can be shown but
                // has no outcome to play.
                if (i != static_cast<int>(Partner::Horror))
                    figure->AddComponent<Engine::Animator>(outroController.get());
                outro->partnerObjects.push_back(figure);
            }
            outro->winObjects.push_back(Engine::GameObject::Create("Confetti"));
            outro->loseObjects.push_back(Engine::GameObject::Create("Rain"));
            for (auto* list : {&outro->winObjects, &outro->loseObjects}) list->front()->SetActive(false);
        });
        StartLevel();
        // The grade is given before moving on, because the outcome is already read one frame after
        // the outro begins.
        if (scene.gradesFailed)
            before->FailGrade();
        else
            before->PassGrade();
        Manager()->NextStep();
        Frames(1);
    }
    bool Won() const { return outro->dollAnimator->GetBool("hasWon"); }
    // An empty reference counts as not shown.
    bool Shown(const Engine::Ref<Engine::GameObject>& object) const { return object && object->ActiveSelf(); }

    // The fixture owns the controllers, so they outlive the runtimes that the table test replaces
    // between cases.
    std::unique_ptr<Engine::AnimatorController> dollController = std::make_unique<Engine::AnimatorController>();
    std::unique_ptr<Engine::AnimatorController> outroController = std::make_unique<Engine::AnimatorController>();
    RecordingStep* before = nullptr;
    Outro2* outro = nullptr;
    DollNew* doll = nullptr;
};

TEST_F(Outro2Test, TheOutcomeAndThePartnerFollowTheRules) {
    struct Case {
        const char* name;
        Scene scene;
        bool won;
        Partner partner;
    };
    // Judging by the parts overrides the grades both ways: a wrong part loses although the grades
    // passed, and failed grades still win without one. A gay doll's partner goes before the forced
    // squid, and the forced squid before the partner type set on the step.
    const Case cases[] = {
        {"grades passed", {}, true, Partner::Normal},
        {"grades failed", {.gradesFailed = true}, false, Partner::Normal},
        {"a loss whatever happened", {.autoLose = true}, false, Partner::Normal},
        {"judged by the parts: a wrong part shows",
         {.winningDependsOnDollParts = true, .wrongPartShown = true},
         false,
         Partner::Normal},
        {"judged by the parts: the grades do not count",
         {.winningDependsOnDollParts = true, .gradesFailed = true},
         true,
         Partner::Normal},
        {"a gay doll's partner, even with the squid forced", {.gay = true, .forceSquid = true}, true, Partner::Gay},
        {"the squid partner forced", {.forceSquid = true}, true, Partner::Squid},
        {"a partner without animation is only shown", {.partner = Partner::Horror}, true, Partner::Horror},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Every case needs a new runtime, since the builder creates a whole level and would
        // otherwise add to the previous one.
        FreshRuntime();
        BuildOutro(c.scene);
        EXPECT_EQ(Won(), c.won);
        EXPECT_EQ(outro->partnerType, c.partner);
        // The figures are indexed by partner type, so exactly one of them may be visible.
        for (size_t i = 0; i < outro->partnerObjects.size(); ++i)
            EXPECT_EQ(Shown(outro->partnerObjects[i]), static_cast<int>(i) == static_cast<int>(c.partner)) << i;
        if (auto* partnerAnimation = outro->GetPartner()->GetComponent<Engine::Animator>()) {
            EXPECT_EQ(partnerAnimation->GetBool("hasWon"), c.won);
        }
        EXPECT_FALSE(Shown(outro->winObjects.front()));
        // 121 frames are just over 2 seconds; the check above has shown that nothing appears
        // earlier than that at the start.
        Frames(121);  // the outcome's objects come 2 s later
        EXPECT_EQ(Shown(outro->winObjects.front()), c.won);
        EXPECT_EQ(Shown(outro->loseObjects.front()), !c.won);
    }
}

TEST_F(Outro2Test, TheDollTakesThePlaceholdersPlaceAndAnimations) {
    BuildOutro({});
    // The doll becomes a child of the scenery, not of the placeholder, which is about to
    // disappear.
    EXPECT_EQ(doll->GetTransform()->Parent()->GetGameObject()->GetName(), "OutroScene");
    EXPECT_EQ(doll->GetTransform()->Position(), Engine::Vector3(2.0f, 0.0f, 1.0f));
    EXPECT_EQ(outro->dollAnimator->Controller(), outroController.get());
    // After one more frame the placeholder is gone, and both references to it read as null.
    Frames(1);
    EXPECT_EQ(outro->dollTarget.Get(), nullptr);
    EXPECT_EQ(outro->targetAnimator.Get(), nullptr);
}

TEST_F(Outro2Test, ThePartnerTypeMustNameAFigureOfTheScene) {
    // The capture starts before the level is built, because the message is logged while the outro
    // begins.
    Engine::LogCapture log;
    // Squid has index 3, but only figures 0 and 1 exist.
    BuildOutro({.partner = Partner::Squid, .partnerFigures = 2});
    EXPECT_EQ(outro->GetPartner(), nullptr);
    EXPECT_TRUE(log.ContainsFragment("no partner figure for partner type 3"));
    EXPECT_TRUE(Won()) << "the doll still plays its outcome";
    for (const auto& figure : outro->partnerObjects) EXPECT_FALSE(Shown(figure));
}

TEST_F(Outro2Test, TheNextButtonComesAfterItsDelayWhateverTheOutcomeShows) {
    BuildOutro({});
    // With the builder's frame this makes 291 frames, about 4.85 seconds; the 20 below bring it to
    // about 5.2, so the button's delay ends between the two.
    Frames(60 * 4 + 50);
    EXPECT_TRUE(Shown(outro->winObjects.front()));
    EXPECT_FALSE(Shown(outro->nextButton));
    Frames(20);
    EXPECT_TRUE(Shown(outro->nextButton));
}

}  // namespace
