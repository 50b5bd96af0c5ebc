/*
 * Checks toggles alone, in a group and under a canvas group, by clicking them or calling their
 * setters and then reading state, visuals and notifications. Each toggle's callback writes its
 * name and new state into one shared list, which gives the order of changes across several
 * toggles. Quiet setters must change the state and leave that list alone.
 */
#include "engine/CanvasGroup.h"
#include "engine/UIImage.h"
#include "engine/UIToggle.h"
#include "engine/UIToggleGroup.h"
#include "tests/engine/UITestFixture.h"

#include <gtest/gtest.h>

#include <fmt/format.h>

#include <string>
#include <vector>

using namespace Engine;
using Engine::UI::Image;
using Engine::UI::Toggle;
using Engine::UI::ToggleGroup;
using Glimmora::Testing::UITest;

namespace {

class ToggleTest : public UITest {
protected:
    // Builds a toggle whose own image takes the clicks and whose child image is the check mark.
    // The callback keeps its own copy of the name, because it runs long after this call has
    // returned.
    Toggle* MakeToggle(const std::string& name, GameObject* parent, Vector2 offset) {
        auto* toggle = AddOnImage<Toggle>(name, parent, offset, {150.0f, 150.0f});
        toggle->graphic = Add<Image>("Checkmark", toggle->GetGameObject(), {0.0f, 0.0f}, {50.0f, 50.0f});
        toggle->onValueChanged.Add([this, name](bool on) { changes.push_back(fmt::format("{} {}", name, on ? "on" : "off")); });
        return toggle;
    }
    std::vector<std::string> changes;
};

TEST_F(ToggleTest, OnWithAndWithoutNotifying) {
    Toggle* toggle = MakeToggle("Sound", canvasObject, {0.0f, 0.0f});
    UI::Graphic* mark = toggle->graphic.Get();
    runtime->Step();
    EXPECT_FLOAT_EQ(mark->RendererAlpha(), 0.0f);
    toggle->SetIsOn(true);
    toggle->SetIsOn(true);  // unchanged: not reported
    EXPECT_EQ(changes, (std::vector<std::string>{"Sound on"}));
    EXPECT_FLOAT_EQ(mark->RendererAlpha(), 1.0f);
    // The quiet setter still updates the check mark at once, with no frame in between; only the
    // callback is left out.
    toggle->SetIsOnWithoutNotify(false);
    EXPECT_FALSE(toggle->IsOn());
    EXPECT_FLOAT_EQ(mark->RendererAlpha(), 0.0f);
    EXPECT_TRUE(mark->Enabled());  // hiding the check mark leaves its enabled flag to the game
    EXPECT_EQ(changes.size(), 1u);

    Click(toggle);
    Click(toggle);
    // The toggle was switched off quietly, so the first click turns it on again and the second
    // turns it off.
    EXPECT_EQ(changes, (std::vector<std::string>{"Sound on", "Sound on", "Sound off"}));
    toggle->SetInteractable(false);
    Click(toggle);
    EXPECT_EQ(changes.size(), 3u);
}

TEST_F(ToggleTest, AGroupKeepsOneOnUnlessSwitchingOffIsAllowed) {
    GameObject* row = Place("Row", canvasObject, {0.0f, 0.0f}, {600.0f, 200.0f})->GetGameObject();
    auto* group = row->AddComponent<ToggleGroup>();
    std::vector<Toggle*> cells;
    for (int i = 0; i < 3; ++i) {
        // Centres at -200, 0 and 200 with cells 150 wide leave gaps of 50 pixels, so a click on
        // one cell's centre cannot hit its neighbour.
        Toggle* cell = MakeToggle(fmt::format("Cell{}", i), row, {-200.0f + 200.0f * static_cast<float>(i), 0.0f});
        cell->SetGroup(group);
        cells.push_back(cell);
    }
    runtime->Step();  // the group's start: one must be on
    EXPECT_EQ(changes, (std::vector<std::string>{"Cell0 on"}));
    changes.clear();

    Click(cells[1]);
    // The cell that gives way reports first, then the one that was clicked.
    EXPECT_EQ(changes, (std::vector<std::string>{"Cell0 off", "Cell1 on"}));
    EXPECT_EQ(group->ActiveToggles(), (std::vector<Toggle*>{cells[1]}));
    changes.clear();
    // A click on the one that is on keeps it on, and reports it on again.
    Click(cells[1]);
    EXPECT_TRUE(cells[1]->IsOn());
    EXPECT_EQ(changes, (std::vector<std::string>{"Cell1 on"}));
    changes.clear();
    // Code cannot switch the last one off either.
    cells[1]->SetIsOnWithoutNotify(false);
    EXPECT_TRUE(cells[1]->IsOn());
    // Switching one on quietly switches the others off quietly.
    cells[2]->SetIsOnWithoutNotify(true);
    EXPECT_FALSE(cells[1]->IsOn());
    EXPECT_TRUE(changes.empty());

    group->allowSwitchOff = true;
    // With switching off allowed, the same click on the active cell that was refused before now
    // leaves the group with none on.
    Click(cells[2]);
    EXPECT_FALSE(group->AnyTogglesOn());
    EXPECT_EQ(changes, (std::vector<std::string>{"Cell2 off"}));
    changes.clear();

    group->allowSwitchOff = false;
    cells[0]->SetIsOn(true);
    // Clearing the whole group works even though single toggles may not switch off, it notifies,
    // and it leaves the flag as it was.
    group->SetAllTogglesOff();
    EXPECT_FALSE(group->AnyTogglesOn());
    EXPECT_FALSE(group->allowSwitchOff);
    EXPECT_EQ(changes, (std::vector<std::string>{"Cell0 on", "Cell0 off"}));

    // An inactive toggle leaves the group.
    cells[0]->GetGameObject()->SetActive(false);
    cells[1]->SetIsOn(true);
    // Were Cell0 still in the group, switching it on would switch Cell1 off, as Cell2 did above.
    cells[0]->SetIsOnWithoutNotify(true);
    EXPECT_TRUE(cells[1]->IsOn());
}

TEST_F(ToggleTest, SpriteSwapShowsTheDisabledSpriteWhileNotInteractable) {
    Toggle* toggle = MakeToggle("Tab", canvasObject, {0.0f, 0.0f});
    auto* image = static_cast<Image*>(toggle->targetGraphic.Get());
    Sprite normal;
    Sprite disabled;
    image->sprite = &normal;
    toggle->transition = UI::Selectable::Transition::SpriteSwap;
    toggle->spriteState.disabledSprite = &disabled;
    toggle->SetInteractable(false);
    // The swap changes what is shown, not the assigned sprite, so the normal one comes back
    // without being set again.
    EXPECT_EQ(image->ActiveSprite(), &disabled);
    EXPECT_EQ(image->sprite.Get(), &normal);
    toggle->SetInteractable(true);
    EXPECT_EQ(image->ActiveSprite(), &normal);
    // An enclosing group that is not interactable disables it too.
    auto* group = canvasObject->AddComponent<CanvasGroup>();
    group->SetInteractable(false);
    EXPECT_FALSE(toggle->IsInteractable());
    EXPECT_EQ(image->ActiveSprite(), &disabled);
}

}  // namespace
