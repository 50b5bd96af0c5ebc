/*
 * Builds a doll with two filled items and checks that choosing an alternative shows one object of
 * an item and hides its others, whether the choice comes from a direct call, a select body or a
 * part selector. Tests change a part and then read the objects' own active flags back, either
 * through a one-string summary or as the list of active parts. The part selectors share one static
 * flag, DollPartSelector::hasStarted, which decides whether showing a selector applies its choice,
 * so the fixture clears it before and after every test.
 */
#include "doll/DollNew.h"
#include "doll/DollPartSelector.h"
#include "doll/SelectBody.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "tests/support/EngineFixture.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace Engine;
using Glimmora::DollNew;
using Glimmora::DollPartSelector;
using Glimmora::DollSelector;
using Glimmora::SelectBody;
using Glimmora::Testing::EngineTest;

namespace {

class DollNewTest : public EngineTest {
protected:
    Ref<DollNew> doll;
    // Item 0 lists A, B, A, C: the same object at two positions, as an editor list may.
    Ref<GameObject> a, b, c;

    void SetUp() override {
        // Being static, the flag would keep the value an earlier test left, and a selector shown
        // here would then apply its choice before any start had run.
        DollPartSelector::hasStarted = false;
        GameObject* root = GameObject::Create("Doll");
        doll = root->AddComponent<DollNew>();
        a = GameObject::Create("A", root);
        b = GameObject::Create("B", root);
        c = GameObject::Create("C", root);
        doll->items[0].objects = {a, b, a, c};
        doll->items[1].objects = {GameObject::Create("Top 0", root), GameObject::Create("Top 1", root)};
    }
    void TearDown() override { DollPartSelector::hasStarted = false; }

    // Joins the names of the distinct objects whose own flag is set, in the order A, B, C. The
    // doubly listed A is looked at once, so "A" means that only A is shown, whichever of its two
    // positions was chosen.
    std::string Shown() const {
        std::string shown;
        for (const auto& object : {a, b, c})
            if (object->ActiveSelf()) shown += object->GetName();
        return shown;
    }
};

TEST_F(DollNewTest, ANewDollHasTheSixteenNamedItems) {
    const std::vector<std::string> expected = {
        "Wig",          "Cloth",       "Part",     "WrongPart",     "Head",         "Body",
        "UpperArmLeft", "ForeArmLeft", "HandLeft", "UpperArmRight", "ForeArmRight", "HandRight",
        "ThighLeft",    "ShinLeft",    "ThighRight", "ShinRight"};
    // Made without a GameObject or the fixture's set-up, so the names can only come from the
    // doll's own construction. Their order matters too, since other code reaches items by index.
    DollNew fresh;
    std::vector<std::string> names;
    for (const auto& item : fresh.items) names.push_back(item.name);
    EXPECT_EQ(names, expected);
}

TEST_F(DollNewTest, ChangingPartShowsEveryEntryOfTheChosenObject) {
    struct Case {
        const char* what;
        bool bySelector;
        int index;
        const char* shown;
    };
    // Positions 0 and 2 both hold A. For index 0, a loop that set each position to "is this the
    // chosen index" would show A at 0 and hide it again at 2, so the expected "A" demands a
    // comparison of objects, not of positions.
    const Case cases[] = {
        {"first entry of a listed-twice object", false, 0, "A"},
        {"second entry of a listed-twice object", false, 2, "A"},
        {"selector on the second entry", true, 2, "A"},
        {"a single entry", false, 1, "B"},
        {"selector on a single entry", true, 3, "C"},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.what);
        // Everything is shown again before each case, so the result also proves that the other
        // objects were hidden and owes nothing to the case before.
        for (const auto& object : {a, b, c}) object->SetActive(true);
        if (k.bySelector)
            doll->ChangePart(DollSelector{0, k.index});
        else
            doll->ChangePart(0, k.index);
        EXPECT_EQ(Shown(), k.shown);
    }
}

TEST_F(DollNewTest, ActivePartsReadTheirOwnFlagInItemAndListOrder) {
    doll->ChangePart(1, 1);
    // After these two calls item 1 shows only Top 1 and item 0 shows only B.
    doll->ChangePart(0, 1);
    // A hidden parent does not hide a part whose own flag is set.
    b->GetTransform()->SetParent(c->GetTransform());
    c->SetActive(false);
    ASSERT_FALSE(b->ActiveInHierarchy());
    // Set directly, past ChangePart, which would have hidden B. Item 0 now reads A on, B on, A on,
    // C off, and item 1 reads Top 0 off, Top 1 on, which gives the four names expected below.
    a->SetActive(true);
    std::vector<std::string> names;
    for (GameObject* part : doll->GetActiveParts()) names.push_back(part->GetName());
    // A is listed twice in item 0 and so counted at both places.
    EXPECT_EQ(names, (std::vector<std::string>{"A", "B", "A", "Top 1"}));
}

TEST_F(DollNewTest, ItemsAreFoundByTheirExactName) {
    EXPECT_EQ(doll->GetItem("Wig"), &doll->items[0]);
    EXPECT_EQ(doll->GetItem("WrongPart"), &doll->items[3]);
    // A different case or a trailing space is a different name, and a failed lookup gives null, so
    // callers have to test the result.
    EXPECT_EQ(doll->GetItem("wig"), nullptr);
    EXPECT_EQ(doll->GetItem("Wig "), nullptr);
    EXPECT_TRUE(doll->items[0].Contains(c.Get()));
    EXPECT_FALSE(doll->items[1].Contains(c.Get()));
    EXPECT_FALSE(doll->items[0].Contains(nullptr));
}

TEST_F(DollNewTest, ASelectBodyShowsReturnsAndReadsItsAlternative) {
    GameObject* button = GameObject::Create("Pick C");
    auto* body = button->AddComponent<SelectBody>();
    body->doll = doll;
    // Item 0, position 3, which is C.
    body->targetPart = {0, 3};
    LogCapture log;
    body->ChangeDollPart();
    EXPECT_TRUE(log.Contains("Change doll part Pick C"));
    EXPECT_EQ(Shown(), "C");
    EXPECT_EQ(body->GetPart(), c.Get());
    // Unselecting does not leave the item empty: it falls back to A, the object at position 0.
    body->UnSelectPart();
    EXPECT_EQ(Shown(), "A");

    body->doll = nullptr;  // a doll gone from the scene is skipped
    body->ChangeDollPart();
    EXPECT_EQ(body->GetPart(), nullptr);
    EXPECT_EQ(Shown(), "A");
}

TEST_F(DollNewTest, APartSelectorAppliesItsChoiceOnlyOnceSomeSelectorHasStarted) {
    Ref<GameObject> early;
    Ref<GameObject> late;
    Ref<DollNew> sceneDoll;
    LoadScene("Main", [&] {
        GameObject* root = GameObject::Create("Doll");
        sceneDoll = root->AddComponent<DollNew>();
        sceneDoll->items[0].objects = {GameObject::Create("Plain", root), GameObject::Create("Curly", root)};
        // Makes an object with a select body and a part selector aimed at item 0. It is hidden
        // again before the first frame, so its start stays pending until a test shows it.
        auto selectorOn = [&](const char* name, int index) {
            GameObject* object = GameObject::Create(name);
            auto* body = object->AddComponent<SelectBody>();
            body->doll = sceneDoll;
            body->targetPart = {0, index};
            object->AddComponent<DollPartSelector>();
            object->SetActive(false);
            return object;
        };
        early = selectorOn("Early", 1);
        late = selectorOn("Late", 0);
    });
    // Looks only at Curly, position 1: 1 when it is shown, otherwise 0.
    auto shownIndex = [&] { return sceneDoll->GetObjects(0)[1]->ActiveSelf() ? 1 : 0; };
    sceneDoll->ChangePart(0, 0);

    early->SetActive(true);  // nothing has started: showing it applies nothing
    EXPECT_EQ(shownIndex(), 0);
    Frames(1);  // its start hides it and arms every selector
    EXPECT_FALSE(early->ActiveSelf());
    EXPECT_TRUE(DollPartSelector::hasStarted);

    // No frame runs between showing and checking, so the choice has to be applied at the moment of
    // enabling.
    early->SetActive(true);
    EXPECT_EQ(shownIndex(), 1);
    // Late has not had a start of its own yet, but the static flag that Early set is enough for it
    // to apply. Stepping a frame here would run that start and hide it.
    late->SetActive(true);
    EXPECT_EQ(shownIndex(), 0);
    early->SetActive(false);
    early->SetActive(true);  // every later showing applies again
    EXPECT_EQ(shownIndex(), 1);
}

TEST_F(DollNewTest, APartSelectorTakesTheNameOfItsAlternative) {
    GameObject* object = GameObject::Create("Selector");
    auto* body = object->AddComponent<SelectBody>();
    body->doll = doll;
    // Item 1, position 1, the object called Top 1. The name goes to the selector's own GameObject,
    // so the hierarchy shows what each selector picks.
    body->targetPart = {1, 1};
    auto* selector = object->AddComponent<DollPartSelector>();
    selector->selector = nullptr;  // fetched again when missing
    selector->SetName();
    EXPECT_EQ(object->GetName(), "Top 1");
}

}  // namespace
