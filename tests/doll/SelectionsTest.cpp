// A screen of option buttons, pressed through the input layer: the pressed button's option shows (alone, unless
// the options are left as they are), the pressed button is marked and the next button revealed, the end of the
// step keeps only the chosen option, and the preview shows the last choice's icon after its delay.
#include "doll/DressCustomize.h"
#include "doll/PreviewSelection.h"
#include "doll/Selections.h"
#include "doll/Selections_Button.h"
#include "doll/Selections_UI.h"
#include "engine/Animator.h"
#include "engine/EventSystem.h"
#include "engine/GameObject.h"
#include "engine/InputDriver.h"
#include "engine/Log.h"
#include "engine/RectTransform.h"
#include "engine/Sprite.h"
#include "engine/UIButton.h"
#include "engine/UIImage.h"
#include "scenes/SceneKit.h"
#include "tests/support/EngineFixture.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace Glimmora {
namespace {

using Engine::GameObject;

// Build makes the scene and the tests then act through Press or call the components directly. The
// position of a button in its row, of its option and of its icon is the same number, and it is
// what links the three.
class SelectionsTest : public Testing::EngineTest {
protected:
    /// Three options and their buttons (the first children of their row, in the same order), a default option,
    /// a hidden next button and a hidden preview panel with one icon per option.
    void Build(bool toggleObjects) {
        // The runtime owns these sprites. They carry no picture, as the tests only compare which
        // sprite an image holds.
        defaultSprite = runtime->CreateOwned<Engine::Sprite>();
        selectedSprite = runtime->CreateOwned<Engine::Sprite>();
        // Build appends to iconSprites, options and buttons, so a test that builds twice has to
        // clear all three first. Otherwise position 0 would still mean an object of the previous
        // scene.
        for (int i = 0; i < 3; ++i) iconSprites.push_back(runtime->CreateOwned<Engine::Sprite>());
        LoadScene("Choices", [&] {
            Scenes::Object("EventSystem")->AddComponent<Engine::EventSystem>();
            GameObject* stage = Scenes::Object("Stage");
            fallback = Scenes::Object("Default", stage);
            auto* selections = stage->AddComponent<Selections>();
            selections->toggleObjects = toggleObjects;
            selections->defaultOption = fallback;
            for (int i = 0; i < 3; ++i) {
                // Options start hidden while the default option is showing, so before a choice
                // Shown gives "default".
                options.push_back(Scenes::InactiveObject("Option " + std::to_string(i), stage));
                selections->options.push_back(options.back());
            }
            choices = selections;
            GameObject* canvas = Scenes::Canvas("Canvas");
            GameObject* row = Scenes::Panel("Row", canvas, {0.0f, 0.0f}, {900.0f, 200.0f});
            // The buttons are made in option order, because their place among the row's children
            // decides which option they choose.
            for (int i = 0; i < 3; ++i) {
                Engine::UI::Button* button = Scenes::Button("Choice " + std::to_string(i), row,
                                                            {-300.0f + 300.0f * i, 0.0f}, "", {200.0f, 160.0f});
                button->GetGameObject()->AddComponent<Selections_Button>();
                buttons.push_back(button);
            }
            // The next button hangs on the canvas and not in the row, where it would count as one
            // more child beside the choices.
            next = Scenes::Button("Next", canvas, {0.0f, -400.0f}, "Next")->GetGameObject();
            next->SetActive(false);
            auto* ui = row->AddComponent<Selections_UI>();
            ui->selection = selections;
            ui->defaultButtonSprite = defaultSprite;
            ui->selectedButtonSprite = selectedSprite;
            ui->nextButton = next;
            layout = ui;
            GameObject* panel = Scenes::Panel("Preview", canvas, {0.0f, 500.0f}, {300.0f, 300.0f});
            auto* preview = panel->AddComponent<PreviewSelection>();
            // The picture starts without a sprite, so a null sprite later on means that no preview
            // has landed yet.
            preview->preview = Scenes::Image("Picture", panel, {0.0f, 0.0f}, {200.0f, 200.0f});
            for (int i = 0; i < 3; ++i) {
                Engine::UI::Image* icon =
                    Scenes::Image("Icon " + std::to_string(i), panel, {0.0f, 0.0f}, {10.0f, 10.0f});
                icon->sprite = iconSprites[static_cast<size_t>(i)];
                preview->icons.push_back(icon);
            }
            check = Scenes::InactiveObject("Check", panel);
            preview->checkIcon = check;
            preview->animator = panel->AddComponent<Engine::Animator>();
            // Hidden only after everything in it is set up. The listener below is still attached
            // to the hidden preview, as the first choice is what has to show it.
            panel->SetActive(false);
            previewPanel = preview;
            selections->_onSelect.Add(preview, &PreviewSelection::OnSelection);
        });
        Frames(2);
    }

    // Clicks the button at this position and steps until the driver has no events left, then one
    // frame more for the reactions. A press therefore takes several frames itself, which counts
    // where a test measures time.
    void Press(int index) {
        auto& driver = runtime->Service<Engine::InputDriver>();
        driver.Click(*static_cast<Engine::RectTransform*>(buttons[static_cast<size_t>(index)]->GetTransform()));
        while (driver.HasPending()) Frames(1);
        Frames(1);
    }

    /// The positions of the shown options, and "default" while the default option shows.
    std::string Shown() const {
        // With options 1 and 2 showing the result is "1 2". Every option must still exist, so this
        // can't be used after the end of the step has removed some.
        std::string shown;
        for (size_t i = 0; i < options.size(); ++i)
            if (options[i]->ActiveSelf()) shown += (shown.empty() ? "" : " ") + std::to_string(i);
        if (fallback->ActiveSelf()) shown += (shown.empty() ? "" : " ") + std::string("default");
        return shown;
    }

    /// Which button shows the selected picture.
    std::string Marked() const {
        // One character per button: S for the selected sprite, - for the default one and ? for
        // anything else. "-S-" thus also proves that the other two buttons were set back.
        std::string marked;
        for (size_t i = 0; i < buttons.size(); ++i) {
            const Engine::Sprite* sprite = buttons[i]->GetComponent<Engine::UI::Image>()->sprite.Get();
            marked += sprite == selectedSprite ? "S" : sprite == defaultSprite ? "-" : "?";
        }
        return marked;
    }

    Engine::Sprite* defaultSprite = nullptr;
    Engine::Sprite* selectedSprite = nullptr;
    std::vector<Engine::Sprite*> iconSprites;
    // These references turn empty when their object is destroyed, which is how a test sees what
    // the end of the step removed.
    std::vector<Engine::Ref<GameObject>> options;
    std::vector<Engine::UI::Button*> buttons;
    Engine::Ref<GameObject> fallback;
    Engine::Ref<GameObject> next;
    Engine::Ref<GameObject> check;
    Engine::Ref<Selections> choices;
    Engine::Ref<Selections_UI> layout;
    Engine::Ref<PreviewSelection> previewPanel;
};

// The first press gives the same result in both modes, since the default option gives way either
// way. Only the second press tells them apart, by whether option 1 is hidden again.
TEST_F(SelectionsTest, APressedButtonShowsItsOptionMarksItselfAndRevealsTheNextButton) {
    struct Case {
        const char* name;
        bool toggleObjects;
        const char* afterSecond;  // shown once options 1 and then 2 were chosen
    };
    for (const Case& c : {Case{"one option at a time", true, "2"}, Case{"options left as they are", false, "1 2"}}) {
        SCOPED_TRACE(c.name);
        // Build appends to these lists, and the second case needs positions 0 to 2 to mean its own
        // objects.
        options.clear();
        buttons.clear();
        iconSprites.clear();
        Build(c.toggleObjects);
        EXPECT_EQ(Shown(), "default");
        EXPECT_EQ(Marked(), "---");
        std::vector<int> heard;
        choices->onSelect.Add(choices.Get(), [&heard](int32_t index) { heard.push_back(index); });
        Press(1);
        EXPECT_EQ(Shown(), "1");
        EXPECT_EQ(Marked(), "-S-");
        EXPECT_TRUE(next->ActiveSelf());
        Press(2);
        EXPECT_EQ(Shown(), c.afterSecond);
        EXPECT_EQ(Marked(), "--S");
        EXPECT_EQ(choices->Selected(), options[2].Get());
        // One call per press, in order and in both modes: leaving the options as they are must not
        // silence the event.
        EXPECT_EQ(heard, (std::vector<int>{1, 2}));
    }
}

// With option 1 chosen, options 0 and 2 are removed; with no choice there is nothing to keep and
// all three go. The default option goes in both cases.
TEST_F(SelectionsTest, TheEndOfTheStepKeepsOnlyTheChosenOption) {
    struct Case {
        const char* name;
        int chosen;  // -1: no choice made
        const char* left;
    };
    for (const Case& c : {Case{"option 1 chosen", 1, "1"}, Case{"no choice", -1, "none"}}) {
        SCOPED_TRACE(c.name);
        options.clear();
        buttons.clear();
        iconSprites.clear();
        Build(true);
        if (c.chosen >= 0) Press(c.chosen);
        // Called directly, as no steps manager runs in this scene. The frame after it lets the
        // removals take effect.
        choices->OnStepExit();
        Frames(1);
        std::string left;
        // Tests whether each option still exists, not whether it shows: a hidden option left
        // behind would be listed too.
        for (size_t i = 0; i < options.size(); ++i)
            if (options[i]) left += (left.empty() ? "" : " ") + std::to_string(i);
        EXPECT_EQ(left.empty() ? "none" : left, c.left);
        EXPECT_FALSE(fallback) << "the default option goes with the first option removed";
    }
}

TEST_F(SelectionsTest, AChoiceOutsideTheOptionsChangesNothing) {
    Build(true);
    Press(0);
    // Opened after the valid press, so the line found below can only come from the choice that is
    // out of range.
    Engine::LogCapture log;
    // Positions run from 0 to 2, so 3 is the first one outside. Option 0 must stay shown and the
    // default option must not return.
    choices->Select(3);
    EXPECT_EQ(Shown(), "0");
    EXPECT_TRUE(log.ContainsFragment("no option 3"));
}

// Each choice starts the delay anew and drops the preview still waiting. The frame counts are
// picked around that delay, so changing it means changing them too.
TEST_F(SelectionsTest, ThePreviewShowsOnlyTheLastChoiceWithinItsDelayAndChecksTheRightOne) {
    Build(true);
    Press(0);
    EXPECT_TRUE(previewPanel->GetGameObject()->ActiveSelf()) << "the first choice shows the hidden panel";
    Frames(12);
    Press(2);    // 0.25 s after the first, within its delay
    Frames(12);  // the first choice's delay is over, the second's is not
    EXPECT_EQ(previewPanel->preview->sprite.Get(), nullptr) << "the first choice's preview never lands";
    // Now the second choice's delay has run out as well, and its icon is the first to reach the
    // picture.
    Frames(20);
    EXPECT_EQ(previewPanel->preview->sprite.Get(), iconSprites[2]);
    EXPECT_TRUE(check->ActiveSelf()) << "position 2 is the right one";
    // Position 1 is not the right one, so the check shown for position 2 has to go away again.
    // Build sets no right position, so the test relies on the one the component starts with.
    Press(1);
    Frames(30);
    EXPECT_EQ(previewPanel->preview->sprite.Get(), iconSprites[1]);
    EXPECT_FALSE(check->ActiveSelf());
}

// The row has no children, so the layout finds no button images and position 0 is already outside
// its list. The sprites and the next button are left unset too.
TEST_F(SelectionsTest, AButtonLayoutWithoutButtonsHasNoImagesAndIgnoresChoices) {
    LoadScene("Empty layout", [&] {
        GameObject* row = Scenes::Object("Row");
        auto* selections = row->AddComponent<Selections>();
        auto* ui = row->AddComponent<Selections_UI>();
        ui->selection = selections;
        layout = ui;
        row->AddComponent<DressCustomize>();
    });
    Frames(2);
    EXPECT_TRUE(layout->images.empty());
    // Both calls have to get by with an empty list, and neither may add to it.
    layout->OnSelect(0);
    layout->ResetAll();
    EXPECT_TRUE(layout->images.empty());
}

}  // namespace
}  // namespace Glimmora
