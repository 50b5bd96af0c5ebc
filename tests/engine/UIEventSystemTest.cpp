/*
 * Sends scripted presses, moves and releases through the running engine and checks which UI object
 * receives them. Many tests build overlapping buttons, click a screen point and compare counters,
 * so a click that lands on the wrong button shows up as well as one that is lost. Others ask the
 * event system directly for its list of hits, or attach a component that logs pointer callbacks in
 * order. Input is queued on a driver for coming frames and acts when the runtime steps through
 * them, so the frames must run before the checks. The screen centre is (540, 960).
 */
#include "engine/Camera.h"
#include "engine/CanvasGroup.h"
#include "engine/Input.h"
#include "engine/Log.h"
#include "engine/UIButton.h"
#include "engine/UIImage.h"
#include "tests/engine/UITestFixture.h"

#include <gtest/gtest.h>

#include <fmt/format.h>

#include <cmath>
#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

using namespace Engine;
using Engine::UI::Button;
using Engine::UI::Image;
using Glimmora::Testing::UITest;

namespace {

/// A button with its image, counting its clicks.
struct ClickTarget {
    Button* button = nullptr;
    Image* image = nullptr;
    int clicks = 0;
};

// Adds counted buttons to the UI fixture. A test keeps plain references to its targets and reads
// their counters after the input has been played.
class EventSystemTest : public UITest {
protected:
    ClickTarget& MakeButton(const std::string& name, GameObject* parent, Vector2 offset, Vector2 size) {
        // Each target lives in its own allocation, because the click handler and the caller both
        // hold its address. When the vector grows it moves the owning pointers and the targets
        // stay where they are.
        auto target = std::make_unique<ClickTarget>();
        target->button = AddOnImage<Button>(name, parent, offset, size);
        // The cast is unchecked: it relies on the button's target graphic being the image it was
        // added on.
        target->image = static_cast<Image*>(target->button->targetGraphic.Get());
        ClickTarget* raw = target.get();
        // The counter is bound before any handler a test adds, and handlers run in binding order.
        // A handler that throws later in the same click therefore leaves the count correct.
        raw->button->onClick.Add([raw] { ++raw->clicks; });
        targets.push_back(std::move(target));
        return *raw;
    }
    std::vector<std::unique_ptr<ClickTarget>> targets;
};

TEST_F(EventSystemTest, AClickReachesTheTopmostButtonUnderThePointer) {
    ClickTarget& back = MakeButton("Back", canvasObject, {0.0f, 0.0f}, {600.0f, 600.0f});
    // Made after the back button under the same parent, so it is drawn over it. It reaches 100
    // from the centre and the back one 300.
    ClickTarget& front = MakeButton("Front", canvasObject, {0.0f, 0.0f}, {200.0f, 200.0f});
    Click(kCentre);
    EXPECT_EQ(front.clicks, 1);
    EXPECT_EQ(back.clicks, 0);
    // An offset of 250 lies past the front button's 100 and still within the back button's 300.
    Click(kCentre + Vector2(250.0f, 0.0f));  // only the back button is there
    EXPECT_EQ(front.clicks, 1);
    EXPECT_EQ(back.clicks, 1);
    // Bringing the back button forward puts it on top.
    back.image->GetTransform()->SetAsLastSibling();
    Click(kCentre);
    EXPECT_EQ(front.clicks, 1);
    EXPECT_EQ(back.clicks, 2);
}

// Each case changes one thing about the front button or its group and clicks where both buttons
// lie. Counts of 1, 0 mean the front one took the click, 0, 1 that it fell through, and 0, 0 that
// the front one was hit but did not respond, which still stops the click.
TEST_F(EventSystemTest, WhatPassesTheClickToTheButtonBelow) {
    struct Case {
        const char* name;
        // Runs after the whole tree is built and before the click, with no frame of its own in
        // between.
        std::function<void(ClickTarget& front, GameObject* frontGroup)> setUp;
        int frontClicks;
        int backClicks;
    };
    const std::vector<Case> cases = {
        {"nothing", [](ClickTarget&, GameObject*) {}, 1, 0},
        {"a canvas group that does not block raycasts",
         [](ClickTarget&, GameObject* group) { group->AddComponent<CanvasGroup>()->SetBlocksRaycasts(false); }, 0, 1},
        {"an inactive object", [](ClickTarget& front, GameObject*) { front.image->GetGameObject()->SetActive(false); }, 0, 1},
        {"an inactive parent", [](ClickTarget&, GameObject* group) { group->SetActive(false); }, 0, 1},
        {"an image that is no raycast target", [](ClickTarget& front, GameObject*) { front.image->raycastTarget = false; }, 0, 1},
        {"a disabled image", [](ClickTarget& front, GameObject*) { front.image->SetEnabled(false); }, 0, 1},
        // Still hit, so the button below gets nothing either.
        {"a canvas group that is not interactable",
         [](ClickTarget&, GameObject* group) { group->AddComponent<CanvasGroup>()->SetInteractable(false); }, 0, 0},
        {"a button that is not interactable", [](ClickTarget& front, GameObject*) { front.button->SetInteractable(false); }, 0, 0},
        {"a disabled button", [](ClickTarget& front, GameObject*) { front.button->SetEnabled(false); }, 0, 0},
        // A group lower down that ignores its parents is not switched off by the one above.
        {"an inner group that ignores a blocking outer one",
         [](ClickTarget& front, GameObject* group) {
             // The outer group alone would let the click through, as in the second case. The inner
             // group sits on the front button itself and cuts the link to it, so the button is hit
             // again.
             group->AddComponent<CanvasGroup>()->SetBlocksRaycasts(false);
             front.image->GetGameObject()->AddComponent<CanvasGroup>()->SetIgnoreParentGroups(true);
         },
         1, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A root for each case, covering the canvas, lets one call remove everything the case
        // built.
        GameObject* root = Place(c.name, canvasObject, {0.0f, 0.0f}, {1080.0f, 1920.0f})->GetGameObject();
        ClickTarget& back = MakeButton("Back", root, {0.0f, 0.0f}, {600.0f, 600.0f});
        // The group stands between the root and the front button, so switching it off or adding a
        // canvas group to it leaves the back button untouched.
        GameObject* group = Place("Group", root, {0.0f, 0.0f}, {400.0f, 400.0f})->GetGameObject();
        ClickTarget& front = MakeButton("Front", group, {0.0f, 0.0f}, {200.0f, 200.0f});
        c.setUp(front, group);
        Click(kCentre);
        EXPECT_EQ(front.clicks, c.frontClicks);
        EXPECT_EQ(back.clicks, c.backClicks);
        Destroy(root);
        // The step carries out the destruction, so the next case starts without these buttons at
        // the same spot.
        runtime->Step();
    }
}

// All the buttons here cover the centre, so each click shows which canvas is on top at that
// moment.
TEST_F(EventSystemTest, CanvasesDrawBySortingOrderThenCreation) {
    ClickTarget& onFirst = MakeButton("OnFirst", canvasObject, {0.0f, 0.0f}, {200.0f, 200.0f});
    GameObject* second = GameObject::CreateWithTransform<RectTransform>("Second canvas");
    auto* secondCanvas = second->AddComponent<Canvas>();
    ClickTarget& onSecond = MakeButton("OnSecond", second, {0.0f, 0.0f}, {200.0f, 200.0f});
    Click(kCentre);
    EXPECT_EQ(onSecond.clicks, 1);  // equal sorting order: the later canvas is on top
    // The second canvas keeps its lower order, so 5 now outweighs its later creation.
    canvas->sortingOrder = 5;
    Click(kCentre);
    EXPECT_EQ(onFirst.clicks, 1);
    // A nested canvas that overrides the sorting rises above both.
    RectTransform* popup = Place("Popup", second, {0.0f, 0.0f}, {100.0f, 100.0f});
    auto* popupCanvas = popup->GetGameObject()->AddComponent<Canvas>();
    // Without the override the popup would be sorted as part of the second canvas, which lies
    // under the first. With it, its own 10 is compared with the 5 of the first canvas.
    popupCanvas->overrideSorting = true;
    popupCanvas->sortingOrder = 10;
    ClickTarget& onPopup = MakeButton("OnPopup", popup->GetGameObject(), {0.0f, 0.0f}, {100.0f, 100.0f});
    Click(kCentre);
    EXPECT_EQ(onPopup.clicks, 1);
    // A disabled canvas draws nothing, its nested ones included.
    secondCanvas->SetEnabled(false);
    // The popup still has the highest sorting order, but its parent canvas is off, so the click
    // drops to the first canvas and the popup's count stays at 1.
    Click(kCentre);
    EXPECT_EQ(onFirst.clicks, 2);
    EXPECT_EQ(onPopup.clicks, 1);
}

// Compares three ways of showing a canvas: fixed in front of a camera, standing in the world, and
// laid over the screen. Positions are worked out from the camera's view and then clicked, so
// drawing and hit testing must agree.
TEST_F(EventSystemTest, CanvasesSeenThroughACameraAreClickedWhereTheyAppear) {
    // The overlay is switched off first and comes back near the end, where its rank over the
    // camera canvases is checked.
    canvas->SetEnabled(false);
    GameObject* eye = GameObject::Create("Main Camera");
    eye->SetTag("MainCamera");
    eye->GetTransform()->SetPosition({0.0f, 0.0f, -10.0f});
    auto* camera = eye->AddComponent<Camera>();

    // In front of the camera, filling its view: placed as an overlay would be.
    GameObject* hud = GameObject::CreateWithTransform<RectTransform>("Hud");
    auto* hudCanvas = hud->AddComponent<Canvas>();
    hudCanvas->renderMode = RenderMode::ScreenSpaceCamera;
    hudCanvas->worldCamera = camera;
    // The camera stands at z = -10 and looks along +z, so a plane 10 units ahead lies at the
    // origin. That is why the position below is expected to have length 0.
    hudCanvas->planeDistance = 10.0f;
    // Refresh places the canvas at once, so the checks need no frame in between.
    hudCanvas->Refresh();
    EXPECT_NEAR(glm::length(hud->GetTransform()->Position()), 0.0f, 1e-3f);
    ClickTarget& onHud = MakeButton("OnHud", hud, {-300.0f, 0.0f}, {200.0f, 100.0f});
    Rect shown = onHud.image->GetRectTransform()->ScreenRect();
    // The button's centre is at 540 - 300 = 240 and it is 200 wide, so its left edge is at 140.
    EXPECT_NEAR(shown.x, 140.0f, 0.05f);
    EXPECT_NEAR(shown.width, 200.0f, 0.05f);
    Click(kCentre + Vector2(-300.0f, 0.0f));
    EXPECT_EQ(onHud.clicks, 1);

    // It follows the camera and its view, and is put back where anything else moved it.
    eye->GetTransform()->SetPosition({2.0f, 0.0f, -10.0f});
    hudCanvas->Refresh();
    EXPECT_NEAR(hud->GetTransform()->Position().x, 2.0f, 1e-3f);
    // The scale is kept for comparison, because a narrower view shows a smaller area at the same
    // distance and the canvas must shrink to fill it.
    const float unitAt60 = hud->GetTransform()->LocalScale().x;
    camera->fieldOfView = 30.0f;
    hudCanvas->Refresh();
    // The visible height goes with the tangent of half the angle. Going from 60 to 30 degrees
    // gives tan 15 / tan 30, about 0.46, which is below the 0.6 allowed here.
    EXPECT_LT(hud->GetTransform()->LocalScale().x, unitAt60 * 0.6f);
    hud->GetTransform()->SetPosition({9.0f, 9.0f, 9.0f});
    hudCanvas->Refresh();
    EXPECT_NEAR(hud->GetTransform()->Position().x, 2.0f, 1e-3f);
    // The view and the camera position are put back, since the sign's position and the later click
    // on the overlay are worked out for them.
    camera->fieldOfView = 60.0f;
    eye->GetTransform()->SetPosition({0.0f, 0.0f, -10.0f});
    hudCanvas->Refresh();

    // A sign standing in the world, 4 by 2 units, seen through the main camera.
    GameObject* sign = GameObject::CreateWithTransform<RectTransform>("Sign");
    auto* signCanvas = sign->AddComponent<Canvas>();
    signCanvas->renderMode = RenderMode::WorldSpace;
    auto* signRect = static_cast<RectTransform*>(sign->GetTransform());
    signRect->SetSizeDelta({4.0f, 2.0f});
    signRect->SetPosition({3.0f, 0.0f, 0.0f});
    // World canvas units are world units here, so a button of 4 by 2 covers the whole sign.
    ClickTarget& onSign = MakeButton("OnSign", sign, {0.0f, 0.0f}, {4.0f, 2.0f});
    Vector2 signCentre = onSign.image->GetRectTransform()->ScreenCenter();
    // At distance 10 with a 60 degree view, 20 * tan 30 = 11.55 units fill the 1920 pixels of
    // height, about 166.3 pixels a unit. Three units to the right is then 498.8 pixels, giving x =
    // 1038.8, still on the 1080 wide screen.
    EXPECT_NEAR(signCentre.x, 540.0f + 3.0f * 1920.0f / (20.0f * std::tan(glm::radians(30.0f))), 0.05f);
    EXPECT_NEAR(signCentre.y, 960.0f, 0.05f);
    Click(signCentre);
    EXPECT_EQ(onSign.clicks, 1);

    // The overlay draws over what the camera shows, whatever the sorting order.
    canvas->SetEnabled(true);
    hudCanvas->sortingOrder = 100;
    // Same place and size on screen as the Hud button, so the two compete for the same click.
    ClickTarget& onOverlay = MakeButton("OnOverlay", canvasObject, {-300.0f, 0.0f}, {200.0f, 100.0f});
    Click(kCentre + Vector2(-300.0f, 0.0f));
    EXPECT_EQ(onOverlay.clicks, 1);
    EXPECT_EQ(onHud.clicks, 1);

    // Nothing sees the sign without a camera.
    eye->SetActive(false);
    // The saved screen point is used, because the sign's position can no longer be worked out
    // through an active camera.
    Click(signCentre);
    EXPECT_EQ(onSign.clicks, 1);
}

// A click needs its press and its release on the same button. Both halves are tried separately,
// then a slide that returns, then a cancelled touch.
TEST_F(EventSystemTest, PressAndReleaseMustBothBeOnTheButton) {
    ClickTarget& button = MakeButton("Button", canvasObject, {0.0f, 0.0f}, {200.0f, 200.0f});
    Vector2 outside = kCentre + Vector2(0.0f, 300.0f);
    InputDriver& driver = Driver();
    // Frames are numbered from the first one with no input queued, so this script does not mix
    // with earlier input.
    int64_t f = driver.FirstFreeFrame();
    driver.Press(kCentre, 0, f);
    driver.Release(outside, 0, f + 1);
    // The second attempt is the mirror of the first: pressed 300 above the centre, well outside
    // the button's 100, and released on it.
    driver.Press(outside, 0, f + 2);
    driver.Release(kCentre, 0, f + 3);
    RunThrough(f + 3);
    EXPECT_EQ(button.clicks, 0);
    // Sliding off and back on before the release (less than a drag's threshold in all) still clicks.
    f = driver.FirstFreeFrame();
    driver.Press(kCentre, 0, f);
    driver.Move(kCentre + Vector2(5.0f, 0.0f), 0, f + 1);
    driver.Release(kCentre, 0, f + 2);
    RunThrough(f + 2);
    EXPECT_EQ(button.clicks, 1);
    // A cancelled touch clicks nothing.
    driver.Press(kCentre);
    driver.Cancel();
    // Running through the first free frame plays everything queued before it, the cancel included.
    RunThrough(driver.FirstFreeFrame());
    EXPECT_EQ(button.clicks, 1);
}

// The list of handlers can change while it is being run. A handler added during a click must wait
// for the next one.
TEST_F(EventSystemTest, ClickHandlersRunInBindingOrderAndChangeAtRunTime) {
    ClickTarget& target = MakeButton("Button", canvasObject, {0.0f, 0.0f}, {200.0f, 200.0f});
    std::vector<std::string> calls;
    target.button->onClick.Add([&] { calls.push_back("first"); });
    // The returned subscription identifies this one handler, so it can be removed without touching
    // its neighbours.
    Subscription second = target.button->onClick.Add([&] { calls.push_back("second"); });
    target.button->onClick.Add([&] {
        calls.push_back("third");
        // Runs on every click, so a further handler is added each time. The second click still
        // logs a single extra call, because the one it adds itself does not run yet.
        target.button->onClick.Add([&] { calls.push_back("added during a click"); });
    });
    Click(target.button);
    EXPECT_EQ(calls, (std::vector<std::string>{"first", "second", "third"}));
    calls.clear();
    target.button->onClick.Remove(second);
    Click(target.button);
    EXPECT_EQ(calls, (std::vector<std::string>{"first", "third", "added during a click"}));
}

// An exception from a handler is caught and logged with its message, and neither leaves the click
// nor stops the next one.
TEST_F(EventSystemTest, AFailingHandlerIsLoggedAndTheGameGoesOn) {
    ClickTarget& target = MakeButton("Broken", canvasObject, {0.0f, 0.0f}, {200.0f, 200.0f});
    target.button->onClick.Add([] { throw std::runtime_error("Invalid CustomizeType at Row"); });
    // Capturing starts just before the click, so the count of 1 covers that click alone.
    LogCapture capture;
    Click(target.button);
    EXPECT_EQ(capture.Count("Event handler: Invalid CustomizeType at Row"), 1);
    EXPECT_EQ(target.clicks, 1);  // bound before the failing one
    Click(target.button);
    EXPECT_EQ(target.clicks, 2);
}

TEST_F(EventSystemTest, AButtonThatDestroysItselfOnClickIsSafe) {
    ClickTarget& target = MakeButton("Once", canvasObject, {0.0f, 0.0f}, {200.0f, 200.0f});
    Button* button = target.button;
    // The object goes away from inside its own click event, while the event system is still
    // delivering that click.
    button->onClick.Add(button, [button] { Destroy(button->GetGameObject()); });
    Click(button);
    runtime->Step();
    // The search covers the whole scene, which works because this test made no other button.
    EXPECT_EQ(FindObjectOfType<Button>(), nullptr);
    Click(kCentre);  // nothing there any more
}

// Each pointer must remember its own press. With one shared record the second press would
// overwrite the first, and one of the two clicks would be lost.
TEST_F(EventSystemTest, TwoFingersClickTwoButtonsAtOnce) {
    ClickTarget& left = MakeButton("Left", canvasObject, {-300.0f, 0.0f}, {200.0f, 200.0f});
    ClickTarget& right = MakeButton("Right", canvasObject, {300.0f, 0.0f}, {200.0f, 200.0f});
    InputDriver& driver = Driver();
    int64_t f = driver.FirstFreeFrame();
    driver.Press(kCentre + Vector2(-300.0f, 0.0f), 0, f);
    driver.Press(kCentre + Vector2(300.0f, 0.0f), 1, f);
    driver.Release(kCentre + Vector2(-300.0f, 0.0f), 0, f + 1);
    driver.Release(kCentre + Vector2(300.0f, 0.0f), 1, f + 1);
    RunThrough(f + 1);
    EXPECT_EQ(left.clicks, 1);
    EXPECT_EQ(right.clicks, 1);
}

// Calls the hit test directly, without input or frames, and checks the content and order of the
// list.
TEST_F(EventSystemTest, HitsListEveryGraphicUnderThePointerTopmostFirstWithTheirTags) {
    Image* panel = Add<Image>("Panel", canvasObject, {0.0f, 0.0f}, {800.0f, 800.0f});
    Image* passThrough = Add<Image>("Hint", canvasObject, {0.0f, 0.0f}, {300.0f, 300.0f});
    // The tag does not filter anything in the hit test. It is passed along with the hit, and the
    // object still comes first in the list.
    passThrough->GetGameObject()->SetTag("IgnoreSomeRaycast");
    Image* label = Add<Image>("Label", canvasObject, {0.0f, 0.0f}, {100.0f, 100.0f});
    // The label is the topmost image at the centre, yet it must be missing from the hits.
    label->raycastTarget = false;

    PointerEventData probe(events);
    probe.position = kCentre;
    std::vector<RaycastResult> hits{RaycastResult{}};  // cleared by the cast
    events->RaycastAll(probe, hits);
    ASSERT_EQ(hits.size(), 2u);
    EXPECT_EQ(hits[0].gameObject.Get(), passThrough->GetGameObject());
    EXPECT_EQ(hits[0].gameObject->Tag(), "IgnoreSomeRaycast");
    EXPECT_EQ(hits[0].index, 0);
    EXPECT_EQ(hits[1].gameObject.Get(), panel->GetGameObject());
    EXPECT_EQ(hits[1].gameObject->Tag(), "Untagged");
    EXPECT_EQ(hits[1].index, 1);

    // 300 is beyond the hint's half height of 150 and within the panel's 400.
    probe.position = kCentre + Vector2(0.0f, 300.0f);  // the panel only
    events->RaycastAll(probe, hits);
    ASSERT_EQ(hits.size(), 1u);
    EXPECT_EQ(hits[0].gameObject.Get(), panel->GetGameObject());

    // The panel spans x 140 to 940 and y 560 to 1360, so this corner point misses it and the list
    // must come back empty.
    probe.position = {5.0f, 5.0f};
    events->RaycastAll(probe, hits);
    EXPECT_TRUE(hits.empty());
}

// The cases build on one another: each change stays in force for those after it, so their order
// matters.
TEST_F(EventSystemTest, HitsFollowEveryChangeBetweenTwoHitTestsOfOneFrame) {
    // The graphics each canvas draws are kept between hit tests; each change must show in the very next one.
    Add<Image>("Back", canvasObject, {0.0f, 0.0f}, {600.0f, 600.0f});
    RectTransform* popup = Place("Popup", canvasObject, {0.0f, 0.0f}, {300.0f, 300.0f});
    auto* popupCanvas = popup->GetGameObject()->AddComponent<Canvas>();
    // Has no effect until the canvas overrides the sorting. Until then its graphics keep their
    // place among the siblings, between Back and Front.
    popupCanvas->sortingOrder = 10;
    Add<Image>("Inner", popup->GetGameObject(), {0.0f, 0.0f}, {100.0f, 100.0f});
    Image* front = Add<Image>("Front", canvasObject, {0.0f, 0.0f}, {200.0f, 200.0f});
    struct Case {
        const char* name;
        std::function<void()> change;
        std::vector<std::string> hits;  // topmost first
    };
    const std::vector<Case> cases = {
        {"as built", [] {}, {"Front", "Inner", "Back"}},
        {"the nested canvas sorts on its own", [&] { popupCanvas->overrideSorting = true; }, {"Inner", "Front", "Back"}},
        {"and joins its parent again", [&] { popupCanvas->overrideSorting = false; }, {"Front", "Inner", "Back"}},
        {"a graphic added on top", [&] { Add<Image>("Top", canvasObject, {0.0f, 0.0f}, {50.0f, 50.0f}); },
         {"Top", "Front", "Inner", "Back"}},
        {"one moved to the bottom", [&] { front->GetTransform()->SetAsFirstSibling(); }, {"Top", "Inner", "Back", "Front"}},
        {"one hidden", [&] { popup->GetGameObject()->SetActive(false); }, {"Top", "Back", "Front"}},
        {"one disabled", [&] { front->SetEnabled(false); }, {"Top", "Back"}},
    };
    PointerEventData probe(events);
    probe.position = kCentre;
    std::vector<RaycastResult> hits;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // No frame runs between the change and the cast, so a list of graphics that was refreshed
        // once a frame would still show the old order.
        c.change();
        events->RaycastAll(probe, hits);
        std::vector<std::string> names;
        // The popup has no graphic of its own, so it adds no name; its Inner image stands for it.
        for (const RaycastResult& hit : hits) names.push_back(hit.gameObject->GetName());
        EXPECT_EQ(names, c.hits);
    }
}

// Touch 0 and the mouse share a position but differ once the touch ends: the finger then points at
// nothing, while the mouse goes on hovering.
TEST_F(EventSystemTest, PointerOverUIFollowsTheFingerOnScreen) {
    Add<Image>("Panel", canvasObject, {0.0f, 0.0f}, {200.0f, 200.0f});
    EXPECT_EQ(EventSystem::Current(), events);
    InputDriver& driver = Driver();
    driver.Press(kCentre);
    runtime->Step();
    EXPECT_TRUE(events->IsPointerOverGameObject(0));
    EXPECT_TRUE(events->IsPointerOverGameObject());  // the mouse is the same pointer
    EXPECT_FALSE(events->IsPointerOverGameObject(1));  // no second finger
    // The panel spans x 440 to 640, so this point is off it while the finger is still down.
    driver.Move({10.0f, 10.0f});
    runtime->Step();
    EXPECT_FALSE(events->IsPointerOverGameObject(0));
    driver.Release({10.0f, 10.0f});
    driver.Move(kCentre);
    RunThrough(driver.FirstFreeFrame());
    EXPECT_FALSE(events->IsPointerOverGameObject(0));  // the finger is up
    EXPECT_TRUE(events->IsPointerOverGameObject());    // the mouse still hovers over the panel

    // Deactivating the object that holds the event system withdraws it as the current one.
    events->GetGameObject()->SetActive(false);
    EXPECT_EQ(EventSystem::Current(), nullptr);
}

/// Records the pointer events it receives.
class Recorder : public Component,
                 public IPointerDownHandler,
                 public IPointerUpHandler,
                 public IPointerClickHandler,
                 public IBeginDragHandler,
                 public IDragHandler,
                 public IEndDragHandler {
public:
    std::vector<std::string> events;
    void OnPointerDown(PointerEventData&) override { events.push_back("down"); }
    void OnPointerUp(PointerEventData&) override { events.push_back("up"); }
    void OnPointerClick(PointerEventData&) override { events.push_back("click"); }
    // Each callback is written as text with the value that matters to it, so one comparison checks
    // order and numbers together. A begin logs the position, a drag the movement since the last
    // event.
    void OnBeginDrag(PointerEventData& e) override { events.push_back(fmt::format("begin {} {}", e.position.x, e.position.y)); }
    void OnDrag(PointerEventData& e) override { events.push_back(fmt::format("drag {} {}", e.delta.x, e.delta.y)); }
    // Logs whether the pointer still counts as dragging while the end is being delivered; the
    // tests expect true.
    void OnEndDrag(PointerEventData& e) override { events.push_back(fmt::format("end {}", e.dragging)); }
};

TEST_F(EventSystemTest, ADragDeliversBeginDragWithDeltasAndEnd) {
    Image* surface = Add<Image>("Surface", canvasObject, {0.0f, 0.0f}, {800.0f, 800.0f});
    auto* recorder = surface->GetGameObject()->AddComponent<Recorder>();
    // Four steps cover (200, -40), so each moves by (50, -10). The first step already passes the
    // threshold: it begins the drag at (590, 950) and also delivers its own movement, which makes
    // four drag entries.
    RunThrough(Driver().Drag(kCentre, kCentre + Vector2(200.0f, -40.0f), 4, 1));
    // The click still arrives because the same object took both the press and the drag. The end of
    // the drag comes after it.
    EXPECT_EQ(recorder->events, (std::vector<std::string>{"down", "begin 590 950", "drag 50 -10", "drag 50 -10", "drag 50 -10",
                                                          "drag 50 -10", "up", "click", "end true"}));
    recorder->events.clear();
    // Movement below the threshold is no drag.
    RunThrough(Driver().Drag(kCentre, kCentre + Vector2(6.0f, 6.0f), 2));
    // The whole way is about 8.5 pixels, so the press stays an ordinary click.
    EXPECT_EQ(recorder->events, (std::vector<std::string>{"down", "up", "click"}));
}

// The press goes to the cell and the drag to the nearest parent that handles one. Once these are
// different objects, the start of the drag takes the press from the cell, so letting go does not
// click it.
TEST_F(EventSystemTest, DragHandlersAreFoundOnParentsAndTakeThePressAway) {
    Image* list = Add<Image>("List", canvasObject, {0.0f, 0.0f}, {800.0f, 800.0f});
    auto* listRecorder = list->GetGameObject()->AddComponent<Recorder>();
    // The cell can be clicked but not dragged; the list behind it takes the drag.
    Image* cell = Add<Image>("Cell", list->GetGameObject(), {0.0f, 0.0f}, {200.0f, 200.0f});
    auto* cellButton = cell->GetGameObject()->AddComponent<Button>();
    int clicks = 0;
    cellButton->onClick.Add([&] { ++clicks; });
    RunThrough(Driver().Drag(kCentre, kCentre + Vector2(0.0f, 150.0f), 3));
    EXPECT_EQ(clicks, 0);
    // The list logs no down, up or click, since the cell took the press. The way of 150 in three
    // steps gives 50 each, beginning at 960 + 50 = 1010.
    EXPECT_EQ(listRecorder->events, (std::vector<std::string>{"begin 540 1010", "drag 0 50", "drag 0 50", "drag 0 50", "end true"}));
    // The press was given up when the drag began, so the button must not be left looking pressed.
    EXPECT_EQ(cellButton->CurrentSelectionState(), UI::Selectable::SelectionState::Selected);
    // A plain click afterwards shows that the drag left no state behind that blocks the button.
    Click(cellButton);
    EXPECT_EQ(clicks, 1);
}

}  // namespace
