/*
 * Builds the objects for the end of a level and for the hub's unlock screens, and hands each one
 * to the step or menu component that runs it. The auction gets bidder spots on the stage and its
 * price, offer and end panels on the UI; the ending gets a result card, an unlock panel and a
 * money screen that share buttons and a white screen. Most panels are built in full and then
 * switched off, so the components only have to switch them on. Bidders, coins, floating comments
 * and calendar cells come from one set of shared templates. Clicks bound here reach their target
 * through a reference that is checked at click time.
 */
#include "scenes/EndingSteps.h"

#include "core/OffParticleSystem.h"
#include "core/StepsManager.h"
#include "engine/Assets.h"
#include "engine/GameObject.h"
#include "engine/ParticleSystem.h"
#include "engine/RectTransform.h"
#include "engine/Sprite.h"
#include "engine/Transform.h"
#include "engine/UIButton.h"
#include "engine/UIContentSizeFitter.h"
#include "engine/UIGridLayoutGroup.h"
#include "engine/UIImage.h"
#include "engine/UIMask.h"
#include "engine/UIRawImage.h"
#include "engine/UIScrollRect.h"
#include "engine/UISlider.h"
#include "engine/UIText.h"
#include "modes/AuctionStep.h"
#include "modes/Client.h"
#include "modes/EndComment.h"
#include "modes/Ending.h"
#include "modes/SpawnComments.h"
#include "scenes/ClientCharacter.h"
#include "scenes/SceneKit.h"
#include "shop/BalanceUpdateListener.h"
#include "shop/FlyingCoin.h"
#include "shop/MoneyOutroScript.h"
#include "shop/UnlockCell.h"
#include "shop/UnlockCustomize.h"
#include "shop/UnlockMenu.h"
#include "shop/UnlockProgress.h"

#include <fmt/format.h>

#include <functional>

namespace Glimmora::Scenes {

using Engine::GameObject;
using Engine::Ref;
using Engine::Vector2;

namespace {

// There are more looks than places: three spots stand on the stage, while each list of templates
// offers six bidders to fill them.
constexpr int kBidders = 3;
constexpr int kBidderLooks = 6;
const Engine::Color kCoinColor{1.0f, 0.8f, 0.1f, 1.0f};
const Engine::Color kShade{0.0f, 0.0f, 0.0f, 0.6f};

// The templates kept outside the scene, made once per run and shared by every "Main" built after.
struct Templates {
    // The first entry also serves as the sign that both bidder lists are still there, see
    // SharedTemplates.
    std::vector<Ref<GameObject>> bidders;
    std::vector<Ref<GameObject>> fantasyBidders;
    Ref<GameObject> coin;
    Ref<GameObject> floatingComment;
    Ref<GameObject> calendarCell;
};

// A bidder is a client character that never reads an order: she has no queue above her.
std::vector<Ref<GameObject>> MakeBidders(const char* kind, int firstLook) {
    std::vector<Ref<GameObject>> bidders;
    for (int i = 0; i < kBidderLooks; ++i) {
        // Prefab names count from 0 in each list, while the look number goes on from firstLook:
        // "Fantasy Bidder 2" has look 6 + 2 = 8.
        GameObject* bidder = GameObject::CreatePrefab(fmt::format("{} {}", kind, i));
        MakeClientCharacter(bidder, firstLook + i);
        // Relies on MakeClientCharacter having put a Client on the prefab, as the result is used
        // without a check.
        bidder->GetComponent<Client>()->isAuctionClient = true;
        bidders.push_back(bidder);
    }
    return bidders;
}

GameObject* MakeCoin() {
    GameObject* coin = GameObject::CreatePrefabWithTransform<Engine::RectTransform>("FlyingCoin");
    RectOf(coin)->SetSizeDelta({60.0f, 60.0f});
    auto* image = coin->AddComponent<Engine::UI::Image>();
    image->color = kCoinColor;
    // The coin is only a picture, so it stays out of pointer hits and a button beneath it can
    // still be pressed.
    image->raycastTarget = false;
    coin->AddComponent<FlyingCoin>();
    return coin;
}

GameObject* MakeFloatingComment() {
    GameObject* comment = GameObject::CreatePrefabWithTransform<Engine::RectTransform>("FloatingComment");
    RectOf(comment)->SetSizeDelta({400.0f, 60.0f});
    auto* text = comment->AddComponent<Engine::UI::Text>();
    text->SetText("So cute!");
    text->raycastTarget = false;
    return comment;
}

// Builds one calendar cell and binds its parts to its UnlockCell, so a copy can be filled through
// that component alone. The picture, highlight and banner start switched off, while the day
// display starts on with an empty text. The label sits inside the banner and therefore shows only
// together with it.
GameObject* MakeCalendarCell() {
    GameObject* cell = GameObject::CreatePrefabWithTransform<Engine::RectTransform>("Cell");
    RectOf(cell)->SetSizeDelta({300.0f, 300.0f});
    auto* background = cell->AddComponent<Engine::UI::Image>();
    background->raycastTarget = false;
    auto* info = cell->AddComponent<UnlockCell>();
    info->cellBG = background;
    info->spriteHolder = Image("Picture", cell, {0.0f, 20.0f}, {220.0f, 220.0f});
    info->spriteHolder->raycastTarget = false;
    // The component is kept but its object is switched off, so a cell without a picture shows no
    // blank square.
    info->spriteHolder->GetGameObject()->SetActive(false);
    info->lightCycle = InactiveObject("Highlight", cell);
    GameObject* banner = Panel("Banner", cell, {0.0f, -110.0f}, {280.0f, 60.0f});
    info->labelText = Text("Label", banner, {0.0f, 0.0f}, "", {280.0f, 60.0f});
    banner->SetActive(false);
    info->banner = banner;
    GameObject* day = Panel("DayDisplay", cell, {0.0f, 120.0f}, {200.0f, 50.0f});
    info->dayText = Text("Day", day, {0.0f, 0.0f}, "", {200.0f, 50.0f});
    info->dayDisplay = day;
    return cell;
}

// Makes what is missing and returns the one static set, so a caller's first call may build all the
// templates even if it needs just the coin. Each later call tests the references again and remakes
// a template whose reference has become empty.
Templates& SharedTemplates() {
    static Templates templates;
    // The empty() test must come first, since front() on an empty vector is undefined. One bidder
    // stands for all twelve: if the first is gone, both lists are replaced together.
    if (templates.bidders.empty() || !templates.bidders.front()) {
        templates.bidders = MakeBidders("Bidder", 0);
        // Starts at look 6, right after the plain bidders' looks 0 to 5, so the two lists share no
        // look.
        templates.fantasyBidders = MakeBidders("Fantasy Bidder", kBidderLooks);
    }
    if (!templates.coin) templates.coin = MakeCoin();
    if (!templates.floatingComment) templates.floatingComment = MakeFloatingComment();
    if (!templates.calendarCell) templates.calendarCell = MakeCalendarCell();
    return templates;
}

// Makes a single burst that does not loop: it emits for 1.5 seconds and a piece lives 1.5 seconds,
// so the last ones fade about 3 seconds after the start. The object is returned switched off, and
// whoever plays the confetti has to switch it on first.
Engine::ParticleSystem* Confetti(const std::string& name, GameObject* parent) {
    GameObject* object = Panel(name, parent, {0.0f, 0.0f}, {10.0f, 10.0f});
    auto* confetti = object->AddComponent<Engine::ParticleSystem>();
    confetti->main.loop = false;
    confetti->main.duration = 1.5f;
    confetti->main.startLifetime = 1.5f;
    object->AddComponent<OffParticleSystem>();
    object->SetActive(false);
    return confetti;
}

// A button whose click runs `action` on `owner` while it lives.
template <class T>
Engine::UI::Button* BoundButton(const std::string& name, GameObject* parent, Vector2 position, const std::string& label,
                                T* owner, std::function<void(T&)> action) {
    // Callers name T themselves, as in BoundButton<AuctionStep>, because the compiler cannot
    // deduce it from a lambda passed as a std::function.
    Engine::UI::Button* button = Button(name, parent, position, label);
    Ref<T> ref(owner);
    // The closure holds a Ref and its own copy of the action, not the raw owner pointer or a
    // reference to a parameter, since it runs long after this function has returned. If the owner
    // is gone by then, the click does nothing.
    button->onClick.Add(owner, [ref, action = std::move(action)] {
        if (T* target = ref.Get()) action(*target);
    });
    return button;
}

Engine::UI::Text* Caption(const std::string& name, GameObject* parent, Vector2 position, const std::string& text,
                          int fontSize) {
    Engine::UI::Text* caption = Text(name, parent, position, text);
    caption->fontSize = fontSize;
    caption->alignment = Engine::UI::Text::Alignment::MiddleCenter;
    return caption;
}

// ---- the auction -------------------------------------------------------------------------------------------

const std::vector<std::string> kCompliments = {
    "She is gorgeous!", "I love this look!", "What a beauty!", "I need her in my collection!",
    "Simply perfect!",  "Take my money!",
};

}  // namespace

// Fills the step with everything it needs from the scene: world points go under the stage, panels
// under the UI. Each panel made here is switched off on return, so nothing of the auction shows
// until it is switched on. The spawn points and offsets are appended, so this is meant to run once
// per step.
void BuildAuction(AuctionStep& auction, GameObject* ui, GameObject* stage) {
    Templates& templates = SharedTemplates();
    auction.auctionClientsPrefab = templates.bidders;
    auction.auctionFantasyClientsPrefab = templates.fantasyBidders;

    GameObject* room = Object("AuctionRoom", stage);
    for (int i = 0; i < kBidders; ++i) {
        GameObject* point = Object(fmt::format("BidderSpot {}", i), room);
        // The three spots stand in a row 1.2 apart: i = 0, 1, 2 gives x = -1.2, 0 and 1.2, all at
        // z = 2.5.
        point->GetTransform()->SetLocalPosition({-1.2f + 1.2f * static_cast<float>(i), 0.0f, 2.5f});
        // Half a turn about the y axis makes the spot's forward point to -Z, the side where the
        // LookAt point lies.
        point->GetTransform()->SetEulerAngles({0.0f, 180.0f, 0.0f});
        auction.spawnPoints.push_back(point->GetTransform());
        // Pushed in the same pass as the spawn point, so index i in both lists means the same
        // bidder. The x values are -300, 0 and 300, left to right like the spots. Keep the two
        // lists the same length and in the same order.
        auction.positionOffsets.push_back({-300.0f + 300.0f * static_cast<float>(i), 250.0f});
    }
    // Positions are local to the room, so all these points move along with it. The lambda captures
    // the room pointer by value and is used only within this function.
    auto place = [room](const char* name, Engine::Vector3 position) {
        GameObject* point = Object(name, room);
        point->GetTransform()->SetLocalPosition(position);
        return Ref<Engine::Transform>(point->GetTransform());
    };
    auction.lookAtPoint = place("LookAt", {0.0f, 0.0f, -3.0f});
    // Both exits keep the bidders' depth of z = 2.5 and lie at x = -6 and 6, well outside the row,
    // so a straight walk from a spot leads sideways.
    auction.leftExit = place("LeftExit", {-6.0f, 0.0f, 2.5f});
    auction.rightExit = place("RightExit", {6.0f, 0.0f, 2.5f});
    auction.successfulClientPosition = place("WinnerSpot", {0.0f, 0.0f, 1.5f});
    auction.environmentEndPosition = place("EnvironmentEnd", {0.0f, 0.0f, 0.0f});
    auction.reactionList = kCompliments;

    GameObject* bubble = Panel("ReactionBubble", ui, {0.0f, 250.0f}, {420.0f, 160.0f});
    bubble->AddComponent<Engine::UI::Image>()->raycastTarget = false;
    auction.reactionBubble = RectOf(bubble);
    auction.reactionBubbleText = Caption("Compliment", bubble, {0.0f, 0.0f}, "", 36);
    bubble->SetActive(false);

    GameObject* label = Panel("BiddingLabel", ui, {0.0f, 600.0f}, {600.0f, 220.0f});
    auction.biddingPriceText = Caption("Price", label, {0.0f, 40.0f}, "$0", 72);
    auction.biddingAmountText = Caption("OfferCount", label, {0.0f, -60.0f}, "", 40);
    // Takes the same place as the offer count, so only one of the two should show at a time; this
    // one starts off. It is also a child of the bidding label and needs that to be on as well.
    auction.soldLabel = Caption("Sold", label, {0.0f, -60.0f}, "SOLD!", 56)->GetGameObject();
    auction.soldLabel->SetActive(false);
    label->SetActive(false);
    auction.biddingLabel = label;

    GameObject* buttons = Panel("InPlayButtons", ui, {0.0f, -650.0f}, {1000.0f, 400.0f});
    // The step keeps no pointer to this button. It is reached only through its click and is shown
    // or hidden with the holder.
    BoundButton<AuctionStep>("AcceptButton", buttons, {-250.0f, 80.0f}, "Accept", &auction,
                             [](AuctionStep& a) { a.AcceptOffer(); });
    auction.inPlayDeclineButton = BoundButton<AuctionStep>("DeclineButton", buttons, {250.0f, 80.0f}, "Decline",
                                                           &auction, [](AuctionStep& a) { a.DeclineOffer(); });
    // Lies exactly on the decline button, at (250, 80). Both are on inside the holder, which is
    // off, so before the holder is shown one of them has to be hidden or they overlap.
    auction.inPlayAdsButton = BoundButton<AuctionStep>("BestOfferButton", buttons, {250.0f, 80.0f}, "Best offer",
                                                       &auction, [](AuctionStep& a) { a.ReturnToHighestPrice(); });
    buttons->SetActive(false);
    auction.inPlayButtonsHolder = buttons;

    GameObject* end = Panel("EndPanel", ui, {0.0f, 0.0f}, {900.0f, 400.0f});
    Caption("Title", end, {0.0f, 100.0f}, "Your doll has a new home!", 48);
    end->SetActive(false);
    auction.endPanel = end;
    GameObject* endButtons = Panel("EndButtons", ui, {0.0f, -750.0f}, {800.0f, 200.0f});
    auction.endPlayAcceptedNoAdsButton =
        BoundButton<AuctionStep>("ContinueButton", endButtons, {0.0f, 0.0f}, "Continue", &auction, [](AuctionStep& a) {
            // The manager is looked up at the moment of the click, not when the scene is built, so
            // it need not exist yet here. Without one the button does nothing.
            if (StepsManager* steps = StepsManager::instance.Get()) steps->NextStep(a);
        });
    endButtons->SetActive(false);
    auction.endPlayAcceptedButtonsHolder = endButtons;
    // Hangs under the UI and not under the end panel, so it can play whether or not that panel is
    // on.
    auction.confettiFX.push_back(Confetti("AuctionConfetti", ui));
}

// ---- the ending, its money screen and its unlock panel -------------------------------------------------------

namespace {

struct Commenter {
    const char* name;
    const char* text;
};
const Commenter kCommenters[] = {
    {"dollqueen", "Obsessed with this look!"}, {"miss.stitch", "That outfit though!"},
    {"vintage_vera", "She looks brand new!"},  {"glamfan22", "Best makeover this week"},
    {"tiny.closet", "Can you do mine next?"},
};

// The card of the finished doll: photo, name, reward, price tag and stars.
void BuildCard(Ending& ending, GameObject* ui) {
    // The price tag has its own switch inside the card, so turning the card on does not show the
    // tag. Of the parts made here, only the panel for floating comments is left on.
    GameObject* card = Panel("ResultCard", ui, {0.0f, 300.0f}, {820.0f, 1050.0f});
    card->AddComponent<Engine::UI::Image>()->raycastTarget = false;
    auto* picture = Panel("Picture", card, {0.0f, 120.0f}, {600.0f, 600.0f})->AddComponent<Engine::UI::RawImage>();
    picture->raycastTarget = false;
    ending.pictureImage = picture;
    ending.usernameInCard = Caption("Username", card, {0.0f, -230.0f}, "You", 40);
    ending.rewardText = Caption("Reward", card, {0.0f, -320.0f}, "+0", 56);
    GameObject* tag = Panel("PriceTag", card, {280.0f, 380.0f}, {220.0f, 100.0f});
    ending.priceTagText = Caption("Price", tag, {0.0f, 0.0f}, "$0", 44);
    tag->SetActive(false);
    ending.priceTag = tag;

    GameObject* stars = Panel("Stars", card, {0.0f, 460.0f}, {480.0f, 140.0f});
    for (int i = 0; i < 3; ++i) {
        // Each star is a grey image with a gold child of the same size on top. The list holds the
        // grey parent, so the gold part has to be reached through it, as the child named "Filled".
        // The stars stand at x = -150, 0 and 150.
        Engine::UI::Image* star =
            Image(fmt::format("Star {}", i), stars, {-150.0f + 150.0f * static_cast<float>(i), 0.0f}, {110.0f, 110.0f},
                  Engine::Color(0.3f, 0.3f, 0.3f, 1.0f));
        star->raycastTarget = false;
        Image("Filled", star->GetGameObject(), {0.0f, 0.0f}, {110.0f, 110.0f}, kCoinColor)->raycastTarget = false;
        ending.stars.push_back(star->GetGameObject());
    }
    ending.starsParent = stars;
    ending.trueEndPanel = card;
    card->SetActive(false);

    // The win and lose titles share one position. Both are switched off below, so the result
    // decides which one is turned on.
    ending.winObjects.push_back(Caption("WellDone", ui, {0.0f, 880.0f}, "Well done!", 64)->GetGameObject());
    ending.loseObjects.push_back(Caption("TryAgain", ui, {0.0f, 880.0f}, "Try again!", 64)->GetGameObject());
    for (const auto& object : ending.winObjects) object->SetActive(false);
    for (const auto& object : ending.loseObjects) object->SetActive(false);

    GameObject* floating = Panel("FloatingComments", ui, {-250.0f, -100.0f}, {400.0f, 400.0f});
    floating->AddComponent<SpawnComments>()->textSpawn = SharedTemplates().floatingComment;
}

// The progress bar of the level's unlock, its announcement and the comment box.
UnlockCustomize* BuildUnlockPanel(GameObject* ui) {
    // Returns the panel's component so that the money screen can be tied to it. The announcement
    // and the comment box hang directly under the UI, not under this holder, so each can be shown
    // without the progress bar.
    GameObject* holder = Panel("UnlockProgressPanel", ui, {0.0f, -420.0f}, {900.0f, 160.0f});
    auto* panel = holder->AddComponent<UnlockCustomize>();
    // The bar sits in a group of its own so that it can be hidden while the holder stays on. The
    // holder carries the UnlockCustomize and EndComment components, and switching it off would
    // switch them off too.
    GameObject* group = Panel("UnlockProgress", holder, {0.0f, 0.0f}, {900.0f, 160.0f});
    panel->unlockUIObj = group;
    panel->unlockImage = Image("UnlockPicture", group, {-360.0f, 0.0f}, {140.0f, 140.0f});
    panel->unlockImage->raycastTarget = false;
    Engine::UI::Slider* bar = Slider("UnlockBar", group, {80.0f, 0.0f}, {600.0f, 50.0f});
    // The slider only displays progress; the player must not be able to drag it.
    bar->SetInteractable(false);
    panel->unlockSlider = bar;
    panel->unlockPercentageText = Caption("Percent", group, {80.0f, 60.0f}, "0%", 36);
    group->SetActive(false);

    GameObject* announcement = FullPanel("UnlockPanel", ui);
    announcement->AddComponent<Engine::UI::Image>()->color = kShade;
    Caption("Title", announcement, {0.0f, 500.0f}, "New unlock!", 72);
    panel->unlockImageInPanel = Image("UnlockedPicture", announcement, {0.0f, 100.0f}, {500.0f, 500.0f});
    panel->unlockImageInPanel->raycastTarget = false;
    panel->unlockItemTextInPanel = Caption("UnlockedName", announcement, {0.0f, -250.0f}, "", 56);
    Engine::UI::Button* next =
        BoundButton<UnlockCustomize>("UnlockNextButton", announcement, {0.0f, -650.0f}, "Next", panel,
                                     [](UnlockCustomize& p) { p.UnlockNextButtonFunction(); });
    // Switched off separately from the announcement, so opening the panel does not bring up the
    // button; it needs a second switch.
    next->GetGameObject()->SetActive(false);
    panel->unlockNextButton = next;
    panel->confettiFX.push_back(Confetti("UnlockConfetti", announcement));
    announcement->SetActive(false);
    panel->unlockPanel = announcement;

    GameObject* box = Panel("CommentBox", ui, {0.0f, -250.0f}, {800.0f, 140.0f});
    panel->avatarImage = Image("Avatar", box, {-330.0f, 0.0f}, {110.0f, 110.0f});
    panel->avatarImage->raycastTarget = false;
    panel->commentorNameText = Caption("Commenter", box, {60.0f, 35.0f}, "", 32);
    panel->commentText = Caption("Comment", box, {60.0f, -30.0f}, "", 36);
    box->SetActive(false);
    panel->commentObj = box;

    // Placed on the same object as the unlock component, which is how BuildEnding finds it again.
    auto* comments = holder->AddComponent<EndComment>();
    comments->chanceSpawn = 0.6f;
    // The avatar reference is left empty for each entry; only the name and the text are filled in.
    for (const Commenter& commenter : kCommenters)
        comments->commentorData.push_back({Ref<Engine::Sprite>(), commenter.name, commenter.text});
    return panel;
}

}  // namespace

// The unlock panel has to be built before the money screen, which stores a pointer to it and whose
// buttons use the comments on it. The card does not depend on either.
void BuildEnding(Ending& ending, GameObject* ui) {
    BuildCard(ending, ui);
    UnlockCustomize* unlock = BuildUnlockPanel(ui);
    auto* comments = unlock->GetGameObject()->GetComponent<EndComment>();

    GameObject* screen = Object("MoneyScreen", ui);
    auto* money = screen->AddComponent<MoneyOutroScript>();
    money->unlockCustomize = unlock;
    money->flyingCashPrefab = SharedTemplates().coin;
    // An empty panel that only marks a place on the UI; its transform is what the money screen
    // needs.
    money->moneyPoint = Panel("MoneyPoint", ui, {0.0f, -320.0f}, {10.0f, 10.0f})->GetTransform();
    GameObject* counter = Panel("MoneyCounter", ui, {300.0f, 760.0f}, {360.0f, 90.0f});
    Engine::UI::Image* icon = Image("CoinIcon", counter, {-130.0f, 0.0f}, {70.0f, 70.0f}, kCoinColor);
    icon->raycastTarget = false;
    // Uses the transform of the counter's icon, not of the counter, so it names the exact place of
    // the coin picture.
    money->coinImage = icon->GetTransform();
    money->balanceText = Caption("Count", counter, {40.0f, 0.0f}, "0", 48);

    GameObject* buttons = Panel("CollectButtons", ui, {0.0f, -700.0f}, {900.0f, 420.0f});
    money->buttonsParent = buttons;
    Ref<EndComment> commentsRef(comments);
    Ref<UnlockCustomize> unlockRef(unlock);
    // One closure serves both collect buttons. It captures references by value, because the local
    // pointers end with this function while the clicks come later.
    auto comment = [commentsRef, unlockRef] {
        if (EndComment* c = commentsRef.Get()) c->TrySpawnEndComment(unlockRef.Get());
    };
    Engine::UI::Button* video = BoundButton<MoneyOutroScript>("CollectVideoButton", buttons, {0.0f, 100.0f},
                                                              "Collect more", money, [comment](MoneyOutroScript& m) {
                                                                  // The money call runs first and the comment is tried
                                                                  // after it; the plain button below keeps the same
                                                                  // order.
                                                                  m.RecapRVButton();
                                                                  comment();
                                                              });
    Engine::UI::Button* plain = BoundButton<MoneyOutroScript>("CollectButton", buttons, {0.0f, -100.0f}, "Collect",
                                                              money, [comment](MoneyOutroScript& m) {
                                                                  m.CollectMoneys();
                                                                  comment();
                                                              });
    // Here the buttons are switched off one by one and their parent stays on, so turning on a
    // single button is enough to show it.
    video->GetGameObject()->SetActive(false);
    plain->GetGameObject()->SetActive(false);
    money->rvNextButton = video;
    money->nonRVNextButton = plain;
    // The plain button is known under two names here and a third in the ending, all for one
    // object. Hiding it or changing it through one of them affects the others.
    money->nextButton = plain;
    ending.rvNextButton = video;
    ending.nextButton = plain;

    GameObject* white = FullPanel("WhiteScreen", ui);
    white->AddComponent<Engine::UI::Image>();
    white->SetActive(false);
    // The money screen and the unlock panel share this one object, so either can switch it and the
    // other sees the change. The white background below belongs to the money screen alone.
    money->whiteScreen = white;
    unlock->whiteScreen = white;
    GameObject* whiteBackground = FullPanel("WhiteBackground", ui);
    whiteBackground->AddComponent<Engine::UI::Image>();
    whiteBackground->SetActive(false);
    money->_whiteBG = whiteBackground;
}

// ---- the hub's unlock bar and the calendar -----------------------------------------------------------------

void BuildUnlockProgress(GameObject* ui) {
    // The bar stays switched on and carries its own component, so the caller gets nothing back and
    // has nothing to bind. The texts are placeholders until UnlockProgress fills them.
    GameObject* bar = Panel("UnlockProgressBar", ui, {0.0f, 600.0f}, {700.0f, 120.0f});
    auto* progress = bar->AddComponent<UnlockProgress>();
    progress->unlockImage = Image("UnlockPicture", bar, {-290.0f, 0.0f}, {110.0f, 110.0f});
    progress->unlockImage->raycastTarget = false;
    progress->unlockItemNameText = Caption("UnlockName", bar, {60.0f, 35.0f}, "", 32);
    Engine::UI::Slider* slider = Slider("UnlockBar", bar, {60.0f, -20.0f}, {480.0f, 36.0f});
    slider->SetInteractable(false);
    progress->unlockSlider = slider;
    progress->unlockPercentageText = Caption("Percent", bar, {300.0f, -20.0f}, "0%", 30);
}

// Builds the whole calendar on a canvas of its own. The open button comes from the caller and is
// only stored in the menu, as is the back button; no click is bound to either here.
void BuildUnlockMenu(Engine::UI::Button* openButton) {
    GameObject* canvas = Canvas("UnlockMenuCanvas", 100);
    // The menu component lives beside the panel, not on it, so it stays active while the panel is
    // hidden.
    auto* menu = Object("UnlockMenu", canvas)->AddComponent<UnlockMenu>();
    menu->unlockMenuButton = openButton;

    GameObject* panel = FullPanel("UnlockMenuPanel", canvas);
    panel->AddComponent<Engine::UI::Image>()->color = Engine::Color(0.1f, 0.05f, 0.15f, 0.95f);
    menu->unlockMenuPanel = RectOf(panel);
    Caption("Title", panel, {0.0f, 820.0f}, "Unlocks", 72);
    menu->backToMainButton = Button("BackButton", panel, {0.0f, -820.0f}, "Back");

    GameObject* scrollObject = Panel("Calendar", panel, {0.0f, 0.0f}, {960.0f, 1400.0f});
    auto* scroll = scrollObject->AddComponent<Engine::UI::ScrollRect>();
    scroll->horizontal = false;
    scroll->movementType = Engine::UI::ScrollRect::MovementType::Clamped;
    GameObject* viewport = FullPanel("Viewport", scrollObject);
    // The mask takes its shape from the image on the same object, so the image must stay even
    // though it is almost clear.
    viewport->AddComponent<Engine::UI::Image>()->color = Engine::Color(1.0f, 1.0f, 1.0f, 0.05f);
    viewport->AddComponent<Engine::UI::Mask>();
    GameObject* content = Panel("Content", viewport, {0.0f, 0.0f}, {960.0f, 1400.0f});
    Engine::RectTransform* contentRect = RectOf(content);
    // Anchored and pivoted at the top centre, the content keeps its upper edge in place and grows
    // downwards as rows are added. With a centred pivot it would grow both ways and the first rows
    // would slip out of view.
    contentRect->SetAnchors({0.5f, 1.0f}, {0.5f, 1.0f});
    contentRect->SetPivot({0.5f, 1.0f});
    contentRect->SetAnchoredPosition({0.0f, 0.0f});
    auto* grid = content->AddComponent<Engine::UI::GridLayoutGroup>();
    grid->cellSize = {300.0f, 300.0f};
    grid->spacing = {15.0f, 15.0f};
    grid->constraint = Engine::UI::GridLayoutGroup::Constraint::FixedColumnCount;
    // Three columns take 3 * 300 + 2 * 15 = 930 of the 960 width. Change the cell size, spacing or
    // count together, or the row becomes wider than the viewport.
    grid->constraintCount = 3;
    // Makes the height follow the rows. Four rows need 4 * 300 + 3 * 15 = 1245 and fit into the
    // 1400 of the calendar; five need 1575, so scrolling starts with the 13th cell.
    content->AddComponent<Engine::UI::ContentSizeFitter>()->verticalFit =
        Engine::UI::ContentSizeFitter::FitMode::PreferredSize;
    scroll->viewport = RectOf(viewport);
    scroll->content = contentRect;
    menu->_scrollRect = scroll;
    // This is the viewport's rectangle, the window the content moves behind, and not that of the
    // object holding the ScrollRect.
    menu->_scrollTransform = RectOf(viewport);
    menu->_contentTransform = contentRect;
    menu->cellGroupParent = content->GetTransform();
    menu->cellReference = SharedTemplates().calendarCell;
    panel->SetActive(false);

    // A child of the canvas, not of the scrolled content, so the mask does not cut it off while it
    // moves across the calendar.
    Engine::UI::Image* flying = Image("FlyingUnlock", canvas, {0.0f, 0.0f}, {500.0f, 500.0f});
    flying->raycastTarget = false;
    flying->GetGameObject()->SetActive(false);
    menu->movingSprite = flying;
    menu->confettiFX = Confetti("CalendarConfetti", canvas);
    menu->menuTweenDuration = 0.6f;
    menu->itemTweenDuration = 0.5f;
    // Comes last, once the back button is in place under the canvas. The open button was made by
    // the caller and is not touched here.
    AddButtonSounds(canvas);
}

// The listener sits on the given panel itself and the text is its child. The "0" is only a
// starting value until the listener writes the balance.
void AddBalanceDisplay(GameObject* panel) {
    auto* display = panel->AddComponent<BalanceUpdateListener>();
    display->balanceText = Caption("BalanceText", panel, {0.0f, 0.0f}, "0", 44);
}

}  // namespace Glimmora::Scenes
