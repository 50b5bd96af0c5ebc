/*
 * Builds the start scene: first the loading screen on a canvas of its own, then one object for the
 * loader and for each service. The screen component sits on the canvas root and receives its parts
 * as pointers once they exist. The cover holds both the progress bar page and the white page, so
 * hiding the cover hides both.
 */
#include "scenes/LoadingScene.h"

#include "core/Loading.h"
#include "core/LoadingScreen.h"
#include "engine/Assets.h"
#include "engine/CanvasGroup.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/UIImage.h"
#include "scenes/SceneKit.h"
#include "services/AudioManager.h"
#include "services/Brannic_Kestrova.h"
#include "services/QeltManager.h"
#include "shop/ShopCatalog.h"
#include "shop/ShopManager.h"

namespace Glimmora::Scenes {

using Engine::GameObject;

namespace {

void BuildLoadingScreen() {
    GameObject* root = Canvas("LoadingScreen", 1000);
    auto* screen = root->AddComponent<LoadingScreen>();
    GameObject* cover = FullPanel("Cover", root);
    auto* group = cover->AddComponent<Engine::CanvasGroup>();
    // The cover starts transparent and, from the end of this function, inactive, so showing it
    // takes both activating the object and raising this alpha.
    group->SetAlpha(0.0f);
    GameObject* barPage = FullPanel("ProgressBarScreen", cover);
    barPage->AddComponent<Engine::UI::Image>()->color = Engine::Color(0.98f, 0.78f, 0.86f, 1.0f);
    Text("Title", barPage, {0.0f, 300.0f}, "Glimmora");
    Engine::UI::Image* bar = Image("ProgressBar", barPage, {0.0f, -600.0f}, {800.0f, 48.0f},
                                   Engine::Color(0.85f, 0.2f, 0.5f, 1.0f));
    bar->type = Engine::UI::Image::Type::Filled;
    bar->fillMethod = Engine::UI::Image::FillMethod::Horizontal;
    // With a horizontal fill the amount is a share of the width: 0 shows no bar, 0.5 shows 400 of
    // its 800 units.
    bar->SetFillAmount(0.0f);
    GameObject* white = FullPanel("WhiteScreen", cover);
    white->AddComponent<Engine::UI::Image>();
    cover->SetActive(false);

    screen->loadingScreen = cover;
    screen->canvasGroup = group;
    screen->progressBar = bar;
    screen->progressBarScreen = barPage;
    screen->whiteScreen = white;
}

}  // namespace

void BuildLoadingScene() {
    BuildLoadingScreen();
    Object("Loading")->AddComponent<Loading>();

    // The publisher bridge keeps the engine's log on here: the desktop game prints its log lines.
    QeltManagerSettings bridge;
    // Set before the object is made, because the settings are handed over in AddComponent.
    bridge.switchLogOff = false;
    Object("QeltManager")->AddComponent<QeltManager>(bridge);
    Object("Brannic_Kestrova")->AddComponent<Brannic_Kestrova>();
    AudioManager::Create();
    auto* shop = Object("ShopManager")->AddComponent<ShopManager>();
    shop->catalog = Engine::Resources::Load<Shops::ShopCatalog>("Shop/ShopCatalog");
}

}  // namespace Glimmora::Scenes
