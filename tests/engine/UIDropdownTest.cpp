/*
 * Drives a drop-down by clicks and by setters, and checks its value, its caption and the change
 * events, which the fixture's listener collects in `chosen`.
 */
#include "engine/UIDropdown.h"
#include "engine/UIImage.h"
#include "engine/UIText.h"
#include "tests/engine/UITestFixture.h"

#include <gtest/gtest.h>

#include <vector>

using namespace Engine;
using Engine::UI::Dropdown;
using Glimmora::Testing::UITest;

namespace {

class DropdownTest : public UITest {
protected:
    DropdownTest() {
        dropdown = AddOnImage<Dropdown>("Levels", canvasObject, {0.0f, 0.0f}, {300.0f, 60.0f});
        caption = Add<UI::Text>("Caption", dropdown->GetGameObject(), {0.0f, 0.0f}, {280.0f, 50.0f});
        // Keeps the text from taking the clicks meant for the drop-down beneath it.
        caption->raycastTarget = false;
        dropdown->captionText = caption;
        // Added before the options, so an event raised by AddOptions would show up in `chosen`.
        dropdown->onValueChanged.Add([this](int index) { chosen.push_back(index); });
        dropdown->AddOptions(std::vector<std::string>{"Level 1", "Level 2", "Level 3"});
    }
    Dropdown* dropdown = nullptr;
    UI::Text* caption = nullptr;
    std::vector<int> chosen;
};

TEST_F(DropdownTest, ChoosingAnOptionFromTheOpenList) {
    EXPECT_EQ(caption->GetText(), "Level 1");
    Click(dropdown);
    ASSERT_TRUE(dropdown->IsExpanded());
    RectTransform* third = dropdown->ListItem(2);
    ASSERT_NE(third, nullptr);
    // 930 - 780 = 150, two and a half times the drop-down's height of 60.
    EXPECT_NEAR(third->ScreenCenter().y, 780.0f, 1e-3f);  // the list opens below the drop-down (bottom 930)
    Click(third->ScreenCenter());
    EXPECT_FALSE(dropdown->IsExpanded());
    EXPECT_EQ(dropdown->Value(), 2);
    EXPECT_EQ(chosen, (std::vector<int>{2}));
    EXPECT_EQ(caption->GetText(), "Level 3");
    // One more frame, after which the blocker must be gone from the canvas.
    runtime->Step();
    EXPECT_EQ(canvasObject->GetTransform()->Find("Blocker"), nullptr);

    // A click beside the open list closes it and changes nothing.
    Click(dropdown);
    ASSERT_TRUE(dropdown->IsExpanded());
    Click(Vector2(10.0f, 10.0f));
    EXPECT_FALSE(dropdown->IsExpanded());
    EXPECT_EQ(dropdown->Value(), 2);
    // Still just the first choice: closing the list raises no event.
    EXPECT_EQ(chosen.size(), 1u);
}

TEST_F(DropdownTest, TheSelectedIndexStaysWithinTheOptions) {
    dropdown->SetValue(7);
    EXPECT_EQ(dropdown->Value(), 2);
    dropdown->SetValue(-1);
    EXPECT_EQ(dropdown->Value(), 0);
    dropdown->SetValueWithoutNotify(1);
    EXPECT_EQ(caption->GetText(), "Level 2");
    // Events carry the limited index, so 7 arrives as 2 and -1 as 0; the silent change to 1 is
    // absent.
    EXPECT_EQ(chosen, (std::vector<int>{2, 0}));
    dropdown->ClearOptions();
    EXPECT_EQ(dropdown->Value(), 0);
    EXPECT_EQ(caption->GetText(), "");
    dropdown->SetValue(3);
    // With no options left, the index stays at 0.
    EXPECT_EQ(dropdown->Value(), 0);
}

}  // namespace
