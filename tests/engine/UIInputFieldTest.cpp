/*
 * Types into a text field through the input driver and checks its text, its focus and the text it
 * reports when an edit ends. A click focuses the field, typed characters and keys then reach it as
 * frames run, and the end of the edit is recorded in a list that the tests read.
 */
#include "engine/UIImage.h"
#include "engine/UIInputField.h"
#include "engine/UIText.h"
#include "tests/engine/UITestFixture.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace Engine;
using Engine::UI::InputField;
using Glimmora::Testing::UITest;

namespace {

class InputFieldTest : public UITest {
protected:
    InputFieldTest() {
        field = AddOnImage<InputField>("Name", canvasObject, {0.0f, 0.0f}, {500.0f, 80.0f});
        label = Add<UI::Text>("Label", field->GetGameObject(), {0.0f, 0.0f}, {480.0f, 60.0f});
        // The label lies over most of the field, so it must let clicks through to the field
        // underneath.
        label->raycastTarget = false;
        field->textComponent = label;
        field->onEndEdit.Add([this](std::string text) { ended.push_back(std::move(text)); });
    }
    void Type(const std::string& text) {
        Driver().Type(text);
        runtime->Step();
    }
    void Tap(KeyCode key) { RunThrough(Driver().TapKey(key)); }

    InputField* field = nullptr;
    UI::Text* label = nullptr;
    std::vector<std::string> ended;
};

TEST_F(InputFieldTest, TypingIntoThePressedFieldAndReturnEndTheEdit) {
    Type("ignored");  // not focused yet
    EXPECT_EQ(field->GetText(), "");
    Click(field);
    EXPECT_TRUE(field->IsFocused());
    Type("Ann");
    // Typed in a later frame than the first part, so it must be appended to it.
    Type("a");
    EXPECT_EQ(field->GetText(), "Anna");
    EXPECT_EQ(label->GetText(), "Anna");
    Tap(KeyCode::Return);
    EXPECT_FALSE(field->IsFocused());
    EXPECT_EQ(ended, (std::vector<std::string>{"Anna"}));
    Type("more");
    EXPECT_EQ(field->GetText(), "Anna");
}

// A limit of 0 means no limit. In UTF-8 the last letter of the name Zo\xC3\xAB takes two bytes, so
// erasing and limiting must work on whole characters.
TEST_F(InputFieldTest, EditingKeysAndTheCharacterLimit) {
    struct Case {
        const char* name;
        int limit;
        std::string start;
        std::string typed;
        std::string text;
    };
    const std::vector<Case> cases = {
        {"erase", 0, "Anna", "\b\b", "An"},
        {"erase a two-byte character whole", 0, "Zo\xC3\xAB", "\b", "Zo"},
        {"limit counts characters, not bytes", 3, "", "Zo\xC3\xAB!", "Zo\xC3\xAB"},
        {"a character past the limit leaves no stray bytes", 2, "", "Z\xC3\xAB\xC3\xAB", "Z\xC3\xAB"},
        {"control characters are dropped", 0, "", "A\tB", "AB"},
        {"a newline ends the edit", 0, "", "Bo\nx", "Bo"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        field->characterLimit = c.limit;
        field->SetTextWithoutNotify(c.start);
        Click(field);
        Type(c.typed);
        EXPECT_EQ(field->GetText(), c.text);
        // The field spans x 290 to 790 and y 920 to 1000, so this point is outside it.
        Click(Vector2(10.0f, 10.0f));  // pressing elsewhere ends the edit
        EXPECT_FALSE(field->IsFocused());
        // Stops the test here, since reading the last entry of an empty vector is undefined.
        ASSERT_FALSE(ended.empty());
        EXPECT_EQ(ended.back(), c.text);
        // Keeps a later case from passing on this one's entry.
        ended.clear();
    }
}

TEST_F(InputFieldTest, EscapeRestoresTheTextFromBeforeTheEdit) {
    field->SetText("You");
    Click(field);
    Type("rs");
    EXPECT_EQ(field->GetText(), "Yours");
    Tap(KeyCode::Escape);
    EXPECT_EQ(field->GetText(), "You");
    // Escape still reports an end of the edit, once, with the restored text.
    EXPECT_EQ(ended, (std::vector<std::string>{"You"}));
}

}  // namespace
