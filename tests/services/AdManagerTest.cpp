/*
 * Drives the advertisement manager from its public calls down to the simulated SDK and checks what
 * comes back to the caller. A test builds the manager by loading a scene, adds the simulator and
 * the bridge only if its case needs them, and then counts callback answers, bridge events and log
 * lines. Requests are expected to be answered exactly once, whether advertisements are watched,
 * skipped, unavailable, switched off or left without a bridge. The remaining tests cover the
 * reward tables with their look-ups, the readiness event, the privacy settings and the lifetime of
 * the shared instance.
 */
#include "services/AdManager.h"

#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/SceneManager.h"
#include "services/QeltPlugins/QeltPrivacySettings.h"
#include "services/native/NativeSdkSimulator.h"
#include "tests/services/SdkFixture.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

using namespace Engine;
using namespace Harvane::QeltPlugins;
using Glimmora::AdManager;
using Glimmora::QeltManager;
using Glimmora::RVType;
using Glimmora::Testing::SdkTest;

namespace {

class AdManagerTest : public SdkTest {
protected:
    // The manager is made inside a scene builder, so it belongs to that scene and leaves with it.
    // The flag is captured by value, which keeps the registered builder independent of this call's
    // parameter, and it is set right after the component is added. A frame runs before the shared
    // instance is read.
    AdManager* MakeAdManager(bool disableAds = false) {
        runtime->Scenes().Register("Ads", [disableAds] {
            auto* ads = GameObject::Create("AdManager")->AddComponent<AdManager>();
            ads->disableAds = disableAds;
        });
        runtime->Scenes().LoadScene("Ads");
        Frames(1);
        return AdManager::instance.Get();
    }
};

/// Fills every table with one number of its own, so a look-up that reads the wrong table is seen.
void FillTables(AdManager& ads) {
    // The counter gives consecutive single-entry lists: the fantasy tables get 100 to 104, the
    // regular ones 105 to 109, eye shadow 110. The values carry no meaning beyond being different,
    // so a table added here needs only another call to fill.
    int next = 100;
    auto fill = [&](std::vector<int>& list) { list = {next++}; };
    fill(ads.fantasyCustomize.fantasyHairRVs);
    fill(ads.fantasyCustomize.fantasyOutfitRVs);
    fill(ads.fantasyCustomize.fantasyShoeRVs);
    fill(ads.fantasyCustomize.fantasyJewelryRVs);
    fill(ads.fantasyCustomize.fantasyDollBoxRVs);
    fill(ads.regularCustomize.regularHairRVs);
    fill(ads.regularCustomize.regularOutfitRVs);
    fill(ads.regularCustomize.regularShoeRVs);
    fill(ads.regularCustomize.regularJewelryRVs);
    fill(ads.regularCustomize.regularDollBoxRVs);
    fill(ads.makeUpRVs.eyeShadowRVs);
    fill(ads.makeUpRVs.eyeLashRVs);
    fill(ads.makeUpRVs.eyeBrowRVs);
    fill(ads.makeUpRVs.eyeBallRVs);
    fill(ads.makeUpRVs.lipPaintRVs);
    fill(ads.makeUpRVs.fakeEyelashRVs);
    fill(ads.bodyPaintRVs);
    fill(ads.hairDyeRVs);
    fill(ads.dollHouseRVs);
    fill(ads.beachRVs);
    fill(ads.campRVs);
    fill(ads.weddingRVs);
    fill(ads.bonusItemRVs.bonusZur.zurHairRVs);
    fill(ads.bonusItemRVs.bonusZur.zurOutfitRVs);
    fill(ads.bonusItemRVs.bonusZur.zurShoeRVs);
    fill(ads.bonusItemRVs.bonusZur.zurJewelryRVs);
    fill(ads.bonusItemRVs.bonusZur.zurPartnerRVs);
    // The two loops carry the same counter on, giving 127 to 137 to the revenge tables and 138 to
    // 145 to the challenge tables. The lists are taken by address because the values must land in
    // the manager itself, not in copies.
    auto& r = ads.revengeItemRVs;
    for (auto* list : {&r.revengeGirlOutfitRVs, &r.revengeGirlHairRVs, &r.revengeGirlJewelryRVs, &r.revengeGirlShoeRVs,
                       &r.revengeEyeShadowRVs, &r.revengeEyeBrowRVs, &r.revengeLipPaintRVs, &r.revengeMaleOutfitRVs,
                       &r.revengeMaleHairRVs, &r.revengeMaleJewelryRVs, &r.revengeMaleShoeRVs})
        fill(*list);
    auto& c = ads.challengeItemRVs;
    for (auto* list : {&c.challengeDateOutfitRVs, &c.challengeDateHairRVs, &c.challengeDateJewelryRVs,
                       &c.challengeDateShoesRVs, &c.challengePrincessOutfitRVs, &c.challengePrincessHairRVs,
                       &c.challengePrincessJewelryRVs, &c.challengePrincessShoesRVs})
        fill(*list);
}

TEST_F(AdManagerTest, EachRewardedKindReadsItsOwnTable) {
    AdManager* ads = MakeAdManager();
    FillTables(*ads);
    // The expected lists are references into the manager's own tables, so they have to be filled
    // before the comparison and the manager has to outlive the cases.
    struct Case {
        RVType type;
        const std::vector<int>& regular;
        const std::vector<int>& fantasy;
    };
    // Stands for kinds that have no table. The last two rows refer to it, so it is declared ahead
    // of the cases and lives as long as they do.
    const std::vector<int> none;
    // In the first five rows the fantasy flag picks a different table: Hair gives {105} without it
    // and {100} with it. The other rows name the same list twice, which demands that the flag
    // makes no difference there, as with EyeShadow giving {110} both times.
    const Case cases[] = {
        {RVType::Hair, ads->regularCustomize.regularHairRVs, ads->fantasyCustomize.fantasyHairRVs},
        {RVType::Outfits, ads->regularCustomize.regularOutfitRVs, ads->fantasyCustomize.fantasyOutfitRVs},
        {RVType::Shoe, ads->regularCustomize.regularShoeRVs, ads->fantasyCustomize.fantasyShoeRVs},
        {RVType::Jewelry, ads->regularCustomize.regularJewelryRVs, ads->fantasyCustomize.fantasyJewelryRVs},
        {RVType::DollBox, ads->regularCustomize.regularDollBoxRVs, ads->fantasyCustomize.fantasyDollBoxRVs},
        {RVType::EyeShadow, ads->makeUpRVs.eyeShadowRVs, ads->makeUpRVs.eyeShadowRVs},
        {RVType::EyeLash, ads->makeUpRVs.eyeLashRVs, ads->makeUpRVs.eyeLashRVs},
        {RVType::EyeBrow, ads->makeUpRVs.eyeBrowRVs, ads->makeUpRVs.eyeBrowRVs},
        {RVType::DollEyes, ads->makeUpRVs.eyeBallRVs, ads->makeUpRVs.eyeBallRVs},
        {RVType::LipPaint, ads->makeUpRVs.lipPaintRVs, ads->makeUpRVs.lipPaintRVs},
        {RVType::FakeEyelash, ads->makeUpRVs.fakeEyelashRVs, ads->makeUpRVs.fakeEyelashRVs},
        {RVType::BodyPaint, ads->bodyPaintRVs, ads->bodyPaintRVs},
        {RVType::HairDye, ads->hairDyeRVs, ads->hairDyeRVs},
        {RVType::DollHouse, ads->dollHouseRVs, ads->dollHouseRVs},
        {RVType::Beach, ads->beachRVs, ads->beachRVs},
        {RVType::Camp, ads->campRVs, ads->campRVs},
        {RVType::Wedding, ads->weddingRVs, ads->weddingRVs},
        {RVType::ZurHair, ads->bonusItemRVs.bonusZur.zurHairRVs, ads->bonusItemRVs.bonusZur.zurHairRVs},
        {RVType::ZurOutfit, ads->bonusItemRVs.bonusZur.zurOutfitRVs, ads->bonusItemRVs.bonusZur.zurOutfitRVs},
        {RVType::ZurShoe, ads->bonusItemRVs.bonusZur.zurShoeRVs, ads->bonusItemRVs.bonusZur.zurShoeRVs},
        {RVType::ZurJewelry, ads->bonusItemRVs.bonusZur.zurJewelryRVs, ads->bonusItemRVs.bonusZur.zurJewelryRVs},
        {RVType::ZurPartner, ads->bonusItemRVs.bonusZur.zurPartnerRVs, ads->bonusItemRVs.bonusZur.zurPartnerRVs},
        {RVType::RevengeHair, ads->revengeItemRVs.revengeGirlHairRVs, ads->revengeItemRVs.revengeGirlHairRVs},
        {RVType::RevengeOutfit, ads->revengeItemRVs.revengeGirlOutfitRVs, ads->revengeItemRVs.revengeGirlOutfitRVs},
        {RVType::RevengeShoe, ads->revengeItemRVs.revengeGirlShoeRVs, ads->revengeItemRVs.revengeGirlShoeRVs},
        {RVType::RevengeJewelry, ads->revengeItemRVs.revengeGirlJewelryRVs, ads->revengeItemRVs.revengeGirlJewelryRVs},
        {RVType::RevengeEyeShadow, ads->revengeItemRVs.revengeEyeShadowRVs, ads->revengeItemRVs.revengeEyeShadowRVs},
        {RVType::RevengeEyeBrow, ads->revengeItemRVs.revengeEyeBrowRVs, ads->revengeItemRVs.revengeEyeBrowRVs},
        {RVType::RevengeLipPaint, ads->revengeItemRVs.revengeLipPaintRVs, ads->revengeItemRVs.revengeLipPaintRVs},
        {RVType::RevengeMaleOutfit, ads->revengeItemRVs.revengeMaleOutfitRVs, ads->revengeItemRVs.revengeMaleOutfitRVs},
        {RVType::RevengeMaleHair, ads->revengeItemRVs.revengeMaleHairRVs, ads->revengeItemRVs.revengeMaleHairRVs},
        {RVType::RevengeMaleJewelry, ads->revengeItemRVs.revengeMaleJewelryRVs,
         ads->revengeItemRVs.revengeMaleJewelryRVs},
        {RVType::RevengeMaleShoe, ads->revengeItemRVs.revengeMaleShoeRVs, ads->revengeItemRVs.revengeMaleShoeRVs},
        {RVType::ChallengeDateOutfit, ads->challengeItemRVs.challengeDateOutfitRVs,
         ads->challengeItemRVs.challengeDateOutfitRVs},
        {RVType::ChallengeDateHair, ads->challengeItemRVs.challengeDateHairRVs,
         ads->challengeItemRVs.challengeDateHairRVs},
        {RVType::ChallengeDateJewelry, ads->challengeItemRVs.challengeDateJewelryRVs,
         ads->challengeItemRVs.challengeDateJewelryRVs},
        {RVType::ChallengeDateShoes, ads->challengeItemRVs.challengeDateShoesRVs,
         ads->challengeItemRVs.challengeDateShoesRVs},
        {RVType::ChallengePrincessOutfit, ads->challengeItemRVs.challengePrincessOutfitRVs,
         ads->challengeItemRVs.challengePrincessOutfitRVs},
        {RVType::ChallengePrincessHair, ads->challengeItemRVs.challengePrincessHairRVs,
         ads->challengeItemRVs.challengePrincessHairRVs},
        {RVType::ChallengePrincessJewelry, ads->challengeItemRVs.challengePrincessJewelryRVs,
         ads->challengeItemRVs.challengePrincessJewelryRVs},
        {RVType::ChallengePrincessShoes, ads->challengeItemRVs.challengePrincessShoesRVs,
         ads->challengeItemRVs.challengePrincessShoesRVs},
        {RVType::Null, none, none},
        {RVType::Narrative, none, none},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(Glimmora::ToString(c.type));
        EXPECT_EQ(ads->GetRVList(c.type, false), c.regular);
        EXPECT_EQ(ads->GetRVList(c.type, true), c.fantasy);
    }
}

TEST_F(AdManagerTest, WithAdvertisementsOffRewardsAreGrantedAtOnceAndNothingReachesTheSdk) {
    // Simulator, bridge and loaded advertisements are all present on purpose. With a working path
    // to the SDK, only the manager's own switch can explain that no advertisement opens.
    auto& simulator = InstallSimulator();
    QeltManager* bridge = MakeBridge();
    LetAdsLoad();
    AdManager* ads = MakeAdManager(true);
    std::vector<bool> pauses;
    // An advertisement that opened would ask for the music to pause, so an empty list at the end
    // is further evidence that the bridge was not used.
    bridge->OnPauseGameMusic.Add([&](bool pause) { pauses.push_back(pause); });
    LogCapture log;
    std::vector<bool> results;
    int continued = 0;
    ads->ShowRewardedAd("RegularHair", [&](bool ok) { results.push_back(ok); });
    ads->ShowInterstitialAd("PostLevel", [&] { ++continued; });
    // The answers are checked before another frame runs, so both callbacks must have been called
    // inside the requests themselves. The reward counts as earned here, whereas a missing bridge
    // answers false.
    EXPECT_EQ(results, (std::vector<bool>{true}));
    EXPECT_EQ(continued, 1);
    EXPECT_FALSE(simulator.IsShowingAd());
    // Five more seconds would bring out a late second answer from the SDK side.
    runtime->StepFor(5.0);
    EXPECT_EQ(results.size(), 1u);
    EXPECT_EQ(continued, 1);
    EXPECT_TRUE(pauses.empty());
    EXPECT_FALSE(log.ContainsFragment("ShowRewardingAd"));
    EXPECT_FALSE(log.ContainsFragment("ShowInterstitialAd"));
}

TEST_F(AdManagerTest, RequestsPassThroughTheBridgeAndAnswerOnce) {
    // Only a watched video earns the reward; skipping it or having none to show answers false. The
    // interstitial has no such column because the game must continue in all three modes.
    struct Case {
        SdkAdsMode mode;
        bool rewarded;
    };
    for (const Case c : {Case{SdkAdsMode::Watch, true}, Case{SdkAdsMode::Skip, false},
                         Case{SdkAdsMode::Unavailable, false}}) {
        SCOPED_TRACE(static_cast<int>(c.mode));
        // The simulator's mode is set when it is installed, so each mode starts from a new runtime
        // and inherits neither an open advertisement nor a bridge from the one before.
        FreshRuntime();
        InstallSimulator(SdkSimulatorSettings{c.mode});
        MakeBridge();
        AdManager* ads = MakeAdManager();
        LetAdsLoad();
        std::vector<bool> results;
        int continued = 0;
        ads->ShowRewardedAd("EyeLash", [&](bool ok) { results.push_back(ok); });
        // The rewarded request gets five seconds to run its course before the interstitial is
        // asked for, so the two do not compete for the screen.
        runtime->StepFor(5.0);
        ads->ShowInterstitialAd("PostEyelash", [&] { ++continued; });
        runtime->StepFor(5.0);
        // Comparing whole lists checks the value and the number of answers together: a second
        // callback would give two entries and fail.
        EXPECT_EQ(results, (std::vector<bool>{c.rewarded}));
        EXPECT_EQ(continued, 1);
    }
}

// Neither the simulator nor a bridge is made here, so the manager has to answer by itself: false
// for the reward, since no video was watched, and a plain continuation for the interstitial. The
// game would otherwise wait for a callback that cannot come.
TEST_F(AdManagerTest, WithoutTheBridgeRequestsStillAnswerOnce) {
    AdManager* ads = MakeAdManager();
    LogCapture log;
    std::vector<bool> results;
    int continued = 0;
    ads->ShowRewardedAd("EyeBall", [&](bool ok) { results.push_back(ok); });
    ads->ShowInterstitialAd("PostEyeball", [&] { ++continued; });
    // Requests without a callback must pass as well, and the counts below show that they do not
    // set off the earlier callbacks again.
    ads->ShowInterstitialAd("PostEyeball", nullptr);
    ads->ShowRewardedAd("EyeBall", nullptr);
    EXPECT_EQ(results, (std::vector<bool>{false}));
    EXPECT_EQ(continued, 1);
    EXPECT_FALSE(ads->IsRewardAdReady());
    EXPECT_TRUE(log.Contains("ShowRewardedAd -> location = EyeBall: no SDK bridge"));
}

TEST_F(AdManagerTest, ReadinessIsReRaisedOnlyWhileEnabled) {
    InstallSimulator();
    MakeBridge();
    AdManager* ads = MakeAdManager();
    std::vector<bool> raised;
    AdManager::AdsReadyEvent.Add(ads, [&](bool ready) { raised.push_back(ready); });
    // The messages are handed to the bridge directly, one failure and one success, and come out of
    // the manager's static event in the same order. They do not change what the simulator has
    // loaded, which is what the readiness query reflects.
    Deliver("OnRewardedAdsReady", R"({"loaded":false,"error":"No fill"})");
    Deliver("OnRewardedAdsReady", R"({"loaded":true,"error":""})");
    EXPECT_EQ(raised, (std::vector<bool>{false, true}));
    EXPECT_FALSE(ads->IsRewardAdReady()) << "the simulator has not loaded yet";
    // A disabled manager must let the message go by, so the count stays at two. Nothing is made up
    // for on enabling: the third entry comes from the simulator's own load afterwards.
    ads->SetEnabled(false);
    Deliver("OnRewardedAdsReady", R"({"loaded":true,"error":""})");
    EXPECT_EQ(raised.size(), 2u);
    ads->SetEnabled(true);
    LetAdsLoad();
    EXPECT_EQ(raised.size(), 3u);
    EXPECT_TRUE(ads->IsRewardAdReady());
}

TEST_F(AdManagerTest, ALaterManagerReplacesTheStoredOneAndBelongsToItsScene) {
    AdManager* first = MakeAdManager();
    // The second manager takes over the shared instance as soon as it is added. When the first one
    // is destroyed, it may clear that instance only if it still holds it; otherwise the live
    // manager would be lost.
    GameObject* other = GameObject::Create("Other ads");
    auto* second = other->AddComponent<AdManager>();
    EXPECT_EQ(AdManager::instance.Get(), second);
    Destroy(first->GetGameObject());
    Frames(1);
    EXPECT_EQ(AdManager::instance.Get(), second) << "the earlier one leaving keeps the later one";
    // The next scene is empty, so an instance that is still set after the change would mean that
    // the manager had outlived its scene.
    runtime->Scenes().Register("Next", [] {});
    runtime->Scenes().LoadScene("Next");
    Frames(1);
    EXPECT_FALSE(AdManager::instance);
}

TEST_F(AdManagerTest, NarrativeTablesAnswerCopiesAndNothingOutsideTheirRange) {
    AdManager* ads = MakeAdManager();
    // The regular table gets one narrative with two dialogue cycles, an empty one and {1, 2}, so
    // reading cycle 1 shows that the second index is used. The revenge table has one narrative
    // with a single cycle.
    Glimmora::NarrativeChoices cycle;
    cycle.punkChoiceRVs = {1, 2};
    ads->narrativeItemRVs = {Glimmora::NarrativeItemAds{{Glimmora::NarrativeChoices{}, cycle}}};
    ads->revengeNarrativeItemRVs = {Glimmora::RevengeNarrativeItemAds{{Glimmora::RevengeNarrativeChoices{{0, 2}}}}};

    Glimmora::NarrativeChoices copy = ads->GetNarrativeChoiceAds(0, 1);
    EXPECT_EQ(copy.punkChoiceRVs, (std::vector<int>{1, 2}));
    // Emptying the returned choices must leave the manager's table whole, because the next reader
    // asks for the same entry.
    copy.punkChoiceRVs.clear();
    EXPECT_EQ(ads->GetNarrativeChoiceAds(0, 1).punkChoiceRVs, (std::vector<int>{1, 2}));
    EXPECT_EQ(ads->GetRevengeNarrativeChoiceAds(0, 0), (std::vector<int>{0, 2}));

    LogCapture log;
    // The pairs step over both ends of both indices: narrative 1 of one, cycle 2 of two, and -1
    // for either. A bad index yields empty choices and a log line naming the table and the
    // position, not a read outside the list.
    for (auto [narrative, cycleIndex] : {std::pair{1, 0}, std::pair{0, 2}, std::pair{-1, 0}, std::pair{0, -1}}) {
        EXPECT_TRUE(ads->GetNarrativeChoiceAds(narrative, cycleIndex).punkChoiceRVs.empty());
        EXPECT_TRUE(ads->GetRevengeNarrativeChoiceAds(narrative, cycleIndex).empty());
    }
    EXPECT_TRUE(log.Contains("narrativeItemRVs has no entry for narrative 1, dialogue cycle 0"));
}

TEST_F(AdManagerTest, PrivacySettingsAreOfferedOnceConsentIsAnswered) {
    InstallSimulator();
    MakeBridge();
    AdManager* ads = MakeAdManager();
    EXPECT_FALSE(ads->ShouldShowPrivacySettings());
    // The entry is hidden until a choice of consent exists. A refusal of personalised
    // advertisements counts as an answer too, since the player may want to change it later.
    QeltPrivacySettings::CustomConsentSetConsent(ConsentType::NPA);
    EXPECT_TRUE(ads->ShouldShowPrivacySettings());
    ads->PrivacySettingsClicked();
    runtime->StepFor(1.0);  // the settings close; nobody awaits them
}

TEST_F(AdManagerTest, TablesReadFromJson) {
    // Only two of the lists are named in the text. The others have to come out empty without
    // making the whole read fail, so a table file may leave out kinds that it has no entries for.
    auto tables = FromJson<Glimmora::RevengeAds>(R"({"revengeGirlHairRVs":[2,5],"revengeMaleShoeRVs":[1]})");
    ASSERT_TRUE(tables.has_value());
    EXPECT_EQ(tables->revengeGirlHairRVs, (std::vector<int>{2, 5}));
    EXPECT_EQ(tables->revengeMaleShoeRVs, (std::vector<int>{1}));
    EXPECT_TRUE(tables->revengeGirlOutfitRVs.empty());
}

}  // namespace
