#pragma once
// The auction of the finished doll on levels that have one. Up to `maxBiddingAmount` bidders stand in a row; one
// at a time makes an offer with a compliment, and the player accepts it or declines it, after which that bidder
// leaves and another one bids. The last offer cannot be declined, but a rewarded video brings back the best offer
// of the auction. The accepted bid adds to the level's money reward and shows on the ending's price tag, and the
// winning bidder replaces the saved client. The end panel's button moves on to the ending.
#include "core/Step.h"
#include "engine/Math.h"
#include "engine/Object.h"
#include "engine/Routine.h"

#include <string>
#include <vector>

namespace Engine {
class GameObject;
class ParticleSystem;
class RectTransform;
class Transform;
namespace UI {
class Button;
class Text;
}  // namespace UI
}  // namespace Engine

namespace Glimmora {

class AuctionStep : public Step {
public:
    // Bidders.
    std::vector<Engine::Ref<Engine::GameObject>> auctionClientsPrefab;         // bidder templates
    std::vector<Engine::Ref<Engine::GameObject>> auctionFantasyClientsPrefab;  // on fantasy levels
    std::vector<Engine::Ref<Engine::Transform>> spawnPoints;  // one per bidder
    Engine::Ref<Engine::Transform> lookAtPoint;               // the bidder turns toward it to make her offer
    float rotationDuration = 0.3f;
    Engine::Ref<Engine::Transform> leftExit;
    Engine::Ref<Engine::Transform> rightExit;
    Engine::Ref<Engine::Transform> successfulClientPosition;  // where the winner stands

    // Rules.
    int maxBiddingAmount = 3;  // the number of offers and the most bidders
    float delayAfterBidding = 1.0f;
    float firstTimeDelay = 3.0f;

    // The compliment bubble.
    Engine::Ref<Engine::RectTransform> reactionBubble;
    Engine::Ref<Engine::UI::Text> reactionBubbleText;
    std::vector<std::string> reactionList;       // the compliments
    std::vector<Engine::Vector2> positionOffsets;  // the bubble's anchored position per bidder, in bidder order

    // Labels and buttons.
    Engine::Ref<Engine::GameObject> biddingLabel;
    Engine::Ref<Engine::GameObject> soldLabel;
    Engine::Ref<Engine::UI::Text> biddingPriceText;
    Engine::Ref<Engine::UI::Text> biddingAmountText;
    Engine::Ref<Engine::GameObject> inPlayButtonsHolder;  // the accept, decline and video buttons
    Engine::Ref<Engine::UI::Button> inPlayDeclineButton;
    Engine::Ref<Engine::UI::Button> inPlayAdsButton;
    Engine::Ref<Engine::GameObject> endPlayAcceptedButtonsHolder;
    Engine::Ref<Engine::UI::Button> endPlayAcceptedNoAdsButton;  // moves on to the ending
    Engine::Ref<Engine::GameObject> endPanel;
    Engine::Ref<Engine::GameObject> endPlayCamera;  // may be absent
    std::vector<Engine::Ref<Engine::ParticleSystem>> confettiFX;
    Engine::Ref<Engine::Transform> environmentEndPosition;

    // Run-time state.
    std::vector<Engine::Ref<Engine::GameObject>> auctionClients;  // the bidders on stage, in spawn order
    std::vector<Engine::Vector2> bubblePositionOffsets;           // index-aligned with auctionClients
    std::vector<Engine::Ref<Engine::GameObject>> currentClientPrefabs;  // templates not yet used
    int currentClientIndex = 0;  // the bidder whose offer stands
    int dollPriceTotal = 0;      // worth of the chosen items
    int numOfBiddingLeft = 0;
    int offerCount = 0;          // offers this auction makes: never more than it has bidders
    int highestBiddingPrice = 0;
    int currentBiddingPrice = 0;  // the offer that stands
    bool firstTime = true;
    bool isEndingPlay = false;

    /// The offer that stands (the accepted one once sold).
    int FinalBidPrice() const { return currentBiddingPrice; }

    void OnStepStart() override;
    void OnStepEnd() override;

    // Bound to the in-play buttons.
    void AcceptOffer();
    void DeclineOffer();
    /// A rewarded video brings back the best offer of the auction.
    void ReturnToHighestPrice();

    /// "$" and the price; after a sale the sold label instead of the offer count.
    void UpdateBiddingLabel(bool isSold);
    /// A compliment over the bidder whose offer stands, mirrored for a bidder right of the centre.
    void UpdateReactionBubble(bool show);
    /// Accept always; decline while offers are left, the video after the last.
    void UpdateInPlayButtons(bool show);

    /// The worth of the chosen items of the level: outfit, hair, jewellery, shoes and box, each when the level has
    /// that step.
    static int DollPriceTotal();
    /// An offer for a doll worth `total`: the worth plus a random part from half of it up to it.
    static int RandomOffer(int total);

private:
    Engine::Routine DoBidding();
    Engine::Routine AcceptedEndPlay();
    /// Puts the bidders on their spawn points.
    void SpawnBidders();
};

}  // namespace Glimmora
