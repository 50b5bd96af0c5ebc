/*
 * Runs the auction as a chain of coroutine turns. OnStepStart resets the counts, prices the doll
 * and starts DoBidding, which picks a bidder, makes one offer and finishes by showing the buttons.
 * DeclineOffer starts DoBidding again, and that turn first sends the declined bidder away.
 * AcceptOffer leads to AcceptedEndPlay, as does a turn with nobody left to bid. The turns share
 * currentClientIndex, auctionClients and bubblePositionOffsets, and the two lists must lose the
 * same position each turn to stay matched. isEndingPlay blocks accepting and declining while the
 * ending plays.
 */
#include "modes/AuctionStep.h"

#include "core/DataContainer.h"
#include "core/Kestrova/Utility/Tweener.h"
#include "core/PersistentUI.h"
#include "core/Shown.h"
#include "core/StepLoader.h"
#include "core/StepsManager.h"
#include "core/TurnOff.h"
#include "doll/CustomizeHair.h"
#include "doll/CustomizeJewelry.h"
#include "doll/CustomizeShoe.h"
#include "doll/CustomizeTop.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/ParticleSystem.h"
#include "engine/Random.h"
#include "engine/RectTransform.h"
#include "engine/Transform.h"
#include "engine/UIButton.h"
#include "engine/UIText.h"
#include "minigames/DollBox.h"
#include "modes/Client.h"
#include "modes/ClientManager.h"
#include "services/AdManager.h"
#include "services/HapticManager.h"
#include "shop/GalleryManager.h"

#include <fmt/format.h>

#include <algorithm>

namespace Glimmora {

namespace {

Client* ClientOf(const Engine::Ref<Engine::GameObject>& object) {
    Engine::GameObject* o = object.Get();
    return o ? o->GetComponent<Client>() : nullptr;
}

void ButtonHaptic() {
    if (HapticManager* haptics = HapticManager::instance.Get()) haptics->ButtonHaptic();
}

void HideGallery() {
    GalleryManager* gallery = GalleryManager::instance.Get();
    if (Engine::GameObject* overlay = gallery ? gallery->galleryObj.Get() : nullptr) overlay->SetActive(false);
}

}  // namespace

int AuctionStep::DollPriceTotal() {
    const StepsManager* steps = StepsManager::instance.Get();
    const StepLoader* loader = steps ? steps->stepLoader.Get() : nullptr;
    if (!loader) return 0;
    // The sum is kept in 64 bits so that adding several large prices does not overflow before the
    // clamp below.
    int64_t total = 0;
    if (const CustomizeTop* top = loader->customizeTop.Get()) total += top->OutfitPrice;
    if (const CustomizeHair* hair = loader->customizeHair.Get()) total += hair->HairPrice;
    if (const CustomizeJewelry* jewelry = loader->customizeJewelry.Get()) total += jewelry->JewelryPrice;
    if (const CustomizeShoe* shoe = loader->customizeShoe.Get()) total += shoe->ShoePrice;
    if (const DollBox* box = loader->dollBoxStep.Get()) total += box->BoxPrice();
    // The upper limit also protects RandomOffer: a worth of 1,000,000,000 gives at most
    // 2,000,000,000, which still fits a 32-bit int.
    return static_cast<int>(std::clamp<int64_t>(total, 0, 1'000'000'000));
}

// For a worth of 100 the random part starts at 50, so offers begin at 150 and do not pass 200. A
// worth of 0 gives offers of 0.
int AuctionStep::RandomOffer(int total) { return total + Engine::Random::Range(total / 2, total); }

void AuctionStep::OnStepStart() {
    Step::OnStepStart();
    // The software renderer culls nothing by occlusion, so the main camera has no culling to switch off here.
    HideGallery();
    Show(endPlayCamera, false);

    numOfBiddingLeft = maxBiddingAmount;
    // This list and the template list below are working copies. Bidders and bubble positions are
    // erased from them as they are used, while the scene settings stay whole.
    bubblePositionOffsets = positionOffsets;
    currentClientPrefabs = DataContainer::CurrentLevelIsFantasy() ? auctionFantasyClientsPrefab : auctionClientsPrefab;
    if (PersistentUI* persistent = PersistentUI::instance.Get()) persistent->ToggleForAuction(true);
    // Must be set before DoBidding starts, because each offer is computed from it.
    dollPriceTotal = DollPriceTotal();
    StartCoroutine(DoBidding());
}

// The number of bidders is limited by the spawn points, by maxBiddingAmount and by the templates.
// With 5 points, a maximum of 3 and 2 templates, 2 bidders appear and offerCount becomes 2.
void AuctionStep::SpawnBidders() {
    for (size_t i = 0; i < spawnPoints.size() && static_cast<int>(i) < maxBiddingAmount; ++i) {
        if (currentClientPrefabs.empty()) break;
        const int pick = Engine::Random::Range(0, static_cast<int>(currentClientPrefabs.size()));
        Engine::GameObject* bidder =
            Engine::Instantiate(currentClientPrefabs[static_cast<size_t>(pick)].Get(), spawnPoints[i].Get());
        currentClientPrefabs.erase(currentClientPrefabs.begin() + pick);  // no template twice
        // A template that produced no object is used up all the same, and its place adds no
        // bidder.
        if (!bidder) continue;
        auctionClients.push_back(bidder);
        if (Client* client = bidder->GetComponent<Client>()) {
            client->isAuctionClient = true;
            client->SetToAuctionIdle();
        }
    }
    // Every offer needs a bidder of its own to make it and to leave when it is declined.
    offerCount = std::min(maxBiddingAmount, static_cast<int>(auctionClients.size()));
    // OnStepStart set this to maxBiddingAmount; with fewer bidders it has to come down, or the
    // last bidder's offer would not count as the last one.
    numOfBiddingLeft = std::min(numOfBiddingLeft, offerCount);
}

// Plays one turn. The first turn brings the bidders in and waits; a later one starts by removing
// the bidder at currentClientIndex, whose offer was just declined. Both then go on to a new offer,
// or to the ending when none can be made.
Engine::Routine AuctionStep::DoBidding() {
    if (firstTime) {
        firstTime = false;
        SpawnBidders();
        co_await Engine::WaitSeconds(firstTimeDelay);
    } else if (currentClientIndex >= 0 && currentClientIndex < static_cast<int>(auctionClients.size())) {
        // A copy of the reference, because the turn pauses twice before the entry is erased; the
        // object is looked up again after the first pause and the entry is found by value, not by
        // its old index.
        const Engine::Ref<Engine::GameObject> leaving = auctionClients[static_cast<size_t>(currentClientIndex)];
        if (Client* client = ClientOf(leaving)) client->LeaveAuction();
        co_await Engine::WaitSeconds(0.3f);
        if (Engine::GameObject* bidder = leaving.Get()) {
            // A bidder standing left of x = 0 leaves by the left exit; one at 0 or to the right of
            // it takes the right exit.
            Engine::Transform* exit = bidder->GetTransform()->Position().x < 0.0f ? leftExit.Get() : rightExit.Get();
            if (auto* tweener = bidder->GetComponent<Kestrova::Utility::Tweener>()) tweener->UpdateTarget(exit);
        }
        co_await Engine::WaitSeconds(0.5f);
        auto gone = std::find(auctionClients.begin(), auctionClients.end(), leaving);
        if (gone != auctionClients.end()) auctionClients.erase(gone);
    }

    if (auctionClients.empty() || numOfBiddingLeft <= 0) {
        // Nobody to bid: the doll is not sold, and the end panel lets the player move on.
        currentClientIndex = -1;
        Engine::Log::Warning(fmt::format("{}: no bidder left to make an offer", GetName()));
        // FinalBidPrice then reports 0, and with the index at -1 the ending finds no winner and
        // destroys whoever is still on stage.
        currentBiddingPrice = 0;
        StartCoroutine(AcceptedEndPlay());
        co_return;
    }
    currentClientIndex = Engine::Random::Range(0, static_cast<int>(auctionClients.size()));
    if (Client* bidder = ClientOf(auctionClients[static_cast<size_t>(currentClientIndex)])) {
        const Engine::Transform* target = lookAtPoint.Get();
        // Without a look-at point the bidder is given the world origin.
        bidder->DoAuctionBidding(target ? target->Position() : Engine::Vectors::Zero, rotationDuration);
    }
    currentBiddingPrice = RandomOffer(dollPriceTotal);
    highestBiddingPrice = std::max(highestBiddingPrice, currentBiddingPrice);
    // Counted down before the label and buttons are updated, since both read it. With 3 offers,
    // the first leaves 2 and reads "OFFER 1 / 3"; the third leaves 0, reads "OFFER 3 / 3" and
    // swaps the decline button for the video.
    --numOfBiddingLeft;
    UpdateBiddingLabel(false);
    UpdateReactionBubble(true);
    co_await Engine::WaitSeconds(delayAfterBidding);
    UpdateInPlayButtons(true);
}

void AuctionStep::UpdateInPlayButtons(bool show) {
    if (show) {
        Show(inPlayDeclineButton, numOfBiddingLeft > 0);
        Show(inPlayAdsButton, numOfBiddingLeft == 0);
    }
    // Hiding touches the holder alone; the choice between decline and video is made afresh at each
    // showing.
    Show(inPlayButtonsHolder, show);
}

void AuctionStep::UpdateBiddingLabel(bool isSold) {
    if (Engine::UI::Text* price = biddingPriceText.Get()) price->SetText(fmt::format("${0}", currentBiddingPrice));
    Show(biddingLabel, true);
    Engine::UI::Text* amount = biddingAmountText.Get();
    if (isSold) {
        Show(soldLabel, true);
        if (amount) amount->GetGameObject()->SetActive(false);
    } else if (amount) {
        amount->SetText(fmt::format("OFFER {0} / {1}", offerCount - numOfBiddingLeft, offerCount));
    }
}

void AuctionStep::UpdateReactionBubble(bool show) {
    Engine::RectTransform* bubble = reactionBubble.Get();
    if (!bubble) return;
    if (show) {
        Engine::UI::Text* text = reactionBubbleText.Get();
        const Engine::GameObject* bidder = currentClientIndex < static_cast<int>(auctionClients.size())
                                               ? auctionClients[static_cast<size_t>(currentClientIndex)].Get()
                                               : nullptr;
        // The bubble points at its bidder: mirrored for one standing right of the centre; the text reads the
        // right way round inside it.
        const bool right = bidder && bidder->GetTransform()->Position().x > 0.0f;
        const Engine::Vector3 mirror = right ? Engine::Vector3(-1.0f, 1.0f, 1.0f) : Engine::Vector3(1.0f, 1.0f, 1.0f);
        bubble->SetLocalScale(mirror);
        if (text) {
            text->GetTransform()->SetLocalScale(mirror);
            if (!reactionList.empty())
                text->SetText(
                    reactionList[static_cast<size_t>(Engine::Random::Range(0, static_cast<int>(reactionList.size())))]);
        }
        if (currentClientIndex < static_cast<int>(bubblePositionOffsets.size())) {
            const Engine::Vector2 offset = bubblePositionOffsets[static_cast<size_t>(currentClientIndex)];
            bubble->SetAnchoredPosition(offset);
            // Drops the position at the index where DoBidding will later drop the bidder. With
            // bidders A, B, C and positions a, b, c, an offer by B uses up b; once B has left, A
            // and C again line up with a and c. Showing the bubble twice in one turn would break
            // that match.
            bubblePositionOffsets.erase(bubblePositionOffsets.begin() + currentClientIndex);
        }
    }
    bubble->GetGameObject()->SetActive(show);
}

void AuctionStep::DeclineOffer() {
    // The last offer cannot be declined, and a turn already under way is not started twice.
    if (numOfBiddingLeft <= 0 || isEndingPlay) return;
    ButtonHaptic();
    UpdateReactionBubble(false);
    UpdateInPlayButtons(false);
    // currentClientIndex still points at the declined bidder here, which is how the new turn knows
    // who has to leave.
    StartCoroutine(DoBidding());
}

// Changes the price and not the bidder: after offers of 180, 195 and 160 the last bidder's offer
// becomes 195. The player still has to accept it.
void AuctionStep::ReturnToHighestPrice() {
    ButtonHaptic();
    AdManager* ads = AdManager::instance.Get();
    // The callback may run long after this call, so it holds a reference to the step and does
    // nothing if the step is gone.
    auto restore = [self = Engine::Ref<AuctionStep>(this)](bool success) {
        AuctionStep* step = self.Get();
        if (!step) return;
        if (!success) {
            Engine::Log::Info("Didn't finish ad");
            return;
        }
        step->currentBiddingPrice = step->highestBiddingPrice;
        if (Engine::UI::Text* price = step->biddingPriceText.Get())
            price->SetText(fmt::format("${0}", step->currentBiddingPrice));
        Show(step->inPlayAdsButton, false);
    };
    // Without an advertisement manager this counts as an unfinished video: the price stays and the
    // button remains.
    if (!ads) {
        restore(false);
        return;
    }
    ads->ShowRewardedAd("AuctionReturnToHighestPrice", restore);
}

void AuctionStep::AcceptOffer() {
    if (isEndingPlay) return;
    ButtonHaptic();
    UpdateInPlayButtons(false);
    UpdateBiddingLabel(true);
    UpdateReactionBubble(false);
    StartCoroutine(AcceptedEndPlay());
}

Engine::Routine AuctionStep::AcceptedEndPlay() {
    // Guards the ending itself as well, because DoBidding can start it without going through
    // AcceptOffer.
    if (isEndingPlay) co_return;
    isEndingPlay = true;
    if (TurnOff* fader = TurnOff::instance.Get()) fader->TransitionToEndFade();
    Show(endPlayAcceptedNoAdsButton, false);

    Engine::Ref<Engine::GameObject> winner;
    // Keeps the bidder whose offer stands and destroys the others. The entries stay in
    // auctionClients, so the index remains valid throughout the loop.
    for (int i = static_cast<int>(auctionClients.size()) - 1; i >= 0; --i) {
        Engine::GameObject* bidder = auctionClients[static_cast<size_t>(i)].Get();
        if (!bidder) continue;
        if (i == currentClientIndex) {
            winner = bidder;
            if (Client* client = bidder->GetComponent<Client>()) client->SuccessfulAuction();
            if (Engine::Transform* place = successfulClientPosition.Get()) {
                bidder->GetTransform()->SetParent(place);
                bidder->GetTransform()->SetPositionAndRotation(place->Position(), place->Rotation());
                // The tweener gets the same place as its target, so that it agrees with the
                // position just set.
                if (auto* tweener = bidder->GetComponent<Kestrova::Utility::Tweener>()) tweener->UpdateTarget(place);
            }
        } else {
            Engine::Destroy(bidder);
        }
    }

    Engine::GameObject* environment = customEnvironment.Get();
    if (environment && environmentEndPosition.Get())
        environment->GetTransform()->SetPosition(environmentEndPosition->Position());
    Show(endPlayCamera, true);
    Show(endPanel, true);
    if (Engine::GameObject* label = biddingLabel.Get()) {
        // Only a RectTransform has an anchored position; a label with a plain Transform stays
        // where it is. The x value is kept and only y changes.
        if (auto* rect = dynamic_cast<Engine::RectTransform*>(label->GetTransform()))
            rect->SetAnchoredPosition({rect->AnchoredPosition().x, -300.0f});
    }

    co_await Engine::WaitSeconds(0.5f);
    for (const auto& confetti : confettiFX) {
        if (Engine::ParticleSystem* effect = confetti.Get()) {
            effect->GetGameObject()->SetActive(true);
            effect->Play();
        }
    }
    Show(endPlayAcceptedButtonsHolder, true);
    ClientManager* clients = ClientManager::instance.Get();
    // The winner is looked up again because the wait above gave it time to disappear. The earlier
    // saved client is destroyed only when there is a winner to take its place; after an auction
    // without a sale it is kept.
    if (clients && winner.Get()) {
        if (Engine::GameObject* saved = clients->prevClient.Get()) Engine::Destroy(saved);
        clients->SaveClient(winner.Get());
    }

    co_await Engine::WaitSeconds(2.0f);
    Show(endPlayAcceptedNoAdsButton, true);
    // Accepting and declining were blocked up to this point, through 2.5 seconds of waits in
    // total.
    isEndingPlay = false;
}

void AuctionStep::OnStepEnd() {
    Step::OnStepEnd();
    // Undoes the switch made in OnStepStart; leaving it out would keep the persistent interface in
    // its auction state.
    if (PersistentUI* persistent = PersistentUI::instance.Get()) persistent->ToggleForAuction(false);
    if (TurnOff* fader = TurnOff::instance.Get()) fader->FadeInOut();
}

}  // namespace Glimmora
