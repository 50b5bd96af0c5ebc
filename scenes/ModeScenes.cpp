#include "scenes/ModeScenes.h"

#include "core/DataContainer.h"
#include "core/DataEnums.h"
#include "core/GameManager.h"
#include "engine/EventSystem.h"
#include "engine/GameObject.h"
#include "engine/UIButton.h"
#include "scenes/SceneKit.h"

namespace Glimmora::Scenes {
namespace {

using Engine::GameObject;

void BuildStandIn(const std::string& title, std::function<void()> goBack) {
    Object("GameManager")->AddComponent<GameManager>()->maxNumberOfLevels = GameManager::kLevelCount;
    Object("EventSystem")->AddComponent<Engine::EventSystem>();
    GameObject* canvas = Canvas("Canvas");
    Text("Title", canvas, {0.0f, 400.0f}, title);
    Engine::UI::Button* button = Button("ContinueButton", canvas, {0.0f, -400.0f}, "Continue");
    auto* standIn = canvas->AddComponent<ModeSceneStandIn>();
    standIn->continueButton = button;
    button->onClick.Add(standIn, [goBack = std::move(goBack)] { goBack(); });
}

void ReturnFromMode() {
    if (DataContainer* data = DataContainer::instance.Get()) data->BonusNextLevel();
}

}  // namespace

void RegisterModeScenes(const std::function<void(std::string, std::function<void()>)>& registerScene) {
    for (const char* scene : {"BonusLevel", "RevengeLevel", "ChallengeLevel"}) {
        std::string name = scene;
        registerScene(name, [name] { BuildStandIn(name, ReturnFromMode); });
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
