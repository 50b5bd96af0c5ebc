/*
 * Assembles the end of a main level at run time and drives it for the tests. Build registers a
 * level template, has the base fixture create the scene through a callback, then sets the money,
 * goal and fantasy state and starts the level. BeginEnding hands the steps manager the loader that
 * Build kept back and moves on to the ending, so it needs Build to have run. Click and Seconds let
 * game time pass by stepping the shared runtime.
 */
#include "tests/modes/LevelEndFixture.h"

#include "core/DataContainer.h"
#include "core/StepLoader.h"
#include "doll/CustomizeTop.h"
#include "engine/Assets.h"
#include "engine/EventSystem.h"
#include "engine/InputDriver.h"
#include "engine/RectTransform.h"
#include "engine/UIButton.h"
#include "modes/AuctionStep.h"
#include "modes/ClientManager.h"
#include "modes/Ending.h"
#include "scenes/EndingSteps.h"
#include "scenes/SceneKit.h"
#include "services/AdManager.h"
#include "shop/MoneyOutroScript.h"
#include "shop/ShopManager.h"
#include "shop/UnlockMenu.h"
#include "shop/UnlockProgress.h"

namespace Glimmora::Testing {

namespace {

constexpr const char* kLevelPath = "Test/Level End";

}  // namespace

void LevelEndTest::Build(const LevelEndSetup& setup) {
    auto levelTemplate = std::make_unique<LevelTemplate>();
    levelTemplate->rewardAmt = setup.rewardAmt;
    levelTemplate->failRewardAmt = setup.failRewardAmt;
    levelTemplate->hasAuction = setup.hasAuction;
    // The raw pointer is taken before the move below empties the unique_ptr. The asset database
    // owns the template from then on, and `level` only observes it.
    level = levelTemplate.get();
    runtime->Service<Engine::AssetDatabase>().Add<LevelTemplate>(kLevelPath, std::move(levelTemplate));

    // The callback fills `shop`, `clients`, `ending` and `loaderRef`, which the code after
    // BuildMain dereferences or stores for later. It captures by reference, so it may not outlive
    // this call.
    BuildMain(setup.levelIndex, [&] {
        auto* data = Engine::GameObject::Create("DataContainer")->AddComponent<DataContainer>();
        data->_levelData = Engine::Resources::Load<LevelTemplate>(kLevelPath);
        data->itemUnlocks = setup.unlocks;
        shop = Engine::GameObject::Create("Shop")->AddComponent<ShopManager>();
        clients = Engine::GameObject::Create("Clients")->AddComponent<ClientManager>();
        auto* ads = Engine::GameObject::Create("Ads")->AddComponent<AdManager>();
        ads->disableAds = setup.disableAds;
        ads->rvRewardMultiplier = setup.rvRewardMultiplier;
        Engine::GameObject::Create("EventSystem")->AddComponent<Engine::EventSystem>();

        // The step UIs on a canvas, so their buttons are where a finger can press them.
        Engine::GameObject* canvas = Scenes::Canvas("Canvas");
        Engine::GameObject* stepUI = Scenes::FullPanel("StepUI", canvas);
        uis = stepUI->GetTransform();
        Manager()->stepUI = uis;
        AddStep("Before");
        // A step as the scene has it: its object, its camera and its UI as a panel of the step canvas.
        auto addStep = [&](const std::string& name, Engine::GameObject*& ui) {
            Engine::GameObject::Create(name + " Camera", cameras->GetGameObject());
            ui = Scenes::FullPanel(name + " UI", stepUI);
            return Engine::GameObject::Create(name, Manager()->GetGameObject());
        };
        // `ui` is an out parameter that addStep overwrites on each call. The auction's panel
        // therefore has to be handed to BuildAuction before the call for the ending replaces it.
        Engine::GameObject* ui = nullptr;
        Engine::GameObject* closing = Engine::GameObject::Create("Closing");
        AuctionStep* sale = nullptr;
        // With the auction step the children run Before, Auction, Outro, After, and `setup.bid` is
        // not applied. Without it the auction component sits under "Closing", outside the
        // manager's children, and merely carries the bid. The loader points at whichever of the
        // two was made.
        if (setup.auctionStep) {
            sale = addStep("Auction", ui)->AddComponent<AuctionStep>();
            Scenes::BuildAuction(*sale, ui, nullptr);
        } else {
            sale = Engine::GameObject::Create("Auction", closing)->AddComponent<AuctionStep>();
            sale->currentBiddingPrice = setup.bid;
        }
        auction = sale;
        auto* end = addStep("Outro", ui)->AddComponent<Ending>();
        ending = end;
        Scenes::BuildEnding(*end, ui);
        after = AddStep("After");

        auto* loader = closing->AddComponent<StepLoader>();
        loader->auctionStep = sale;
        loader->customizeTop = Engine::GameObject::Create("CustomizeTop", closing)->AddComponent<CustomizeTop>();
        loader->customizeTop->OutfitPrice = setup.dollWorth;
        loaderRef = loader;
        if (setup.calendar) Scenes::BuildUnlockMenu(nullptr);
        Scenes::BuildUnlockProgress(canvas);
        hubBar = canvas->GetComponentInChildren<UnlockProgress>();
    });
    gameManager->SaveFantasyLevelState(setup.fantasyLevel);
    calendar = UnlockMenu::instance;
    shop->UpdateMoney(setup.balance);
    clients->goalAchieved = setup.goalAchieved;
    // The lookup relies on BuildEnding having given the ending's panel a child named MoneyScreen
    // that carries a MoneyOutroScript.
    const Engine::Transform* screen = Manager()->GetUI(ending.Get())->Find("MoneyScreen");
    money = screen->GetGameObject()->GetComponent<MoneyOutroScript>();
    unlock = money->unlockCustomize;
    StartLevel();
}

void LevelEndTest::BeginEnding() {
    // Given only now: a loader would rebuild the level from its template at the start.
    Manager()->stepLoader = loaderRef;
    Manager()->NextStep();
    Frames(1);
}

void LevelEndTest::Seconds(double seconds) { runtime->StepFor(seconds); }

// The wait is counted in frames, 60 to the second, so the default of 10.0 seconds allows 600
// steps. The predicate asks through a Ref, which reads null if the button is destroyed meanwhile.
// A failed ASSERT leaves this helper but not the test that called it.
void LevelEndTest::Click(Engine::UI::Button* button, double seconds) {
    ASSERT_NE(button, nullptr);
    Engine::Ref<Engine::UI::Button> ref(button);
    runtime->StepUntil(
        [ref] {
            Engine::UI::Button* b = ref.Get();
            return b && b->IsActiveAndEnabled() && b->IsInteractable();
        },
        static_cast<int>(seconds * 60.0));
    ASSERT_TRUE(button->IsActiveAndEnabled() && button->IsInteractable()) << button->GetName() << " is not usable";
    auto& driver = runtime->Service<Engine::InputDriver>();
    driver.Click(*static_cast<Engine::RectTransform*>(button->GetTransform()));
    // The click is queued, so frames are stepped until the driver has played it out, 60 at most.
    runtime->StepUntil([&driver] { return !driver.HasPending(); }, 60);
}

}  // namespace Glimmora::Testing
