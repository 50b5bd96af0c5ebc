/*
 * Puts three small scene components to work: one that shows praise when the customizing categories
 * are done, one that colours a backdrop, and one that moves a tool with the finger. The first two
 * take their data from the level template in the DataContainer, so a test fills the template
 * before WithLevel loads the scene. The third needs no level, only a camera, an interface panel
 * and simulated touches.
 */
#include "core/DataContainer.h"
#include "core/GreenScreen.h"
#include "core/LevelTemplate.h"
#include "core/SparkleForCustomizeButton.h"
#include "core/ToolController.h"
#include "core/Utility.h"
#include "engine/Camera.h"
#include "engine/Canvas.h"
#include "engine/EventSystem.h"
#include "engine/GameObject.h"
#include "engine/InputDriver.h"
#include "engine/Material.h"
#include "engine/MaterialAsset.h"
#include "engine/MeshRenderer.h"
#include "engine/RectTransform.h"
#include "engine/Screen.h"
#include "engine/UIImage.h"
#include "tests/support/EngineFixture.h"

#include <gtest/gtest.h>

using namespace Engine;
using Glimmora::DataContainer;
using Glimmora::LevelTemplate;
using Glimmora::Testing::EngineTest;

namespace {

/// A level template in the data container, as "Main" has it.
class LevelHelpersTest : public EngineTest {
protected:
    // The runtime owns the template and the fixture only points to it, so it also outlives the
    // scenes loaded during a test.
    LevelHelpersTest() { level = runtime->CreateOwned<LevelTemplate>(); }
    void WithLevel(const std::function<void()>& build) {
        LoadScene("Main", [this, build] {
            // The container and its template come before the objects of the callback, which can
            // then find the level as they wake.
            GameObject::Create("DataContainer")->AddComponent<DataContainer>()->_levelData = level;
            build();
        });
    }
    LevelTemplate* level = nullptr;
};

TEST_F(LevelHelpersTest, ThePraiseShowsOnceEveryCategoryIsDoneAndHidesOnTheNextCheck) {
    using K = Glimmora::DataEnums::CustomizeTypes;
    // Two categories in the level are what the component has to count as its total below.
    level->customizeSteps = {K::Hair, K::Top};
    Ref<Glimmora::SparkleForCustomizeButton> sparkle;
    Ref<GameObject> praise;
    WithLevel([&] {
        GameObject* button = GameObject::Create("CustomizeButton");
        sparkle = button->AddComponent<Glimmora::SparkleForCustomizeButton>();
        praise = GameObject::Create("WellDone", button);
        // Hidden at the start, so the first check can show that one category of two is not enough.
        praise->SetActive(false);
        sparkle->TextShow = praise;
        sparkle->categoryDoneNum = 1;
    });
    EXPECT_EQ(sparkle->totalCategoryNum, 2);
    sparkle->DoChecking();
    EXPECT_FALSE(praise->ActiveSelf());
    sparkle->categoryDoneNum = 2;
    sparkle->DoChecking();
    EXPECT_TRUE(praise->ActiveSelf());
    EXPECT_TRUE(sparkle->triggered);
    // The count is still 2 of 2, so it is the earlier showing, not a changed number, that makes
    // this check hide the praise.
    sparkle->DoChecking();
    EXPECT_FALSE(praise->ActiveSelf());
}

TEST_F(LevelHelpersTest, TheBackdropTakesTheLevelsBackgroundAndFloorColour) {
    auto* background = runtime->CreateOwned<MaterialAsset>();
    level->setBackgroundMat = background;
    level->backdropFloorColor = Color{0.5f, 0.25f, 1.0f, 1.0f};
    auto* floor = runtime->CreateOwned<MaterialAsset>();
    Ref<MeshRenderer> backdrop;
    WithLevel([&] {
        GameObject* studio = GameObject::Create("GreenScreen");
        backdrop = studio->AddComponent<MeshRenderer>();
        auto* screen = studio->AddComponent<Glimmora::GreenScreen>();
        screen->backdropRend = backdrop;
        screen->backdropFloorMat = floor;
    });
    // Pointers are compared: the renderer has to share the level's own material, not hold a copy.
    // The floor works the other way round, as its material stays and takes on the level's colour.
    EXPECT_EQ(backdrop->SharedMaterial(), background->Get());
    EXPECT_EQ(floor->Get()->GetMainColor(), level->backdropFloorColor);
}

TEST_F(LevelHelpersTest, AToolFollowsTheFingerOnTheSceneButNotOnTheInterface) {
    Screen::SetResolution(1080, 1920);
    Ref<GameObject> tool;
    Ref<Camera> camera;
    LoadScene("Main", [&] {
        GameObject* eye = GameObject::Create("Main Camera");
        eye->SetTag("MainCamera");
        camera = eye->AddComponent<Camera>();
        GameObject::Create("Utility")->AddComponent<Glimmora::Utility>();
        GameObject::Create("EventSystem")->AddComponent<EventSystem>();
        GameObject* canvas = GameObject::CreateWithTransform<RectTransform>("Canvas");
        canvas->AddComponent<Canvas>();
        auto* panel = static_cast<RectTransform*>(GameObject::CreateWithTransform<RectTransform>("Panel", canvas)->GetTransform());
        panel->SetSizeDelta({200.0f, 200.0f});
        // Measured from the screen's centre at (540, 960), this puts the panel's centre at (100,
        // 100). Its 200 units then cover 0 to 200 in both directions.
        panel->SetAnchoredPosition({-440.0f, -860.0f});  // the bottom-left corner of the screen
        panel->GetGameObject()->AddComponent<UI::Image>();
        tool = GameObject::Create("Brush");
        // The depth of 2 is the tool's own, and the test later checks that following the finger
        // leaves it alone.
        tool->GetTransform()->SetPosition({0.0f, 0.0f, 2.0f});
        tool->AddComponent<Glimmora::ToolController>();
    });
    auto& driver = runtime->Service<InputDriver>();
    // Well outside the panel's 0 to 200, so the touch belongs to the scene.
    driver.Press({800.0f, 1200.0f});
    Frames(2);
    // The tool takes x and y from the touched point on the near plane but not its z, which would
    // pull the tool right up to the camera.
    const Vector3 expected = camera->ScreenToWorldPoint({800.0f, 1200.0f, camera->nearClipPlane});
    EXPECT_NEAR(tool->GetTransform()->Position().x, expected.x, 1e-4f);
    EXPECT_NEAR(tool->GetTransform()->Position().y, expected.y, 1e-4f);
    EXPECT_FLOAT_EQ(tool->GetTransform()->Position().z, 2.0f);
    // The finger is lifted before the second touch, so that one is a new press and not a drag that
    // began on the scene.
    driver.Release({800.0f, 1200.0f});
    Frames(1);

    // Read after the release has had its frame, so a last movement from the first touch cannot be
    // taken for one caused by the second.
    const Vector3 before = tool->GetTransform()->Position();
    driver.Press({100.0f, 100.0f});  // on the panel
    Frames(2);
    EXPECT_EQ(tool->GetTransform()->Position(), before);
}

}  // namespace
