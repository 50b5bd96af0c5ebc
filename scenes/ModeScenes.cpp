#include "scenes/ModeScenes.h"

#include "core/DataContainer.h"
#include "core/DataEnums.h"
#include "core/GameManager.h"
#include "engine/EventSystem.h"
#include "engine/GameObject.h"
#include "engine/UIButton.h"
#include "scenes/SceneKit.h"
#include "services/AdManager.h"

namespace Glimmora::Scenes {
namespace {

using Engine::GameObject;

// The level modes and the interstitial each one's return to the main levels shows.
struct LevelMode {
    const char* scene;
    const char* returnInterstitial;
};
constexpr LevelMode kLevelModes[] = {
    {"BonusLevel", "PostBonusLevel"},
    {"RevengeLevel", "PostRevengeLevel"},
    {"ChallengeLevel", "PostRevengeLevel"},
};

void BuildStandIn(const std::string& title, std::function<void()> goBack) {
    Object("GameManager")->AddComponent<GameManager>()->maxNumberOfLevels = GameManager::kLevelCount;
    Object("EventSystem")->AddComponent<Engine::EventSystem>();
    GameObject* canvas = Canvas("Canvas");
    Text("Title", canvas, {0.0f, 400.0f}, title);
    Engine::UI::Button* button = Button("ContinueButton", canvas, {0.0f, -400.0f}, "Continue");
    AddButtonSounds(canvas);
    auto* standIn = canvas->AddComponent<ModeSceneStandIn>();
    standIn->continueButton = button;
    // The way back is taken once: a second press would leave a second time and skip a level.
    button->onClick.Add(standIn, [goBack = std::move(goBack), once = Engine::Ref<Engine::UI::Button>(button)] {
        if (Engine::UI::Button* pressed = once.Get()) pressed->SetInteractable(false);
        goBack();
    });
}

// What the mode's own manager does when its last step is done: the level is completed, the mode's interstitial
// shown, and the next main level loaded.
void ReturnToNormalLevel(const char* interstitial) {
    if (DataContainer* data = DataContainer::instance.Get()) data->CompleteLevel(interstitial, true);
}

}  // namespace

void RegisterModeScenes(const std::function<void(std::string, std::function<void()>)>& registerScene) {
    for (const LevelMode& mode : kLevelModes) {
        registerScene(mode.scene, [mode] {
            BuildStandIn(mode.scene, [mode] { ReturnToNormalLevel(mode.returnInterstitial); });
            // The advertisement manager belongs to the scene that holds it.
            Object("AdManager")->AddComponent<AdManager>();
        });
    }
    registerScene("DollRooms", [] {
        BuildStandIn("DollRooms", [] {
            if (GameManager* game = GameManager::instance.Get()) game->ExitRoom();
        });
    });
    for (int theme = 0; theme <= static_cast<int>(DataEnums::IdleThemeTypes::Wedding); ++theme) {
        std::string name = "Idle_" + ToString(static_cast<DataEnums::IdleThemeTypes>(theme));
        registerScene(name, [name] {
            BuildStandIn(name, [] {
                if (GameManager* game = GameManager::instance.Get()) game->ExitIdle();
            });
        });
    }
}

}  // namespace Glimmora::Scenes
