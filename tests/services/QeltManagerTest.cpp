/*
 * Drives the QeltManager bridge from request to callback on a runtime that is stepped by hand,
 * with a simulated native SDK, a stub without services, or no native side at all. The usual order
 * is to install the native side, make the bridge, let the simulated ads load, make a request, then
 * step the runtime and compare what the callbacks recorded. Deliver hands in a native message
 * directly, so a test picks its text and its moment. Pending requests and stored consent are read
 * through static plugin functions, apart from the bridge object.
 */
#include "services/QeltManager.h"

#include "engine/AtomicFile.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/SceneManager.h"
#include "services/QeltPlugins/QeltInterstitials.h"
#include "services/QeltPlugins/QeltPrivacySettings.h"
#include "services/QeltPlugins/QeltRewardedAds.h"
#include "services/native/NativeBridge.h"
#include "services/native/NativeSdkSimulator.h"
#include "tests/services/SdkFixture.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <functional>
#include <optional>
#include <string>
#include <vector>

using namespace Engine;
using namespace Harvane::QeltPlugins;
using Glimmora::QeltManager;
using Glimmora::QeltManagerSettings;
using Glimmora::Testing::SdkTest;
using Glimmora::Testing::TempDir;

namespace {

class QeltManagerTest : public SdkTest {};

// ---- every advertisement request ends in exactly one call of its action ------------------------------------------

struct RewardedCase {
    const char* name;
    SdkAdsMode mode;
    int requests;                          // made back to back, the second while the first is pending
    std::optional<std::string> injected;   // a closed message delivered while the first request is pending
    std::vector<bool> expected;            // the results, in the order they arrive
    // What the first ShowRewardingAd call returns. It tells that a video was started, not that it
    // earned a reward: the "closed early" row has true here and false as its answer.
    bool firstShown;
};

// Answers are recorded as pairs of request number and result, so a missing, doubled or swapped
// answer changes the list. The rows with an unusable closed message run in Watch mode, where an
// undisturbed video gives true; their false therefore comes from the message, which counts as no
// reward when it has no readable bool.
TEST_F(QeltManagerTest, EveryRewardedRequestIsAnsweredExactlyOnce) {
    const RewardedCase cases[] = {
        {"watched to the end", SdkAdsMode::Watch, 1, std::nullopt, {true}, true},
        {"closed early", SdkAdsMode::Skip, 1, std::nullopt, {false}, true},
        {"not available", SdkAdsMode::Unavailable, 1, std::nullopt, {false}, false},
        {"malformed closed message", SdkAdsMode::Watch, 1, std::string("{\"shouldReward\": tru"), {false}, true},
        {"closed message without shouldReward", SdkAdsMode::Watch, 1, std::string("{\"reward\": true}"), {false},
         true},
        {"shouldReward of the wrong type", SdkAdsMode::Watch, 1, std::string("{\"shouldReward\": 1}"), {false}, true},
        {"second request while pending", SdkAdsMode::Watch, 2, std::nullopt, {false, false}, true},
    };
    for (const RewardedCase& c : cases) {
        SCOPED_TRACE(c.name);
        // A new runtime for each row keeps an open request or a simulated video of one row from
        // answering in the next.
        FreshRuntime();
        InstallSimulator(SdkSimulatorSettings{c.mode});
        QeltManager* bridge = MakeBridge();
        ASSERT_NE(bridge, nullptr);
        LetAdsLoad();

        std::vector<std::pair<int, bool>> answers;
        bool firstShown = bridge->ShowRewardingAd("RegularHair", [&](bool ok) { answers.emplace_back(0, ok); });
        EXPECT_EQ(firstShown, c.firstShown);
        // No frame has run since the first request, so that one is still open. The row expects
        // {false, false}: neither request is rewarded although the mode is Watch, and the first is
        // answered before the second.
        if (c.requests > 1) bridge->ShowRewardingAd("EyeShadow", [&](bool ok) { answers.emplace_back(1, ok); });
        if (c.injected) {
            // Two frames let the request get under way, yet the simulator has not closed the
            // video, so the injected text is the first close to arrive.
            Frames(2);
            Deliver("OnRewardedAdsClosed", *c.injected);
        }
        // Long enough for the simulator's own close, which gives the first row its true. In the
        // rows with an injected message that close finds the request already answered, so a list
        // with one false also shows that no second answer follows.
        runtime->StepFor(10.0);

        std::vector<bool> results;
        for (size_t i = 0; i < answers.size(); ++i) {
            EXPECT_EQ(answers[i].first, static_cast<int>(i)) << "answered out of order";
            results.push_back(answers[i].second);
        }
        EXPECT_EQ(results, c.expected);
        // The pending state is static and outlives a single call, so it is checked separately: an
        // answered request that stayed registered would not show in the list of results.
        EXPECT_FALSE(QeltRewardedAds::HasPendingRequest());
    }
}

struct InterstitialCase {
    const char* name;
    SdkAdsMode mode;
    int requests;
    bool continuesAtOnce;  // the first continue action ran before ShowInterstitialAd returned
};

// An interstitial has no result to report, so the continue action just records its request number.
// An ad that cannot be shown still has to continue, or the game would wait at that point for good.
TEST_F(QeltManagerTest, EveryInterstitialRequestContinuesExactlyOnce) {
    const InterstitialCase cases[] = {
        {"shown and closed", SdkAdsMode::Watch, 1, false},
        {"not available", SdkAdsMode::Unavailable, 1, true},
        {"second request while pending", SdkAdsMode::Watch, 2, false},
    };
    for (const InterstitialCase& c : cases) {
        SCOPED_TRACE(c.name);
        FreshRuntime();
        InstallSimulator(SdkSimulatorSettings{c.mode});
        QeltManager* bridge = MakeBridge();
        LetAdsLoad();

        std::vector<int> continued;
        bridge->ShowInterstitialAd("PostLevel", [&] { continued.push_back(0); });
        // Read before any frame runs, which separates an action run inside the call (size 1) from
        // one that waits for the ad to close (size 0). In the two-request row it also shows that
        // the first is still open when the second is made.
        EXPECT_EQ(continued.size(), c.continuesAtOnce ? 1u : 0u);
        if (c.requests > 1) bridge->ShowInterstitialAd("PostHairCut", [&] { continued.push_back(1); });
        runtime->StepFor(10.0);

        std::vector<int> expected;
        // One entry per request in the order made, so two requests expect {0, 1}; a repeated
        // continue would lengthen the recorded list.
        for (int i = 0; i < c.requests; ++i) expected.push_back(i);
        EXPECT_EQ(continued, expected);
        EXPECT_FALSE(QeltInterstitials::HasPendingRequest());
    }
}

TEST_F(QeltManagerTest, AWatchedVideoPausesTheMusicWhileItShows) {
    InstallSimulator();
    QeltManager* bridge = MakeBridge();
    LetAdsLoad();
    std::vector<bool> pauses;
    bridge->OnPauseGameMusic.Add([&](bool pause) { pauses.push_back(pause); });
    std::optional<bool> result;
    bridge->ShowRewardingAd("CollectReward", [&](bool ok) { result = ok; });
    // One second falls while the video is showing: the pause has been raised and the result is
    // still open. The next three seconds carry the clock past the close, which brings both the
    // resume and the result.
    runtime->StepFor(1.0);
    EXPECT_EQ(pauses, (std::vector<bool>{true}));
    EXPECT_FALSE(result.has_value()) << "answered before the video closed";
    runtime->StepFor(3.0);
    EXPECT_EQ(pauses, (std::vector<bool>{true, false}));
    EXPECT_EQ(result, true);
}

TEST_F(QeltManagerTest, WithoutANativeSideEveryRequestStillAnswersAtOnce) {
    // No native side is installed here. The results are compared before any frame has run, so both
    // actions must have run inside their calls.
    QeltManager* bridge = MakeBridge();
    std::vector<bool> results;
    int continued = 0;
    EXPECT_FALSE(bridge->ShowRewardingAd("RegularHair", [&](bool ok) { results.push_back(ok); }));
    EXPECT_FALSE(bridge->ShowInterstitialAd("PostLevel", [&] { ++continued; }));
    EXPECT_EQ(results, (std::vector<bool>{false}));
    EXPECT_EQ(continued, 1);
    EXPECT_FALSE(bridge->IsRewardAdReady());
    EXPECT_FALSE(bridge->ShowBanners());
    EXPECT_FALSE(bridge->IsConnectedToTheInternet());
    EXPECT_FALSE(bridge->ShouldShowAgeGate());
    EXPECT_FALSE(bridge->ShouldShowPrivacySettings());
    // Without a native side the stored consent reads as UNKNOWN, whereas a fresh simulator gives
    // UA, the state of a user who has not answered.
    EXPECT_EQ(QeltPrivacySettings::CustomConsentGetConsent(), ConsentType::UNKNOWN);
    // The frames give a late second answer the chance to arrive; the counts must stay at one.
    Frames(10);
    EXPECT_EQ(results.size(), 1u);
    EXPECT_EQ(continued, 1);
}

/// A native side that gives no service object at all.
class NoServicesNative : public NativeSdk {
public:
    bool HasService(std::string_view) const override { return false; }
    // An empty NativeValue stands for no reply, so nothing a caller reads from this native side
    // can pass for a real answer.
    NativeValue Call(std::string_view, std::string_view, const NativeArgs&) override { return {}; }
    NativeValue CallStatic(std::string_view, std::string_view, const NativeArgs&) override { return {}; }
    std::vector<NativeMessage> TakeDueMessages(double) override { return {}; }
};

TEST_F(QeltManagerTest, AMissingNativeServiceIsReportedAndTheRequestStillAnswered) {
    // Unlike the test before, a native side is present and only its services are absent. That is
    // the case which must be logged as well as answered.
    runtime->Service<NativeBridge>().Install(std::make_unique<NoServicesNative>());
    QeltManager* bridge = MakeBridge();
    // Capturing starts after MakeBridge, so the expected line has to come from the request and not
    // from the set-up.
    LogCapture log;
    std::vector<bool> results;
    bridge->ShowRewardingAd("EyeBall", [&](bool ok) { results.push_back(ok); });
    EXPECT_TRUE(log.Contains("QeltRewardedAds::AndroidImpl: failed to get native instance."));
    EXPECT_EQ(results, (std::vector<bool>{false}));
}

// ---- the bridge's own events ---------------------------------------------------------------------------------------

TEST_F(QeltManagerTest, AResumeWithoutAnEarlierPauseRaisesNothing) {
    InstallSimulator();
    QeltManager* bridge = MakeBridge();
    std::vector<bool> pauses;
    bridge->OnPauseGameMusic.Add([&](bool pause) { pauses.push_back(pause); });
    // Nothing holds the pause yet, so this close must not tell the game to resume music it never
    // paused.
    Deliver("OnInterstitialClosed", "{}");
    EXPECT_TRUE(pauses.empty());
    // Two sources take the pause and each raises true. Closing the interstitial leaves the
    // banner's modal view as holder, so nothing is raised; closing that view releases the last one
    // and raises false. The list grows from {true} to {true, true} and ends as {true, true,
    // false}.
    Deliver("OnInterstitialShown", "{}");
    Deliver("BannersOnModalViewShown", "{}");
    Deliver("OnInterstitialClosed", "{}");
    EXPECT_EQ(pauses, (std::vector<bool>{true, true})) << "a source still holds the pause";
    Deliver("BannersOnModalViewClosed", "{}");
    EXPECT_EQ(pauses, (std::vector<bool>{true, true, false}));
    // Cleared once the last source has let go, so a further close would again raise nothing.
    EXPECT_FALSE(bridge->shoulHandlePauseGameMusic);
}

// The event is raised once for every payload, even an unreadable one, and its argument carries the
// decision. The match is exact: "ANY" applies, while "any" and the number 3 do not.
TEST_F(QeltManagerTest, ConsentFormTypeDecidesTheConsentFormEvent) {
    struct Case {
        const char* payload;
        bool expected;
    };
    const Case cases[] = {
        {R"({"consentFormType":"NONE"})", false},
        {R"({"consentFormType":"ANY"})", true},
        {R"({"consentFormType":"NO_PURCHASE"})", true},
        {R"({"consentFormType":"any"})", false},
        {R"({"consentFormType":3})", false},
        {"not json", false},
    };
    InstallSimulator();
    QeltManager* bridge = MakeBridge();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.payload);
        std::vector<bool> raised;
        Subscription sub = bridge->OnGDPRConsentFormReadyEvent.Add([&](bool applies) { raised.push_back(applies); });
        Deliver("OnRemoteConsentModeReady", c.payload);
        EXPECT_EQ(raised, (std::vector<bool>{c.expected}));
        // The handler holds a reference to this pass's vector. Left subscribed, it would write to
        // a destroyed object on the next row's message.
        bridge->OnGDPRConsentFormReadyEvent.Remove(sub);
    }
}

TEST_F(QeltManagerTest, ReadinessEventsReachTheGameOnlyWhenReady) {
    InstallSimulator();
    QeltManager* bridge = MakeBridge();
    int rvReady = 0;
    int moreAppsReady = 0;
    bridge->OnRVReadyEvent.Add([&] { ++rvReady; });
    bridge->OnMoreAppsReadyEvent.Add([&] { ++moreAppsReady; });
    // A report with loaded false is a finished attempt without an ad, so it must not be passed on
    // as readiness.
    Deliver("OnRewardedAdsReady", R"({"loaded":false,"error":"No fill"})");
    Deliver("OnPromotionLoaded", R"({"loaded":false})");
    EXPECT_EQ(rvReady, 0);
    EXPECT_EQ(moreAppsReady, 0);
    // The simulator now reports its own loads. Exactly one event each shows that the two failed
    // reports before were neither counted nor held back for later.
    LetAdsLoad();
    EXPECT_EQ(rvReady, 1);
    EXPECT_EQ(moreAppsReady, 1);
    EXPECT_TRUE(bridge->IsRewardAdReady());
    EXPECT_TRUE(bridge->IsMoreAppsReady());
}

TEST_F(QeltManagerTest, MoreAppsContinuesOnceAndASecondCloseFindsNothing) {
    InstallSimulator();
    QeltManager* bridge = MakeBridge();
    LetAdsLoad();
    int continued = 0;
    EXPECT_TRUE(bridge->ShowMoreApps([&] { ++continued; }));
    // The simulated promotion closes within this second and uses up the stored action, so the
    // close delivered by hand afterwards has nothing left to run.
    runtime->StepFor(1.0);
    EXPECT_EQ(continued, 1);
    Deliver("OnPromotionClosed", "{}");
    EXPECT_EQ(continued, 1);
}

TEST_F(QeltManagerTest, PrivacySettingsCloseRunsTheActionOnce) {
    InstallSimulator();
    QeltManager* bridge = MakeBridge();
    int closed = 0;
    // The action is kept until the pop-up reports its close, then dropped before a second close
    // can run it again.
    bridge->ShowPrivacySettings([&] { ++closed; });
    runtime->StepFor(1.0);
    EXPECT_EQ(closed, 1);
    Deliver("OnPrivacySettingsPopUpClosed", "{}");
    EXPECT_EQ(closed, 1);
}

// ---- privacy, consent and age ------------------------------------------------------------------------------------

TEST_F(QeltManagerTest, ConsentAnswersDecideWhatThePrivacyQueriesSay) {
    struct Case {
        ConsentType stored;
        bool shouldShowPrivacySettings;
        bool personalized;
    };
    // Only NPA and PA, the two given answers, bring up the privacy settings, and PA alone allows
    // personalized ads. NE and UNKNOWN behave like the unanswered UA in both queries.
    const Case cases[] = {
        {ConsentType::UA, false, false}, {ConsentType::NPA, true, false}, {ConsentType::PA, true, true},
        {ConsentType::NE, false, false}, {ConsentType::UNKNOWN, false, false},
    };
    InstallSimulator();
    QeltManager* bridge = MakeBridge();
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(ConsentTypeName(c.stored)));
        // Set through the plugin and not the bridge, because SetPrivacyConsent takes a bool and so
        // cannot produce UA, NE or UNKNOWN. The bridge must read the same stored value.
        QeltPrivacySettings::CustomConsentSetConsent(c.stored);
        EXPECT_EQ(QeltPrivacySettings::CustomConsentGetConsent(), c.stored);
        EXPECT_EQ(bridge->ShouldShowPrivacySettings(), c.shouldShowPrivacySettings);
        EXPECT_EQ(bridge->ArePersonalizedAdsAccepted(), c.personalized);
    }
}

TEST_F(QeltManagerTest, ConsentIsGivenAsPaOrNpaNeverUa) {
    InstallSimulator();
    QeltManager* bridge = MakeBridge();
    // A refusal is stored as NPA and not left at UA. That matters because NPA counts as answered,
    // which makes ShouldShowPrivacySettings true.
    bridge->SetPrivacyConsent(false);
    EXPECT_EQ(QeltPrivacySettings::CustomConsentGetConsent(), ConsentType::NPA);
    bridge->SetPrivacyConsent(true);
    EXPECT_EQ(QeltPrivacySettings::CustomConsentGetConsent(), ConsentType::PA);
}

TEST_F(QeltManagerTest, NativeConsentTextsMapToConsentTypes) {
    // The native texts are matched in lower case only: "pa" gives PA, while "PA" falls through to
    // UNKNOWN.
    const std::pair<const char*, ConsentType> cases[] = {
        {"ua", ConsentType::UA}, {"npa", ConsentType::NPA},     {"pa", ConsentType::PA},
        {"ne", ConsentType::NE}, {"PA", ConsentType::UNKNOWN}, {"", ConsentType::UNKNOWN},
    };
    for (const auto& [text, type] : cases) EXPECT_EQ(ConsentTypeFromNative(text), type) << text;
}

TEST_F(QeltManagerTest, ConsentAndAgeAreKeptInTheDataFolderAcrossRuns) {
    {
        // The inner scope ends the use of this bridge pointer before the runtime it belongs to is
        // destroyed below.
        InstallSimulator();
        QeltManager* bridge = MakeBridge();
        EXPECT_TRUE(bridge->ShouldShowAgeGate());
        bridge->SetAge(37);
        bridge->SetPrivacyConsent(true);
        EXPECT_FALSE(bridge->ShouldShowAgeGate());
    }
    // The options are copied out before the reset, because the new runtime needs the same data
    // folder and the old one is gone by then.
    RuntimeOptions options = runtime->Options();
    // Reset first, since assigning the new runtime directly would construct it while the old one
    // was still alive, and the two runs would overlap on one folder.
    runtime.reset();
    runtime = std::make_unique<Runtime>(options);
    InstallSimulator();
    QeltManager* bridge = MakeBridge();
    EXPECT_FALSE(bridge->ShouldShowAgeGate());
    EXPECT_TRUE(bridge->ArePersonalizedAdsAccepted());
    // Looks for temporary files that writing sdk_privacy.json could have left beside it; a
    // completed write leaves none.
    for (const auto& entry : std::filesystem::directory_iterator(dataDir.Path()))
        EXPECT_FALSE(IsAtomicWriteLeftover(dataDir.Path() / "sdk_privacy.json", entry.path())) << entry.path();

    // Consent was PA, which makes ShouldShowPrivacySettings true, so the false below shows that
    // the consent was dropped along with the age.
    bridge->ForgetUser();
    EXPECT_TRUE(bridge->ShouldShowAgeGate());
    EXPECT_FALSE(bridge->ShouldShowPrivacySettings());
}

TEST_F(QeltManagerTest, AMalformedPrivacyFileStartsUnansweredWithAWarning) {
    // The stream is a temporary, so the text is flushed and the file closed at the end of this
    // statement, before the simulator starts and reads it.
    std::ofstream(dataDir.Path() / "sdk_privacy.json") << "{ consent: pa";
    LogCapture log;
    InstallSimulator();
    QeltManager* bridge = MakeBridge();
    EXPECT_TRUE(log.ContainsFragment("sdk_privacy.json"));
    EXPECT_TRUE(bridge->ShouldShowAgeGate());
    EXPECT_EQ(QeltPrivacySettings::CustomConsentGetConsent(), ConsentType::UA);
}

TEST_F(QeltManagerTest, TheAgeNeverReachesTheLog) {
    InstallSimulator();
    QeltManager* bridge = MakeBridge();
    // Lowered to Debug so that the most detailed lines are captured too; an age written at that
    // level would otherwise go unnoticed.
    Log::SetMinimumLevel(LogLevel::Debug);
    LogCapture log;
    bridge->SetAge(4711);
    runtime->StepFor(1.0);
    // Without this check the next one would also pass on an empty log.
    EXPECT_FALSE(log.Lines().empty()) << "the diagnostic line is written";
    EXPECT_FALSE(log.ContainsFragment("4711"));
    // The level is static and would carry over to later code. EXPECT failures do not leave the
    // function, so this line runs even when a check above fails.
    Log::SetMinimumLevel(LogLevel::Info);
}

// ---- diagnostic lines --------------------------------------------------------------------------------------------

TEST_F(QeltManagerTest, DiagnosticLinesNameTheOperationAndItsValues) {
    // With ads unavailable the calls finish at once, so the isShown = False lines are there
    // without stepping the clock.
    InstallSimulator(SdkSimulatorSettings{SdkAdsMode::Unavailable});
    QeltManager* bridge = MakeBridge();
    LetAdsLoad();
    LogCapture log;
    // The actions are null, yet the OnResultAction and OnContinueAction lines are still expected:
    // they mark the point of the answer, and a null action must be tolerated there.
    bridge->ShowRewardingAd("FantasyHair", nullptr);
    bridge->ShowInterstitialAd("PostLevel", nullptr);
    bridge->ShowMoreApps(nullptr);
    bridge->ShouldShowPrivacySettings();
    bridge->HideBanners();
    Deliver("OnRemoteConsentModeReady", R"({"consentFormType":"NO_PURCHASE"})");
    for (const char* line : {
             "ShowRewardingAd -> location = FantasyHair - START",
             "ShowRewardingAd -> location = FantasyHair, OnResultAction...",
             "ShowRewardingAd -> location = FantasyHair, isShown = False",
             "ShowInterstitialAd -> location = PostLevel - START",
             "ShowInterstitialAd -> location = PostLevel, OnContinueAction...",
             "ShowInterstitialAd -> location = PostLevel, isShown = False",
             "ShowMoreApps -> location = stand, isShown = False",
             "ShouldShowPrivacySettings -> currentConsent = UA",
             "HideBanner -> isSuccess = True",
             "OnRemoteConsentModeReadyEvent -> consentFormType = NO_PURCHASE",
         })
        EXPECT_TRUE(log.Contains(line)) << line;
}

TEST_F(QeltManagerTest, DiagnosticLinesAreDiscardedUnlessAsked) {
    InstallSimulator();
    QeltManagerSettings settings = TestBridgeSettings();
    // Only this setting differs from the other tests, so the absence of the line can be put down
    // to it.
    settings.diagnosticLog = false;
    QeltManager* bridge = MakeBridge(settings);
    LogCapture log;
    bridge->ShowRewardingAd("FantasyHair", nullptr);
    EXPECT_FALSE(log.ContainsFragment("ShowRewardingAd"));
}

// ---- set-up and lifetime -----------------------------------------------------------------------------------------

TEST_F(QeltManagerTest, StartSetsUpTheSdkOnceAndRequestsTheBanner) {
    InstallSimulator();
    // Must exist before MakeBridge, because the set-up and banner lines are written while the
    // bridge starts.
    LogCapture log;
    QeltManager* bridge = MakeBridge();
    EXPECT_TRUE(log.Contains("QeltCore::Setup"));
    EXPECT_TRUE(log.Contains("QeltCore::Setup: Added QeltRewardedAdsReceiver"));
    EXPECT_TRUE(log.Contains("QeltCore::Setup: Added QeltInterstitialsReceiver"));
    EXPECT_TRUE(log.Contains("ShowBanners -> isSuccess = True"));
    bridge->Setup();
    EXPECT_TRUE(log.Contains("QeltCore::Setup:: was called already in this lifecycle."));
    // Count compares whole lines: the "Added ..." lines begin with the same text and are not
    // counted. One match means that the second Setup stopped before doing its work again.
    EXPECT_EQ(log.Count("QeltCore::Setup"), 1);
}

TEST_F(QeltManagerTest, TheShippedBridgeSwitchesTheLogOff) {
    QeltManagerSettings settings = TestBridgeSettings();
    settings.switchLogOff = true;
    MakeBridge(settings);
    EXPECT_FALSE(Log::IsEnabled());
}

TEST_F(QeltManagerTest, ASecondBridgeDestroysItselfAndEventsKeepReachingTheFirst) {
    InstallSimulator();
    QeltManager* first = MakeBridge();
    // The scene's builder creates a competing bridge, so loading the scene tests two things
    // together: the first bridge outlives the scene change, and the newcomer gives way.
    runtime->Scenes().Register("Main", [] {
        GameObject::Create("Second bridge")->AddComponent<QeltManager>(SdkTest::TestBridgeSettings());
    });
    runtime->Scenes().LoadScene("Main");
    Frames(2);
    EXPECT_EQ(QeltManager::Instance.Get(), first) << "the first survives the scene change";
    EXPECT_EQ(runtime->Find("Second bridge"), nullptr);
    std::vector<bool> pauses;
    first->OnPauseGameMusic.Add([&](bool pause) { pauses.push_back(pause); });
    // One entry, not two, shows that the message was handled once and by the surviving bridge.
    Deliver("OnRewardedAdsShown", "{}");
    EXPECT_EQ(pauses, (std::vector<bool>{true}));
}

TEST_F(QeltManagerTest, AResultArrivingAfterTheBridgeIsGoneStillAnswersTheCaller) {
    InstallSimulator();
    QeltManager* bridge = MakeBridge();
    LetAdsLoad();
    std::vector<bool> results;
    bridge->ShowRewardingAd("CollectReward", [&](bool ok) { results.push_back(ok); });
    // The request is already with the plugin when the bridge's object is destroyed. The caller
    // must still get its true, so the answer may not depend on the bridge being alive.
    Destroy(bridge->GetGameObject());
    runtime->StepFor(5.0);
    EXPECT_EQ(results, (std::vector<bool>{true}));
    EXPECT_FALSE(QeltManager::Instance);
}

// ---- analytics, attribution, breadcrumbs, links ------------------------------------------------------------------

TEST_F(QeltManagerTest, AttributionEventsAreWrittenToTheEventsFile) {
    InstallSimulator();
    QeltManager* bridge = MakeBridge();
    LogCapture log;
    Json parameters = Json::object();
    // The keys go in as level, then mode, which is also their alphabetical order, so the text
    // expected in the log is the same under either ordering.
    parameters["level"] = 7;
    parameters["mode"] = "fantasy";
    bridge->LogAttributionEvent("levelComplete", parameters);
    EXPECT_TRUE(log.Contains(R"(LogAttributionEvent -> eventName = levelComplete, eventParams = {"level":7,"mode":"fantasy"})"));
    auto events = EventsNamed("attribution", "levelComplete");
    // ASSERT and not EXPECT, because the next line indexes the first element.
    ASSERT_EQ(events.size(), 1u);
    EXPECT_EQ(events[0]["parameters"], parameters);
}

TEST_F(QeltManagerTest, TheEventsFileIsCappedAndNeverWrittenThroughALink) {
    SdkSimulatorSettings settings;
    settings.eventsFileLimit = 1000;
    NativeSdkSimulator& simulator = InstallSimulator(settings);
    QeltManager* bridge = MakeBridge();
    // Forty events exceed the limit of 1000 bytes, so the file has to be rolled over to the one
    // ending in ".1".
    for (int i = 0; i < 40; ++i) bridge->LogAttributionEvent("levelComplete", Json{{"level", i}});
    const std::filesystem::path older = simulator.EventsFile().string() + ".1";
    EXPECT_LE(std::filesystem::file_size(simulator.EventsFile()), 1000u);
    // This overload of file_size throws when the file is missing, so the check also proves that a
    // rollover took place.
    EXPECT_LE(std::filesystem::file_size(older), 1000u);
    std::vector<Json> recent = EventsNamed("attribution", "levelComplete");
    ASSERT_FALSE(recent.empty());
    EXPECT_EQ(recent.back()["parameters"]["level"], 39) << "the newest events are in the current file";

    TempDir outside;
    std::filesystem::remove(simulator.EventsFile());
    // The link points to a file that does not exist. Writing through it would create that file,
    // which makes its absence the proof that the link was not followed.
    std::filesystem::create_symlink(outside.Path() / "stolen.jsonl", simulator.EventsFile());
    LogCapture log;
    bridge->LogAttributionEvent("levelComplete", Json{{"level", 40}});
    bridge->LogAttributionEvent("levelComplete", Json{{"level", 41}});
    EXPECT_FALSE(std::filesystem::exists(outside.Path() / "stolen.jsonl"));
    // Two events were refused but one line is expected, so a lasting obstacle does not fill the
    // log.
    EXPECT_EQ(log.Count("SDK simulator: cannot write '" + simulator.EventsFile().string() +
                        "': a symbolic link, not followed"),
              1);
}

TEST_F(QeltManagerTest, BreadcrumbsGoToTheLog) {
    InstallSimulator();
    QeltManager* bridge = MakeBridge();
    LogCapture log;
    bridge->AddBreadCrumb("Level 3 started");
    EXPECT_TRUE(log.Contains("Qelt_Breadcrumb:: Level 3 started"));
}

TEST_F(QeltManagerTest, RateUsOfflineShowsTheNoConnectionPanelThatTheBackPressCloses) {
    auto& simulator = InstallSimulator();
    QeltManager* bridge = MakeBridge();
    simulator.SetOnline(false);
    // Offline, the click is still recorded as an event, with noInternet set, and opens the panel
    // that the back press then closes.
    bridge->ClickRateUsButton();
    auto events = EventsNamed("analytics", "rateUsButton");
    ASSERT_EQ(events.size(), 1u);
    EXPECT_EQ(events[0]["parameters"]["noInternet"], true);
    EXPECT_EQ(events[0]["targetMask"], 7);
    // The first press closes the panel and reports true, meaning it was used up; the second finds
    // nothing open and returns false.
    EXPECT_TRUE(bridge->OnBackPressed());
    EXPECT_FALSE(bridge->OnBackPressed());

    simulator.SetOnline(true);
    bridge->ShowRateUsPopup();
    EXPECT_EQ(EventsNamed("analytics", "rateUsPopup").size(), 1u);
}

TEST_F(QeltManagerTest, HeadlessTheLinksAreLogged) {
    QeltManager* bridge = MakeBridge();
    LogCapture log;
    bridge->ShowPrivacyPolicy();
    bridge->ShowTermsOfUse();
    // Two lines are expected per link: the bridge's diagnostic line and the one that offers the
    // address to the user in place of a browser.
    EXPECT_TRUE(log.Contains("ShowPrivacyPolicy -> URL = " + bridge->PrivacyPolicyLink));
    EXPECT_TRUE(log.Contains("Open this link in a browser: " + bridge->PrivacyPolicyLink));
    EXPECT_TRUE(log.Contains("Open this link in a browser: " + bridge->TermsOfUseLink));
}

/// Sets an environment variable for one test.
class ScopedEnv {
public:
    ScopedEnv(const char* variable, const char* value) : name(variable) {
        // Copied into a string before setenv, because the pointer from getenv may no longer be
        // valid once the variable changes.
        if (const char* old = std::getenv(variable)) previous = old;
        ::setenv(variable, value, 1);
    }
    ~ScopedEnv() {
        // A variable that was not set before is removed again and not left empty, since getenv
        // tells those two states apart.
        if (previous) {
            ::setenv(name, previous->c_str(), 1);
        } else {
            ::unsetenv(name);
        }
    }

private:
    // Only the pointer is kept, so the name must outlive this object; a string literal does.
    const char* name;
    std::optional<std::string> previous;
};

TEST_F(QeltManagerTest, TheOpenerGetsTheLinkAsOneArgumentNeverThroughAShell) {
    ScopedEnv display("DISPLAY", ":99");
    std::filesystem::path opener = dataDir.Path() / "opener.sh";
    std::filesystem::path out = dataDir.Path() / "opened.txt";
    // The script writes its argument count and first argument to a ".part" file and renames it at
    // the end. The loop below therefore never sees a half-written result.
    std::ofstream(opener) << "#!/bin/sh\nprintf '%s\\n' \"$#\" \"$1\" > '" << out.string() << ".part'\nmv '"
                          << out.string() << ".part' '" << out.string() << "'\n";
    std::filesystem::permissions(opener, std::filesystem::perms::owner_all);

    QeltManagerSettings settings = TestBridgeSettings();
    settings.browser.allowLaunch = true;
    settings.browser.opener = opener.string();
    std::filesystem::path marker = dataDir.Path() / "pwned";
    // The link holds a command substitution, a variable, a semicolon and backquotes. A shell would
    // act on these and create the marker file; passed directly as one argument they stay plain
    // text.
    settings.privacyPolicyLink = "https://harvane.example/p?$(touch${IFS}" + marker.string() + ");`id`";
    QeltManager* bridge = MakeBridge(settings);
    bridge->ShowPrivacyPolicy();

    // The opener runs as a process of its own, so its file is awaited for up to 500 times 10 ms,
    // about five seconds. If it never appears, the reads below give empty strings and the checks
    // fail without hanging.
    for (int i = 0; i < 500 && !std::filesystem::exists(out); ++i) ::usleep(10000);
    std::ifstream in(out);
    std::string count;
    std::string argument;
    std::getline(in, count);
    std::getline(in, argument);
    EXPECT_EQ(count, "1");
    EXPECT_EQ(argument, settings.privacyPolicyLink);
    EXPECT_FALSE(std::filesystem::exists(marker));
}

TEST_F(QeltManagerTest, SomethingOtherThanAWebAddressIsNeverOpened) {
    ScopedEnv display("DISPLAY", ":99");
    // Each of these could mean something to an opener: an option, a local file, or an address with
    // a space in it.
    for (const char* link : {"--help", "file:///etc/passwd", "https://a.example/ b", ""}) {
        SCOPED_TRACE(link);
        LogCapture log;
        Glimmora::SystemBrowserSettings browser;
        browser.opener = "/bin/false";
        EXPECT_FALSE(Glimmora::SystemBrowser::Open(link, browser));
        // The opener is a program that only fails, so a false result alone could come from running
        // it. The logged reason shows that the link was turned down first.
        EXPECT_TRUE(log.ContainsFragment("not a web address"));
    }
}

}  // namespace
