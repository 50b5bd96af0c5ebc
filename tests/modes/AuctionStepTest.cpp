/*
 * Plays an auction through its buttons, from the first bid to the payout, and checks both what is
 * shown and what is stored. BuildAuction sets up a level and starts the auction; Offer then waits
 * for a bid, so a test calls it before it reads a price or clicks. Declining brings on another
 * bidder while offers remain, and accepting hands the winner to the client manager and the ending.
 */
#include "modes/AuctionStep.h"

#include "core/Kestrova/Utility/Tweener.h"
#include "engine/GameObject.h"
#include "engine/RectTransform.h"
#include "engine/Transform.h"
#include "engine/UIButton.h"
#include "engine/UIText.h"
#include "modes/Client.h"
#include "modes/ClientManager.h"
#include "modes/Ending.h"
#include "shop/MoneyOutroScript.h"
#include "shop/ShopManager.h"
#include "tests/modes/LevelEndFixture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace {

using Glimmora::Client;
using Glimmora::Testing::LevelEndSetup;
using Glimmora::Testing::LevelEndTest;

class AuctionStepTest : public LevelEndTest {
protected:
    /// A level with an auction for a doll worth `worth`; `bidders` templates when given, else the scene's.
    void BuildAuction(int worth, int bidders = -1) {
        LevelEndSetup setup;
        setup.hasAuction = true;
        setup.auctionStep = true;
        setup.dollWorth = worth;
        setup.goalAchieved = false;
        Build(setup);
        // A negative count keeps the scene's templates. The list is cut before BeginEnding,
        // because the bidders must be settled when the auction starts.
        if (bidders >= 0) auction->auctionClientsPrefab.resize(static_cast<size_t>(bidders));
        BeginEnding();  // passes the step before: the auction begins
    }
    // Finds the button by its object name under the in-play holder, so renaming it in the scene
    // breaks the lookup.
    Engine::UI::Button* Accept() const {
        return auction->inPlayButtonsHolder->GetTransform()
            ->Find("AcceptButton")
            ->GetGameObject()
            ->GetComponent<Engine::UI::Button>();
    }
    /// Waits for the offer and notes it.
    int Offer() {
        // The active button holder is the sign that a bid is on the table. After a decline this
        // works only if the click has hidden the holder; otherwise the wait would end at once with
        // the old price.
        runtime->StepUntil([this] { return auction->inPlayButtonsHolder->ActiveSelf(); }, 600);
        return auction->currentBiddingPrice;
    }
    std::string OfferCount() const { return auction->biddingAmountText->GetText(); }
    bool Shown(const Engine::Ref<Engine::UI::Button>& button) const { return button->GetGameObject()->ActiveSelf(); }
};

TEST_F(AuctionStepTest, OffersLieBetweenOneAndAHalfAndTwiceTheWorthAndTheVideoBringsBackTheBest) {
    struct Case {
        int worth;
        int lowest;
        int highest;
    };
    // The upper bound is exclusive: worth 100 gives 150 to 199, not 200. For worth 1, one and a
    // half is cut to 1 and 2 is out of reach, which leaves 1; worth 0 can only give 0.
    for (const Case& c : {Case{100, 150, 199}, Case{0, 0, 0}, Case{1, 1, 1}}) {
        SCOPED_TRACE(c.worth);
        FreshRuntime();
        BuildAuction(c.worth);
        std::vector<int> offers;
        for (int turn = 1; turn <= 3; ++turn) {
            offers.push_back(Offer());
            EXPECT_EQ(OfferCount(), "OFFER " + std::to_string(turn) + " / 3");
            EXPECT_EQ(auction->biddingPriceText->GetText(), "$" + std::to_string(offers.back()));
            EXPECT_GE(offers.back(), c.lowest);
            EXPECT_LE(offers.back(), c.highest);
            EXPECT_EQ(Shown(auction->inPlayDeclineButton), turn < 3) << "the last offer cannot be declined";
            EXPECT_EQ(Shown(auction->inPlayAdsButton), turn == 3);
            if (turn < 3) Click(auction->inPlayDeclineButton.Get());
        }
        Click(auction->inPlayAdsButton.Get());  // advertisements are off: the video's reward comes at once
        // The best of the three counts, not the last: offers of 160, 190 and 155 would end at 190.
        EXPECT_EQ(auction->FinalBidPrice(), *std::max_element(offers.begin(), offers.end()));
        EXPECT_FALSE(Shown(auction->inPlayAdsButton));
    }
}

TEST_F(AuctionStepTest, TheAuctionMakesNoMoreOffersThanItHasBidders) {
    BuildAuction(100, 2);
    ASSERT_EQ(auction->auctionClients.size(), 2u);
    Offer();
    EXPECT_EQ(OfferCount(), "OFFER 1 / 2");
    Click(auction->inPlayDeclineButton.Get());
    Offer();
    EXPECT_EQ(OfferCount(), "OFFER 2 / 2");
    EXPECT_FALSE(Shown(auction->inPlayDeclineButton)) << "no bidder is left to make a third offer";
    EXPECT_TRUE(Shown(auction->inPlayAdsButton));
    // The declined bidder has left the list, while the one now bidding still stands in it.
    EXPECT_EQ(auction->auctionClients.size(), 1u);
}

TEST_F(AuctionStepTest, ADeclinedBidderWalksOutOnHerSideAndAnotherBids) {
    BuildAuction(100);
    Offer();
    // Held as a reference of its own, since the decline takes her off the list and the current
    // index then means another bidder.
    const Engine::Ref<Engine::GameObject> declined =
        auction->auctionClients[static_cast<size_t>(auction->currentClientIndex)];
    // Read before the click, because walking out changes her position. A bidder at exactly 0
    // counts as right.
    const bool left = declined->GetTransform()->Position().x < 0.0f;
    const auto* bubble = auction->reactionBubble.Get();
    EXPECT_TRUE(bubble->GetGameObject()->ActiveSelf());
    EXPECT_EQ(bubble->LocalScale().x, declined->GetTransform()->Position().x > 0.0f ? -1.0f : 1.0f)
        << "the bubble points at its bidder";
    Click(auction->inPlayDeclineButton.Get());
    Offer();
    auto* tweener = declined->GetComponent<Glimmora::Kestrova::Utility::Tweener>();
    EXPECT_EQ(tweener->target.Get(), left ? auction->leftExit.Get() : auction->rightExit.Get());
    EXPECT_EQ(std::find(auction->auctionClients.begin(), auction->auctionClients.end(), declined),
              auction->auctionClients.end());
    EXPECT_NE(auction->auctionClients[static_cast<size_t>(auction->currentClientIndex)], declined);
}

// The accepted bid replaces the saved client, counts as the job done and is paid and shown by the ending.
TEST_F(AuctionStepTest, AnAcceptedOfferIsSoldPaidAndShownByTheEnding) {
    BuildAuction(100);
    // A value set beforehand shows that the sale leaves the stored level type alone.
    clients->prevLevelType = Glimmora::ClientManager::LevelType::Fantasy;
    const int offer = Offer();
    const Engine::Ref<Engine::GameObject> winner =
        auction->auctionClients[static_cast<size_t>(auction->currentClientIndex)];
    Click(Accept());
    EXPECT_TRUE(auction->soldLabel->ActiveSelf());
    Seconds(1.0);
    // The list keeps its three entries; the two losers' references turn null when their objects
    // are destroyed.
    EXPECT_EQ(auction->auctionClients.size(), 3u);
    for (const auto& bidder : auction->auctionClients) {
        if (bidder == winner) continue;
        EXPECT_EQ(bidder.Get(), nullptr) << "the others are gone";
    }
    Client* saved = clients->PrevClientScript();
    ASSERT_NE(saved, nullptr);
    EXPECT_TRUE(saved->isAuctionClient);
    EXPECT_TRUE(clients->goalAchieved);
    EXPECT_EQ(clients->prevLevelType, Glimmora::ClientManager::LevelType::Fantasy);

    Click(auction->endPlayAcceptedNoAdsButton.Get());
    EXPECT_EQ(Current(), ending.Get());
    EXPECT_EQ(ending->priceTagText->GetText(), "$" + std::to_string(offer));
    Click(ending->nextButton.Get());
    Seconds(6.0);
    // BuildAuction set the goal as not achieved, so the 200 is paid because the sale itself turned
    // it to achieved. An offer of 170 pays 370.
    EXPECT_EQ(money->paidAmount, 200 + offer) << "the sale counts as the client's goal met";
    EXPECT_EQ(shop->Balance(), 200 + offer);
    EXPECT_EQ(after->starts, 1);
}

}  // namespace
