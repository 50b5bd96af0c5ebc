/*
 * Drives the hub screen of a level through scripted frames and checks which buttons, badges,
 * environments and saved clients result. A fixture assembles the hub scene in code and binds its
 * buttons, and a second fixture on top of it adds orders, creates the line of clients and starts
 * the hub, either directly or as step 0 of a steps manager. Time passes only when a test advances
 * it, so the checks before and after a wait bracket when something happens. Some state outlives a
 * single hub, such as the daily bonus flags, the saved client and the singletons, so tests that
 * loop over cases restart the runtime before each one. Setup order matters: level flags, ad
 * settings and saved photos must be in place before the hub is started.
 */
#include "core/Intro.h"

#include "core/DataContainer.h"
#include "core/EnvironmentManager.h"
#include "core/GameManager.h"
#include "core/Step.h"
#include "core/StepLoader.h"
#include "core/StepsManager.h"
#include "core/TurnOff.h"
#include "engine/Animator.h"
#include "engine/AnimatorController.h"
#include "engine/Canvas.h"
#include "engine/EventSystem.h"
#include "engine/Files.h"
#include "engine/ImageConversion.h"
#include "engine/InputDriver.h"
#include "engine/Json.h"
#include "engine/Log.h"
#include "engine/RectTransform.h"
#include "engine/SceneManager.h"
#include "engine/Screen.h"
#include "engine/Texture2D.h"
#include "engine/UIButton.h"
#include "engine/UIImage.h"
#include "engine/UIRawImage.h"
#include "engine/UIText.h"
#include "engine/VirtualCamera.h"
#include "modes/Client.h"
#include "modes/ClientManager.h"
#include "modes/MoveClient.h"
#include "services/AdManager.h"
#include "services/HapticManager.h"
#include "shop/DailyBonusView.h"
#include "shop/GalleryManager.h"
#include "shop/ShopManager.h"
#include "tests/modes/ClientSceneFixture.h"

#include <gtest/gtest.h>

#include <optional>
#include <utility>
#include <string>
#include <vector>

using Glimmora::ClientOrder;
using Glimmora::Intro;
using Glimmora::Testing::ClientSceneTest;
using Engine::UI::Button;
using LevelType = Glimmora::ClientManager::LevelType;
using OrderType = Glimmora::DataEnums::ClientOrderType;

namespace {

// The fade: "FadeIn2" covers the screen in half a second and then reports it, as the scene's animation does.
constexpr const char* kFadeController = R"({
  "parameters": [{"name": "FadeIn2", "type": "Trigger"}, {"name": "FadeOut", "type": "Trigger"}],
  "defaultState": "Clear",
  "states": [
    {"name": "Clear", "length": 1, "loop": true},
    {"name": "FadeIn2", "length": 0.5, "events": [{"time": 1, "function": "FinishedFadeIn"}]},
    {"name": "FadeOut", "length": 0.5}
  ],
  "transitions": [
    {"from": "Any", "to": "FadeIn2", "conditions": [{"parameter": "FadeIn2", "mode": "If"}]},
    {"from": "Any", "to": "FadeOut", "conditions": [{"parameter": "FadeOut", "mode": "If"}]}
  ]
})";

// Builds a complete hub scene and keeps raw pointers to the objects the tests reach for. Those
// pointers are refreshed by BuildHub, so a pointer or reference taken from an earlier hub must not
// be used after a new one is built.
class IntroTest : public ClientSceneTest {
protected:
    // The body can fill the controller because members with default initializers are constructed
    // before it runs.
    IntroTest() { Engine::from_json(Engine::Json::parse(kFadeController), *fadeController); }
    void SetUp() override { ResetDailyBonus(); }
    void TearDown() override { ResetDailyBonus(); }
    // These flags are static, so they survive the fixture object. They are cleared both before and
    // after a test, which keeps an open or claimable bonus in one test from delaying the picture
    // sequence or showing the badge in the next.
    static void ResetDailyBonus() {
        Glimmora::DailyBonusView::_canOpen = false;
        Glimmora::DailyBonusView::_dailyBonusViewState = false;
    }

    /// A rectangle on the hub canvas.
    Engine::GameObject* Widget(const std::string& name, Engine::GameObject* parent = nullptr) {
        auto* object = Engine::GameObject::CreateWithTransform<Engine::RectTransform>(name, parent ? parent : canvas);
        auto* rect = static_cast<Engine::RectTransform*>(object->GetTransform());
        rect->SetSizeDelta({80.0f, 80.0f});
        // Lays widgets out in rows of twelve so that their centres differ and a click can be aimed
        // at one of them. The counter picks column and row: FixIt is the 27th widget of a hub,
        // index 26, which gives column 2 and row 2, so its offset is x = -400 + 140 = -260 and y =
        // -800 + 200 = -600.
        rect->SetAnchoredPosition({-400.0f + 70.0f * static_cast<float>(widgets % 12),
                                   -800.0f + 100.0f * static_cast<float>(widgets / 12)});
        // Counts nested widgets too, so adding one to BuildHub shifts the position of those
        // created after it.
        ++widgets;
        return object;
    }
    // The image is added first because the button takes it as its target graphic.
    Button* MakeButton(const std::string& name) {
        Engine::GameObject* object = Widget(name);
        auto* image = object->AddComponent<Engine::UI::Image>();
        auto* button = object->AddComponent<Button>();
        button->targetGraphic = image;
        return button;
    }

    /// The hub of a main level at `levelIndex` with `characters` clients on `places` places.
    void BuildHub(int levelIndex, int characters = 2, int places = 2, bool disableAds = true,
                  const std::string& sceneName = "Main") {
        // Restarts the layout, so a second hub in the same test puts its widgets at the same
        // offsets as the first.
        widgets = 0;
        // The callback fills the scene while BuildMain sets it up. It captures the parameters by
        // reference, which is sound only as long as it runs before BuildHub returns.
        BuildMain(levelIndex, characters, places, [&, this] {
            Engine::Screen::SetResolution(1080, 1920);
            canvas = Engine::GameObject::CreateWithTransform<Engine::RectTransform>("Canvas");
            canvas->AddComponent<Engine::Canvas>();
            Engine::GameObject::Create("EventSystem")->AddComponent<Engine::EventSystem>();
            // With disableAds true a fantasy start goes ahead without a video; the advertisement
            // tests pass false.
            Engine::GameObject::Create("Ads")->AddComponent<Glimmora::AdManager>()->disableAds = disableAds;
            Engine::GameObject::Create("Haptics")->AddComponent<Glimmora::HapticManager>();
            shop = Engine::GameObject::Create("Shop")->AddComponent<Glimmora::ShopManager>();
            environments = Engine::GameObject::Create("Environments")->AddComponent<Glimmora::EnvironmentManager>();
            environments->activate = true;
            environments->clientEnvironmentPrefab = Engine::GameObject::CreatePrefab("ClientSetting");
            environments->normalEnvironmentPrefab = Engine::GameObject::CreatePrefab("Room");
            environments->fantasyEnvironmentPrefab = Engine::GameObject::CreatePrefab("FantasySetting");
            galleryOverlay = Engine::GameObject::Create("GalleryOverlay");
            // Starts hidden, so seeing it active later proves that the gallery was opened.
            galleryOverlay->SetActive(false);
            auto* gallery = Engine::GameObject::Create("Gallery")->AddComponent<Glimmora::GalleryManager>();
            gallery->galleryObj = galleryOverlay;

            Engine::GameObject* fadeHolder = Engine::GameObject::Create("FadeHolder");
            Engine::GameObject* fadeObject = Engine::GameObject::Create("Fade", fadeHolder);
            fadeObject->AddComponent<Engine::Animator>(fadeController.get());
            fader = fadeObject->AddComponent<Glimmora::TurnOff>();

            intro = Engine::GameObject::Create("Intro")->AddComponent<Intro>();
            intro->levelCountText = Widget("Day")->AddComponent<Engine::UI::Text>();
            intro->notificationObj = Widget("NotificationBadge");
            intro->crown = Widget("Crown");
            intro->fantasyButtonSparkle = Widget("FantasySparkle");
            Engine::GameObject* character = Engine::GameObject::Create("Character");
            Engine::GameObject::Create("StageDoll", character);
            intro->characterObj = character;
            intro->clientCam = Engine::GameObject::Create("ClientCam")->AddComponent<Engine::VirtualCamera>();
            intro->idleOutfitUnlockedImage = Widget("OutfitPicture")->AddComponent<Engine::UI::RawImage>();
            Engine::GameObject* panel = Widget("OutfitPanel");
            // Starts hidden because the picture sequence is what reveals it. The nesting matters
            // as well: the picture sits in the bubble and the bubble in the panel, and Panel() and
            // Bubble() find them by walking up from the picture.
            panel->SetActive(false);
            Engine::GameObject* bubble = Widget("Bubble", panel);
            intro->inBubbleIdleOutfitUnlockedImage = Widget("BubblePicture", bubble)->AddComponent<Engine::UI::RawImage>();
            intro->dollHouseNotification = Widget("IdleBadge");
            intro->dailyRewardsNotification = Widget("DailyBadge");
            intro->bonusDButton = Widget("BonusD");
            intro->shopButton = Widget("ShopButton");
            Engine::GameObject* caption = Widget("ThemeCaption");
            intro->fantasyThemeText = Widget("ThemeText", caption)->AddComponent<Engine::UI::Text>();
            Engine::GameObject* goal = Widget("Goal");
            goal->AddComponent<Engine::UI::Image>();
            goal->SetActive(false);
            intro->clientGoal = goal;
            intro->orderParent = Widget("OrderFrame");
            intro->customOrder = Widget("CustomOrder");
            intro->bonusOrder = Widget("BonusOrder");
            Engine::GameObject* revengeOrder = Widget("RevengeOrder");
            for (int k = 0; k < 5; ++k) Widget("Story" + std::to_string(k), revengeOrder);
            intro->revengeOrder = revengeOrder;
            intro->challengeOrder = Widget("ChallengeOrder");
            intro->fantasyHaloForClient = Widget("Halo");
            using ButtonField = Engine::Ref<Button> Intro::*;
            // Pairs each button field with an object name through pointers to members, so one loop
            // creates them all. A new button on the hub needs an entry here, or its field stays
            // empty and Interactable would dereference nothing.
            const std::pair<ButtonField, const char*> buttons[] = {
                {&Intro::fixItButton, "FixIt"},       {&Intro::fantasyFixItButton, "FantasyFixIt"},
                {&Intro::bonusButton, "Bonus"},       {&Intro::revengeButton, "Revenge"},
                {&Intro::challengeButton, "Challenge"}, {&Intro::idleButton, "Idle"},
                {&Intro::galleryButton, "Gallery"},   {&Intro::unlocksButton, "Unlocks"},
                {&Intro::rewardsButton, "Rewards"},   {&Intro::nextClientButton, "NextClient"},
                {&Intro::skipVIPButton, "SkipVIP"},
            };
            for (const auto& [field, name] : buttons) intro->*field = MakeButton(name);
            // Both begin inactive, so a test that finds the next-client button shown knows the hub
            // itself turned it on.
            intro->nextClientButton->GetGameObject()->SetActive(false);
            intro->skipVIPButton->GetGameObject()->SetActive(false);

            // The scene binds the buttons to the hub's operations.
            auto bind = [this](Button* button, void (Intro::*operation)()) {
                button->onClick.Add(intro, [ref = Engine::Ref<Intro>(intro), operation] {
                    if (Intro* i = ref.Get()) (i->*operation)();
                });
            };
            // Bound by hand because StartLevelButton takes a flag: false for the normal start
            // here, true for the fantasy start below.
            intro->fixItButton->onClick.Add(intro, [ref = Engine::Ref<Intro>(intro)] {
                if (Intro* i = ref.Get()) i->StartLevelButton(false);
            });
            intro->fantasyFixItButton->onClick.Add(intro, [ref = Engine::Ref<Intro>(intro)] {
                if (Intro* i = ref.Get()) i->StartLevelButton(true);
            });
            bind(intro->nextClientButton.Get(), &Intro::NextClientButton);
            bind(intro->galleryButton.Get(), &Intro::OpenGallery);
        }, sceneName);
        // The fade and the economy of an earlier level stay in charge.
        fader = Glimmora::TurnOff::instance.Get();
        shop = Glimmora::ShopManager::instance.Get();
        // One frame lets the new scene settle before a test starts the hub.
        Frames(1);
    }

    // Sends a real click through the input driver, so it exercises hit testing and the bound
    // handler, unlike calling the operation directly. The driver returns a frame number, and the
    // loop steps at 60 frames a second until that frame has passed; if it returns 100, the loop
    // ends once frameCount is 101.
    void Click(const Engine::Ref<Button>& button) {
        auto& driver = runtime->Service<Engine::InputDriver>();
        const int64_t last = driver.Click(*static_cast<Engine::RectTransform*>(button->GetTransform()));
        while (runtime->frameCount <= last) runtime->Step(1.0 / 60.0);
    }
    // Looks at the object's own active flag and ignores its parents. An empty reference counts as
    // not shown, so a false result does not prove that the object exists.
    static bool Shown(const Engine::Ref<Engine::GameObject>& object) { return object.Get() && object->ActiveSelf(); }
    static bool Shown(const Engine::Ref<Button>& button) {
        return button.Get() && button->GetGameObject()->ActiveSelf();
    }
    // Has no check for an empty reference, so the button must be assigned. It is independent of
    // Shown: a button can be visible and still refuse clicks.
    static bool Interactable(const Engine::Ref<Button>& button) { return button->Interactable(); }

    // Owned by the fixture and handed to the fade's animator as a raw pointer, so it is shared by
    // the hubs a test builds and must not be replaced while one is running.
    std::unique_ptr<Engine::AnimatorController> fadeController = std::make_unique<Engine::AnimatorController>();
    Engine::GameObject* canvas = nullptr;
    Engine::GameObject* galleryOverlay = nullptr;
    Glimmora::ShopManager* shop = nullptr;
    Glimmora::EnvironmentManager* environments = nullptr;
    Glimmora::TurnOff* fader = nullptr;
    Intro* intro = nullptr;
    int widgets = 0;
};


/// A small picture saved as the previous level's doll photo.
void SavePicture(const std::string& fileName, const Engine::Color& color) {
    Engine::Texture2D picture(4, 4, Engine::TextureFormat::RGB24);
    for (int y = 0; y < 4; ++y)
        for (int x = 0; x < 4; ++x) picture.SetPixel(x, y, color);
    const std::vector<uint8_t> png = Engine::ImageConversion::EncodeToPNG(picture);
    ASSERT_TRUE(Engine::Files::Write(fileName, std::string(png.begin(), png.end())));
}

class IntroFlowTest : public IntroTest {
protected:
    /// The hub at `levelIndex` after a level whose client was saved for `savedFor` (none: no saved client).
    void EnterHub(int levelIndex, std::optional<LevelType> savedFor = std::nullopt, bool disableAds = true) {
        AddOrder(0, OrderType::Hair);
        AddOrder(1, OrderType::Shoes);
        BuildHub(levelIndex, 2, 2, disableAds);
        CreateLine();
        if (savedFor) clients->SaveClient(*savedFor);
        intro->OnStepStart();
    }
    /// The hub begun by the level's steps manager as step 0, with one step after it.
    Glimmora::StepsManager* EnterHubThroughSteps(int levelIndex) {
        AddOrder(0, OrderType::Hair);
        AddOrder(1, OrderType::Shoes);
        BuildHub(levelIndex);
        CreateLine();
        Engine::GameObject* next = Engine::GameObject::Create("Washing");
        next->AddComponent<Glimmora::Step>();
        return RunSteps({intro->GetGameObject(), next});
    }
    // Climbs two levels, from the picture to the bubble to the panel. Both helpers depend on the
    // nesting made in BuildHub.
    Engine::Transform* Panel() const { return intro->inBubbleIdleOutfitUnlockedImage->GetTransform()->Parent()->Parent(); }
    Engine::Transform* Bubble() const { return intro->inBubbleIdleOutfitUnlockedImage->GetTransform()->Parent(); }
};

// Index 0 saves its client as soon as the hub starts, without a click. The label counts from one,
// so index 0 reads "Day 1".
TEST_F(IntroFlowTest, TheFirstLevelHidesTheExtrasAndSavesItsClientAtOnce) {
    EnterHub(0);
    EXPECT_FALSE(Shown(intro->galleryButton));
    EXPECT_FALSE(Shown(intro->bonusDButton));
    EXPECT_FALSE(Shown(intro->shopButton));
    ASSERT_NE(clients->prevClient.Get(), nullptr);
    EXPECT_EQ(clients->prevLevelType, LevelType::Normal);
    EXPECT_EQ(intro->levelCountText->GetText(), "Day 1");
}

// A handler count of exactly 1 shows that the hub subscribed to arrivals, and that it did so once,
// although its object was created before the service.
TEST_F(IntroFlowTest, AHubBuiltBeforeTheClientServiceStillHearsArrivals) {
    // The scene lists the hub before the client service; the service's creation-time work runs first anyway.
    LoadScene("Main", [this] {
        auto* data = Engine::GameObject::Create("LevelData")->AddComponent<Glimmora::DataContainer>();
        data->_levelData = level.get();
        Engine::GameObject::Create("Intro")->AddComponent<Intro>();
        Engine::GameObject::Create("ClientManager")->AddComponent<Glimmora::ClientManager>();
    });
    ASSERT_NE(Glimmora::ClientManager::instance.Get(), nullptr);
    EXPECT_EQ(Glimmora::ClientManager::instance->AllowNextClient.HandlerCount(), 1);
}

// No button is clicked: starting the hub at index 0 is enough to reach step 1.
TEST_F(IntroFlowTest, TheFirstLevelPassesOnByItself) {
    Glimmora::StepsManager* steps = EnterHubThroughSteps(0);
    EXPECT_EQ(steps->currentStepIndex, 1);
    ASSERT_NE(clients->prevClient.Get(), nullptr);
    EXPECT_EQ(clients->prevLevelType, LevelType::Normal);
    // Leaving the hub: the level's doll comes back, the line and the client's setting go.
    EXPECT_TRUE(intro->characterObj->ActiveSelf());
    EXPECT_FALSE(Line()->GetGameObject()->ActiveSelf());
    EXPECT_FALSE(environments->clientEnvironment->ActiveSelf());
    EXPECT_TRUE(environments->defaultEnvironment->ActiveSelf());
}

// Checks two moments of a start. The client is saved right at the click, while the step index
// stays at 0 until the fade reports that it is finished.
TEST_F(IntroFlowTest, StartingWaitsForTheFadeToCoverTheScreen) {
    Glimmora::StepsManager* steps = EnterHubThroughSteps(2);
    EXPECT_EQ(steps->currentStepIndex, 0);
    Seconds(2.0);
    // Set directly, without ToggleFantasyMode, so the normal button stays usable. The checks below
    // show that this flag selects the fantasy environment, while the client is still saved as
    // Normal.
    intro->fantasyMode = true;
    Click(intro->fixItButton);
    EXPECT_EQ(steps->currentStepIndex, 0);
    EXPECT_EQ(clients->prevLevelType, LevelType::Normal);
    // The covering fade lasts 0.5 seconds, so 0.7 leaves a margin of 0.2 for the frames spent on
    // the click and the transition.
    Seconds(0.7);  // the fade-in has covered the screen
    EXPECT_EQ(steps->currentStepIndex, 1);
    EXPECT_TRUE(environments->switchEnvironment);  // the VIP client's setting
    EXPECT_EQ(environments->defaultEnvironment.Get(), environments->fantasyEnvironment.Get());
}

// Follows a client's variation indices to the models of the step loader. An index counts only if
// the level offers that kind of entree: dirtyDressIndex 1 turns on the second dress, while
// messyHairIndex 0 leaves the first hair off because the level lists only DirtyDress.
TEST_F(IntroFlowTest, TheChosenClientsDollVariantsReachTheLevelsDoll) {
    level->entreeStepsAvailable = {Glimmora::DataEnums::EntreeTypes::DirtyDress};
    Glimmora::StepsManager* steps = EnterHubThroughSteps(2);
    level->clientOrders[0].variations.dirtyDressIndex = 1;
    level->clientOrders[0].variations.messyHairIndex = 0;
    auto* loader = Engine::GameObject::Create("Loader")->AddComponent<Glimmora::StepLoader>();
    std::vector<Engine::GameObject*> dresses, hairs;
    for (int i = 0; i < 2; ++i) {
        dresses.push_back(Engine::GameObject::Create("Dress" + std::to_string(i)));
        // The models start inactive, so an active one at the end was turned on by the start of the
        // level.
        dresses.back()->SetActive(false);
        loader->dirtyDressModels.emplace_back(dresses.back());
        hairs.push_back(Engine::GameObject::Create("Hair" + std::to_string(i)));
        hairs.back()->SetActive(false);
        loader->messyHairModels.emplace_back(hairs.back());
    }
    steps->stepLoader = loader;
    Seconds(2.0);  // the clients got their dolls: this level has a dirty dress, no messy hair
    ASSERT_TRUE(clients->dirtyDress);
    ASSERT_FALSE(clients->messyHair);
    // The front client read her order when she was shown; the level's data changed since, so refresh it.
    ClientAt(0)->clientOrder = level->clientOrders[0];
    intro->StartLevelButton(false);
    EXPECT_TRUE(dresses[1]->ActiveSelf());
    EXPECT_EQ(loader->dirtyDressCurrent.Get(), dresses[1]);
    EXPECT_FALSE(hairs[0]->ActiveSelf());
}

// The counterpart of the first level: at index 4 the hub stays open for the player and nothing is
// saved until a start. The level's doll is hidden and the client's environment is active in the
// meantime.
TEST_F(IntroFlowTest, LaterLevelsKeepTheExtrasAndWaitForThePlayer) {
    EnterHub(4);
    EXPECT_TRUE(Shown(intro->bonusDButton));
    EXPECT_TRUE(Shown(intro->shopButton));
    EXPECT_FALSE(Shown(intro->galleryButton));  // the gallery only flashes where the game manager asks for it
    EXPECT_EQ(clients->prevClient.Get(), nullptr);
    EXPECT_EQ(intro->levelCountText->GetText(), "Day 5");
    EXPECT_EQ(intro->clientCam->priority, 12);
    EXPECT_TRUE(Shown(intro->nextClientButton));
    EXPECT_FALSE(intro->characterObj->ActiveSelf());
    EXPECT_TRUE(environments->IsClientEnvironmentActive());
}

// Runs the same hub twice, first with no idle theme unlocked and then with one. The button and the
// stopChecks flag change together.
TEST_F(IntroFlowTest, TheIdleButtonWaitsForTheFirstIdleTheme) {
    EnterHub(4);
    EXPECT_FALSE(Shown(intro->idleButton));
    EXPECT_FALSE(intro->stopChecks);

    Restart();
    AddOrder(0, OrderType::Hair);
    BuildHub(4);
    // Must happen between the build, which provides the shop, and OnStepStart, after which the
    // result is checked without a further frame.
    shop->idleUnlock.idleThemeDatas.resize(1);  // the first theme, unlocked
    CreateLine();
    intro->OnStepStart();
    EXPECT_TRUE(Shown(intro->idleButton));
    EXPECT_TRUE(intro->stopChecks);
}

// The sequence depends on both the level index and the type of the saved client. Index 2 plays
// after a normal level but index 1 does not, and a revenge level or no saved client at all rules
// it out. The badge is checked as the exact opposite because the sequence hides it while running.
TEST_F(IntroFlowTest, TheOutfitPictureSequenceFollowsAFinishedMainLevel) {
    struct Case {
        const char* name;
        int levelIndex;
        std::optional<LevelType> savedFor;
        bool plays;
    };
    const Case cases[] = {
        {"after a normal level", 2, LevelType::Normal, true},
        {"after a fantasy level", 2, LevelType::Fantasy, true},
        {"after a challenge", 5, LevelType::Challenge, true},
        {"level index 1", 1, LevelType::Normal, false},
        {"after a revenge level", 3, LevelType::Revenge, false},
        {"no saved client", 2, std::nullopt, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Restart();
        EnterHub(c.levelIndex, c.savedFor);
        EXPECT_EQ(intro->isShowingImageSequence, c.plays);
        EXPECT_EQ(Shown(intro->dollHouseNotification), !c.plays);  // hidden while the sequence runs
    }
}

// At index 2 the hub looks for the photo numbered 2, which belongs to the level before it. Two
// files in different colours exist, so a blue pixel proves that the saved client's Fantasy type
// chose the file.
TEST_F(IntroFlowTest, ThePictureSequenceShowsTheSavedPhotoThenRestoresTheBadge) {
    SavePicture("Doll_L2.png", Engine::Color::Red());
    SavePicture("Doll_L2_Fantasy.png", Engine::Color::Blue());
    EnterHub(2, LevelType::Fantasy);
    auto* shown = dynamic_cast<Engine::Texture2D*>(intro->idleOutfitUnlockedImage->texture.Get());
    ASSERT_NE(shown, nullptr);
    // Both images share one texture object, so the photo is decoded once and not once per image.
    EXPECT_EQ(shown, intro->inBubbleIdleOutfitUnlockedImage->texture.Get());
    EXPECT_EQ(shown->Format(), Engine::TextureFormat::RGB24);
    EXPECT_TRUE(shown->IsLinear());
    EXPECT_EQ(shown->GetPixel(1, 1), Engine::Color::Blue());  // the fantasy photo

    // The two waits bracket the reveal: the panel is hidden at 1.1 seconds and visible at 1.3.
    // After 2.5 more, at 3.8 seconds, the sequence is over.
    Seconds(1.1);
    EXPECT_FALSE(Panel()->GetGameObject()->ActiveSelf());
    Seconds(0.2);
    EXPECT_TRUE(Panel()->GetGameObject()->ActiveSelf());
    Seconds(2.5);
    EXPECT_FALSE(intro->isShowingImageSequence);
    EXPECT_FALSE(Bubble()->GetGameObject()->ActiveSelf());
    // The end state is a panel flattened to zero height with its bubble turned off, not a
    // deactivated panel.
    EXPECT_NEAR(Panel()->LocalScale().y, 0.0f, 1e-4f);
    EXPECT_TRUE(Shown(intro->dollHouseNotification));
}

// The engine reference does not keep the texture alive and turns false once it is destroyed, which
// is how the test sees the release.
TEST_F(IntroFlowTest, TheDecodedPhotoGoesWithTheIntro) {
    SavePicture("Doll_L2.png", Engine::Color::Red());
    EnterHub(2, LevelType::Normal);
    Engine::Ref<Engine::Texture> shown = intro->idleOutfitUnlockedImage->texture;
    ASSERT_TRUE(shown);
    // Longer than the 3.8 seconds after which the sequence is known to be over, so the hub is
    // destroyed at rest and not in the middle of it.
    Seconds(4.0);
    Engine::Destroy(intro->GetGameObject());
    // Gives the engine a frame to carry out the destruction before the reference is tested.
    Frames(1);
    EXPECT_FALSE(shown) << "a level's hub would keep one picture alive for the rest of the run";
}

// The timing is the same as with a photo: panel visible at 1.3 seconds, finished by 3.8. Only the
// texture stays empty, and nothing may be logged at error level or above.
TEST_F(IntroFlowTest, AMissingPhotoIsSkippedAndTheSequenceCarriesOn) {
    // After the level sequence wraps to index 0 there is no photo of the level before.
    Engine::LogCapture log;
    EnterHub(2, LevelType::Normal);
    EXPECT_EQ(intro->idleOutfitUnlockedImage->texture.Get(), nullptr);
    EXPECT_TRUE(intro->isShowingImageSequence);
    Seconds(1.3);
    EXPECT_TRUE(Panel()->GetGameObject()->ActiveSelf());
    Seconds(2.5);
    EXPECT_FALSE(intro->isShowingImageSequence);
    EXPECT_TRUE(Shown(intro->dollHouseNotification));
    for (const Engine::LogLine& line : log.Lines()) EXPECT_LT(line.level, Engine::LogLevel::Error) << line.text;
}

// Here the file exists but cannot be decoded, which is a different path from a file that is not
// there. The outcome must match: no texture, and a sequence that still finishes and restores the
// badge.
TEST_F(IntroFlowTest, AnUnreadablePhotoIsSkippedToo) {
    ASSERT_TRUE(Engine::Files::Write("Doll_L2.png", "not a picture"));
    EnterHub(2, LevelType::Normal);
    EXPECT_EQ(intro->idleOutfitUnlockedImage->texture.Get(), nullptr);
    Seconds(4.0);
    EXPECT_FALSE(intro->isShowingImageSequence);
    EXPECT_TRUE(Shown(intro->dollHouseNotification));
}

// The running flag is set as soon as the hub starts, so the request made at 0.5 seconds arrives
// while the first run is still waiting to show its panel.
TEST_F(IntroFlowTest, ASecondPictureSequenceRequestIsIgnored) {
    EnterHub(2, LevelType::Normal);
    Seconds(0.5);
    intro->StartCoroutine(intro->ShowIdleOutfitUnlocked(false));
    Seconds(3.0);  // the first run is over; a second would still be swinging the bubble
    EXPECT_FALSE(intro->isShowingImageSequence);
    EXPECT_NEAR(Panel()->LocalScale().y, 0.0f, 1e-4f);
}

// Without the open view the panel would be visible after 1.3 seconds; here it is still hidden
// after 5. Once the flag clears, 1.3 seconds are enough again.
TEST_F(IntroFlowTest, ThePictureSequenceWaitsWhileTheDailyBonusIsOpen) {
    Glimmora::DailyBonusView::_dailyBonusViewState = true;
    EnterHub(2, LevelType::Normal);
    Seconds(5.0);
    EXPECT_FALSE(Panel()->GetGameObject()->ActiveSelf());
    Glimmora::DailyBonusView::_dailyBonusViewState = false;
    Seconds(1.3);
    EXPECT_TRUE(Panel()->GetGameObject()->ActiveSelf());
}

// The badge is set when the hub starts and again when the view exits. The claim flag must
// therefore change before Exit, because that is when the view passes the new state on.
TEST_F(IntroFlowTest, TheDailyBonusBadgeFollowsTheViewsClaim) {
    Glimmora::DailyBonusView::_canOpen = true;
    EnterHub(2);
    EXPECT_TRUE(Shown(intro->dailyRewardsNotification));

    auto* view = Engine::GameObject::Create("DailyBonus")->AddComponent<Glimmora::DailyBonusView>();
    view->Show();
    EXPECT_TRUE(Glimmora::DailyBonusView::DailyBonusViewState());
    Glimmora::DailyBonusView::_canOpen = false;  // claimed
    view->Exit();
    EXPECT_FALSE(Glimmora::DailyBonusView::DailyBonusViewState());
    EXPECT_FALSE(view->GetGameObject()->ActiveSelf());
    EXPECT_FALSE(Shown(intro->dailyRewardsNotification));
    intro->dailyRewardsNotification.Reset();
    intro->ToggleDailyBonusNotification(true);  // an absent badge is skipped
}

// Level indices count from zero, so the fourth level is index 3: index 2 sends no event, while 3
// and 7 send one each.
TEST_F(IntroFlowTest, TheRateUsPromptIsRequestedFromTheFourthLevelOn) {
    for (int levelIndex : {2, 3, 7}) {
        SCOPED_TRACE(levelIndex);
        Restart();
        // The simulator and the bridge have to exist before the hub starts, since the request is
        // sent during the start and would otherwise not be recorded.
        InstallSimulator();
        MakeBridge();
        EnterHub(levelIndex);
        EXPECT_EQ(EventsNamed("analytics", "rateUsPopup").size(), levelIndex >= 3 ? 1u : 0u);
    }
}

// Asking for the next client locks the buttons until she arrives. Then fix-it and idle come back
// on all four kinds of level, but the next-client button only on the plain one. The order frame
// shown also follows the kind of level.
TEST_F(IntroFlowTest, TheNextClientButtonComesBackOnlyOnPlainLevels) {
    struct Case {
        const char* name;
        bool bonus, revenge, challenge;
    };
    for (const Case& c : {Case{"plain", false, false, false}, Case{"bonus", true, false, false},
                          Case{"revenge", false, true, false}, Case{"challenge", false, false, true}}) {
        SCOPED_TRACE(c.name);
        Restart();
        level->bonusLevel = c.bonus;
        level->isRevengeLevel = c.revenge;
        level->isChallengeLevel = c.challenge;
        EnterHub(2);
        Seconds(2.0);
        intro->NextClientButton();
        EXPECT_FALSE(Interactable(intro->nextClientButton));
        EXPECT_FALSE(Interactable(intro->idleButton));
        Seconds(4.0);  // the next client arrives
        const bool plain = !c.bonus && !c.revenge && !c.challenge;
        EXPECT_EQ(Interactable(intro->nextClientButton), plain);
        EXPECT_TRUE(Interactable(intro->fixItButton));
        EXPECT_TRUE(Interactable(intro->idleButton));
        EXPECT_EQ(Shown(intro->revengeOrder), c.revenge);
        EXPECT_EQ(Shown(intro->challengeOrder), c.challenge);
    }
}

// Sets up its own two orders instead of using EnterHub, because the pictures matter. The first has
// separate item and display sprites, so the check proves that the goal image uses the display
// sprite. The second is a Custom order, which shows its own frame in place of the order picture.
TEST_F(IntroFlowTest, TheArrivingClientsOrderPictureShowsUnlessItIsAFreeJob) {
    level->clientSequence = {0, 1};
    ClientOrder hair;
    hair.orderType = OrderType::Hair;
    hair.orderItemSprite = MakeSprite();
    hair.displaySprite = MakeSprite();
    ClientOrder custom;
    custom.orderType = OrderType::Custom;
    custom.orderItemSprite = MakeSprite();
    level->clientOrders = {hair, custom};
    BuildHub(2);
    CreateLine();
    intro->OnStepStart();
    Seconds(2.0);
    EXPECT_TRUE(Shown(intro->clientGoal));
    EXPECT_TRUE(Shown(intro->orderParent));
    EXPECT_EQ(intro->clientGoal->GetComponent<Engine::UI::Image>()->sprite.Get(), hair.displaySprite.Get());
    EXPECT_FALSE(Shown(intro->customOrder));

    Click(intro->nextClientButton);
    // The old picture and the fix-it button go at the click itself, before the next client has
    // moved up.
    EXPECT_FALSE(Shown(intro->clientGoal));
    EXPECT_FALSE(Shown(intro->fixItButton));
    Seconds(4.0);
    EXPECT_TRUE(Shown(intro->customOrder));
    EXPECT_FALSE(Shown(intro->orderParent));
}

// Needs two hubs in a row without a restart, because the client saved by the first start has to
// survive into the second level.
TEST_F(IntroFlowTest, WhileTheSavedClientComesBackEveryLevelButtonWaits) {
    EnterHub(2);
    Seconds(2.0);
    intro->StartLevelButton(false);
    ASSERT_NE(clients->prevClient.Get(), nullptr);

    // The next level: the saved client comes back before the line moves up.
    BuildHub(3, 2, 2, true, "NextMain");
    CreateLine();
    intro->OnStepStart();
    // Collected after the second build, because intro now points to the new hub. It lists the same
    // eleven buttons that BuildHub creates.
    const Engine::Ref<Button>* every[] = {&intro->fixItButton,    &intro->fantasyFixItButton, &intro->bonusButton,
                                          &intro->revengeButton,  &intro->challengeButton,    &intro->nextClientButton,
                                          &intro->idleButton,     &intro->galleryButton,      &intro->unlocksButton,
                                          &intro->rewardsButton,  &intro->skipVIPButton};
    for (const Engine::Ref<Button>* button : every) EXPECT_FALSE(Interactable(*button)) << (*button)->GetName();
    // On a plain level the button stays visible and is merely locked; the next test covers special
    // levels, where it disappears.
    EXPECT_TRUE(Shown(intro->fixItButton));
    Seconds(5.0);  // she has gone and the next client has arrived
    for (const Engine::Ref<Button>* button : every) EXPECT_TRUE(Interactable(*button)) << (*button)->GetName();
}

TEST_F(IntroFlowTest, OnSpecialLevelsTheMovingLineAlsoHidesFixIt) {
    level->isRevengeLevel = true;
    EnterHub(2);
    intro->DisableLevelButtons();
    EXPECT_FALSE(Shown(intro->fixItButton));
    EXPECT_FALSE(Interactable(intro->revengeButton));
}

// Toggling swaps the two start buttons and shows the sparkle and the theme caption along with the
// fantasy one. The two accessors return the buttons' objects, not the buttons.
TEST_F(IntroFlowTest, FantasyModeSwapsTheStartButtons) {
    EnterHub(2);
    intro->ToggleFantasyMode(true);
    EXPECT_TRUE(intro->fantasyMode);
    EXPECT_FALSE(Shown(intro->fixItButton));
    EXPECT_TRUE(Shown(intro->fantasyFixItButton));
    EXPECT_TRUE(Shown(intro->fantasyButtonSparkle));
    EXPECT_TRUE(intro->fantasyThemeText->GetGameObject()->ActiveSelf());
    intro->ToggleFantasyMode(false);
    EXPECT_TRUE(Shown(intro->fixItButton));
    EXPECT_FALSE(Shown(intro->fantasyFixItButton));
    EXPECT_EQ(intro->normalFixIt(), intro->fixItButton->GetGameObject());
    EXPECT_EQ(intro->fantasyFixIt(), intro->fantasyFixItButton->GetGameObject());
}

// Relies on the default of BuildHub's helper, which turns advertisements off. The start takes
// effect during the click: both start buttons lock, the crown and the bonus button go, and the
// client is saved, as Normal even though the fantasy button was used.
TEST_F(IntroFlowTest, AFantasyStartWithAdvertisementsOffStartsAtOnce) {
    EnterHub(2);
    Seconds(2.0);
    Click(intro->fantasyFixItButton);
    EXPECT_FALSE(Interactable(intro->fixItButton));
    EXPECT_FALSE(Interactable(intro->fantasyFixItButton));
    EXPECT_FALSE(Shown(intro->crown));
    EXPECT_FALSE(Shown(intro->bonusDButton));
    ASSERT_NE(clients->prevClient.Get(), nullptr);
    EXPECT_EQ(clients->prevLevelType, LevelType::Normal);
}

// With advertisements on, the click only requests a video and the level starts from its answer.
// Watching it leads to the same result as a direct start; closing it early leaves the buttons
// usable, the crown visible and no client saved.
TEST_F(IntroFlowTest, AFantasyStartWithAdvertisementsWaitsForOneVideosAnswer) {
    using Harvane::QeltPlugins::SdkAdsMode;
    struct Case {
        const char* name;
        SdkAdsMode mode;
        bool starts;
    };
    for (const Case& c : {Case{"watched", SdkAdsMode::Watch, true}, Case{"closed early", SdkAdsMode::Skip, false}}) {
        SCOPED_TRACE(c.name);
        Restart();
        InstallSimulator(Harvane::QeltPlugins::SdkSimulatorSettings{c.mode});
        MakeBridge();
        LetAdsLoad();
        EnterHub(2, std::nullopt, false);
        Seconds(2.0);
        // Capturing begins just before the click, so the count of one covers this start and not
        // messages from building the hub.
        Engine::LogCapture log;
        Click(intro->fantasyFixItButton);
        EXPECT_TRUE(Interactable(intro->fixItButton));  // nothing starts before the video's answer
        EXPECT_EQ(clients->prevClient.Get(), nullptr);
        EXPECT_TRUE(Shown(intro->crown));
        // The bonus button is hidden at the click and, unlike the crown, does not depend on the
        // answer: it stays hidden even if the video is closed early.
        EXPECT_FALSE(Shown(intro->bonusDButton));
        Seconds(5.0);
        EXPECT_EQ(Interactable(intro->fixItButton), !c.starts);
        EXPECT_EQ(clients->prevClient.Get() != nullptr, c.starts);
        EXPECT_EQ(Shown(intro->crown), !c.starts);
        EXPECT_FALSE(Shown(intro->bonusDButton));
        EXPECT_EQ(log.Count("ShowRewardingAd -> location = VIPClientStart - START"), 1);  // the start is no second video
        EXPECT_EQ(log.Contains("Reward video failed at Intro (Intro)"), !c.starts);
    }
}

// Each special kind of level leaves for a scene of its own. Revenge and challenge levels save
// their client under the matching type, whereas a bonus level saves none, with or without clients
// on show.
TEST_F(IntroFlowTest, SpecialLevelsLoadTheirOwnScenes) {
    struct Case {
        const char* name;
        bool bonus, revenge, challenge, showClients;
        const char* scene;
        std::optional<LevelType> saved;
    };
    const Case cases[] = {
        {"bonus", true, false, false, true, "BonusLevel", std::nullopt},
        {"bonus without clients", true, false, false, false, "BonusLevel", std::nullopt},
        {"revenge", false, true, false, true, "RevengeLevel", LevelType::Revenge},
        {"challenge", false, false, true, true, "ChallengeLevel", LevelType::Challenge},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Restart();
        // Empty scenes are enough, because the test only checks which one becomes active.
        for (const char* scene : {"BonusLevel", "RevengeLevel", "ChallengeLevel"}) runtime->Scenes().Register(scene, [] {});
        level->bonusLevel = c.bonus;
        level->isRevengeLevel = c.revenge;
        level->isChallengeLevel = c.challenge;
        level->showClients = c.showClients;
        EnterHub(2);
        Seconds(2.0);
        intro->StartLevelButton(false);
        if (c.saved) {
            ASSERT_NE(clients->prevClient.Get(), nullptr);
            EXPECT_EQ(clients->prevLevelType, *c.saved);
        } else {
            EXPECT_EQ(clients->prevClient.Get(), nullptr);
        }
        // Leaves time for the fade and the scene change that follows it.
        Seconds(3.0);
        EXPECT_EQ(runtime->Scenes().ActiveScene().name, c.scene);
    }
}

// The start is accepted, as the locked button shows, but there is no client to save and no other
// scene to load.
TEST_F(IntroFlowTest, APlainLevelWithoutClientsOnlyStarts) {
    level->showClients = false;
    EnterHub(2);
    intro->StartLevelButton(false);
    Seconds(3.0);
    EXPECT_EQ(runtime->Scenes().ActiveScene().name, "Main");
    EXPECT_EQ(clients->prevClient.Get(), nullptr);
    EXPECT_FALSE(Interactable(intro->fixItButton));
}

// Opening locks the gallery button and closing the gallery unlocks it, so the hub has to hear
// about the close.
TEST_F(IntroFlowTest, TheGalleryOpensAndItsCloseComesBackToTheHub) {
    EnterHub(2);
    game->flashGalleryAtRecap = true;
    // The hub hides this button when it starts, so it is turned on by hand to receive the click.
    intro->galleryButton->GetGameObject()->SetActive(true);
    Click(intro->galleryButton);
    EXPECT_TRUE(galleryOverlay->ActiveSelf());
    EXPECT_FALSE(Interactable(intro->galleryButton));
    Glimmora::GalleryManager::instance->CloseGalleryWithButton();
    EXPECT_TRUE(Interactable(intro->galleryButton));
}

// The lock on the button and the hiding of the clients happen at once, while the scene changes
// later.
TEST_F(IntroFlowTest, TheIdleButtonTakesThePlayerToTheIdleWorld) {
    runtime->Scenes().Register("Idle_DollHouse", [] {});
    EnterHub(2);
    intro->GoToIdleButton();
    EXPECT_FALSE(Interactable(intro->idleButton));
    EXPECT_FALSE(clients->clientPrefabHierarchy->ActiveSelf());
    Seconds(3.0);
    EXPECT_EQ(runtime->Scenes().ActiveScene().name, "Idle_DollHouse");
}

// Answering records the fact in the game manager as well as hiding the badge.
TEST_F(IntroFlowTest, TheNotificationBadgeGoesOnceAnswered) {
    EnterHub(2);
    EXPECT_TRUE(Shown(intro->notificationObj));
    intro->ChangeNotifyButton();
    EXPECT_TRUE(game->notified);
    EXPECT_FALSE(Shown(intro->notificationObj));
}

}  // namespace
