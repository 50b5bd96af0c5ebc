/*
 * Tests when a rewarded-video button becomes clickable, using a native side whose readiness is a
 * plain flag. RVButton learns of readiness in three ways: a check when it is enabled, the ready
 * event passed on by AdManager, and a repeated poll. The flag and the delivered message are set
 * separately, so each way can be tested without the others.
 */
#include "services/RVButton.h"

#include "engine/Assets.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/RectTransform.h"
#include "engine/Sprite.h"
#include "engine/UIButton.h"
#include "engine/UIImage.h"
#include "services/AdManager.h"
#include "services/native/NativeBridge.h"
#include "services/native/NativeSdk.h"
#include "tests/services/SdkFixture.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

using namespace Engine;
using namespace Harvane::QeltPlugins;
using Glimmora::AdManager;
using Glimmora::RVButton;
using Glimmora::Testing::SdkTest;

namespace {

/// A native side whose rewarded-video readiness the test sets; it never reports it by itself.
class ReadinessNative : public NativeSdk {
public:
    // Changing this tells nobody; a button notices it only when it asks, or when a test delivers
    // the message.
    bool ready = false;
    bool HasService(std::string_view) const override { return true; }
    NativeValue Call(std::string_view getter, std::string_view method, const NativeArgs&) override {
        // Just this one query is answered; other calls get an empty value.
        if (getter == "getRewardedAds" && method == "isReady") return ready;
        return {};
    }
    NativeValue CallStatic(std::string_view, std::string_view, const NativeArgs&) override { return {}; }
    std::vector<NativeMessage> TakeDueMessages(double) override { return {}; }
};

class RVButtonTest : public SdkTest {
protected:
    void SetUp() override {
        auto owned = std::make_unique<ReadinessNative>();
        // The plain pointer is taken before the move, since the bridge owns the object afterwards
        // and the tests still need to set its flag.
        native = owned.get();
        runtime->Service<NativeBridge>().Install(std::move(owned));
        MakeBridge();
        ads = GameObject::Create("AdManager")->AddComponent<AdManager>();
        auto& assets = runtime->Service<AssetDatabase>();
        active = assets.Add<Sprite>("Test/RV active", std::make_unique<Sprite>());
        inactive = assets.Add<Sprite>("Test/RV inactive", std::make_unique<Sprite>());
    }

    /// A button with its video icon and an RVButton, built inactive and then activated (as a panel opening).
    RVButton* MakeButton(bool isRV = true) {
        GameObject* object = GameObject::CreateWithTransform<RectTransform>("Watch button");
        // Kept inactive while the components and fields are filled in, so that RVButton's first
        // check, on activation, finds its button and icon already set.
        object->SetActive(false);
        button = object->AddComponent<UI::Button>();
        icon = GameObject::CreateWithTransform<RectTransform>("Icon", object)->AddComponent<UI::Image>();
        auto* rv = object->AddComponent<RVButton>();
        rv->isRV = isRV;
        rv->rvButton = button;
        rv->affectIconState = true;
        rv->rvIcon = Glimmora::RVIcon{icon, active, inactive};
        object->SetActive(true);
        return rv;
    }

    // None of these is owned here. The button and icon pointers belong to the latest MakeButton
    // call and dangle once that object is destroyed.
    ReadinessNative* native = nullptr;
    AdManager* ads = nullptr;
    Sprite* active = nullptr;
    Sprite* inactive = nullptr;
    UI::Button* button = nullptr;
    UI::Image* icon = nullptr;
};

TEST_F(RVButtonTest, EnabledWhileAVideoIsReadyTheButtonIsClickableAtOnce) {
    native->ready = true;
    LogCapture log;
    RVButton* rv = MakeButton();
    EXPECT_TRUE(button->Interactable());
    EXPECT_EQ(icon->sprite.Get(), active);
    EXPECT_TRUE(log.Contains("Button RV Ready : Watch button"));
    // Ready from the start, so no poll may be left running.
    EXPECT_FALSE(rv->IsInvoking());
}

TEST_F(RVButtonTest, NotReadyTheButtonWaitsForTheSdkOrThePollWhicheverComesFirst) {
    struct Case {
        const char* name;
        bool sdkReports;     // the SDK reports readiness after one second
        double readyAfter;   // seconds until the button is clickable
    };
    for (const Case& c : {Case{"the SDK reports first", true, 1.0}, Case{"the poll finds it", false, 3.0}}) {
        SCOPED_TRACE(c.name);
        native->ready = false;
        LogCapture log;
        RVButton* rv = MakeButton();
        EXPECT_FALSE(button->Interactable());
        EXPECT_EQ(icon->sprite.Get(), inactive);
        EXPECT_TRUE(log.Contains("Button RV NOT Ready : Watch button"));

        // The flag turns true at 0.5 s, between two polls. At 1.0 s the button is clickable only
        // in the row where the message was delivered; in the other it waits for the poll, which
        // has run by 3.1 s.
        runtime->StepFor(0.5);
        native->ready = true;
        runtime->StepFor(0.5);
        if (c.sdkReports) Deliver("OnRewardedAdsReady", R"({"loaded":true,"error":""})");
        EXPECT_EQ(button->Interactable(), c.sdkReports);
        runtime->StepFor(2.1);
        EXPECT_TRUE(button->Interactable());
        EXPECT_EQ(icon->sprite.Get(), active);
        runtime->StepFor(0.1);
        EXPECT_FALSE(rv->IsInvoking()) << "polling stops once clickable";
        // The old button is removed before the next row, so that its handler and poll cannot take
        // part in it.
        Destroy(rv->GetGameObject());
        Frames(1);
    }
}

TEST_F(RVButtonTest, ANotReadyReportLeavesTheButtonWaiting) {
    MakeButton();
    Deliver("OnRewardedAdsReady", R"({"loaded":false,"error":"No fill"})");
    EXPECT_FALSE(button->Interactable());
}

TEST_F(RVButtonTest, ADisabledButtonStopsWaiting) {
    RVButton* rv = MakeButton();
    // Read after the button has subscribed and compared relatively, because the event is static
    // and may have other handlers.
    int handlers = AdManager::AdsReadyEvent.HandlerCount();
    rv->SetEnabled(false);
    EXPECT_EQ(AdManager::AdsReadyEvent.HandlerCount(), handlers - 1);
    EXPECT_FALSE(rv->IsInvoking());
    native->ready = true;
    // Both ways are tried after disabling: the message at once, then four seconds, longer than the
    // poll needs. Neither may reach the button.
    Deliver("OnRewardedAdsReady", R"({"loaded":true,"error":""})");
    runtime->StepFor(4.0);
    EXPECT_FALSE(button->Interactable());
}

TEST_F(RVButtonTest, AButtonThatIsNoRewardedButtonIsLeftAlone) {
    for (bool ready : {false, true}) {
        SCOPED_TRACE(ready);
        native->ready = ready;
        // With isRV false the button stays clickable and the icon gets no sprite, whether or not a
        // video is ready.
        RVButton* rv = MakeButton(false);
        runtime->StepFor(4.0);
        EXPECT_TRUE(button->Interactable());
        EXPECT_EQ(icon->sprite.Get(), nullptr);
        Destroy(rv->GetGameObject());
        Frames(1);
    }
    native->ready = false;
    RVButton* rv = MakeButton();
    // This button was already made not clickable, and switching it off does not undo that: it
    // stays as it was and ignores the report.
    rv->DisableRVButton();
    native->ready = true;
    Deliver("OnRewardedAdsReady", R"({"loaded":true,"error":""})");
    EXPECT_FALSE(button->Interactable()) << "switched off after it was made not clickable";
}

TEST_F(RVButtonTest, WithAdvertisementsOffTheButtonIsClickableAtOnce) {
    // Set before the button is made, since the check happens on activation. The native flag is
    // still false, so being clickable comes from this setting alone.
    ads->disableAds = true;
    RVButton* rv = MakeButton();
    EXPECT_TRUE(button->Interactable());
    EXPECT_FALSE(rv->IsInvoking());
}

}  // namespace
