/*
 * Takes a queue client from reading her order to waiting at the front, and turns requests from
 * other code into animator parameters. OnEnable and Start match her place in the parent's
 * MoveClient list to the same place in the level's orders. ClientWalk clears the arrival flags,
 * the tweener reports the end of the walk, and Update then announces a front client to
 * ClientManager and begins timing her idle wave. Narrative and auction clients skip Update, and a
 * chosen copy keeps the order it already holds.
 */
#include "modes/Client.h"

#include "core/DataContainer.h"
#include "core/GameManager.h"
#include "core/Kestrova/Utility/Tweener.h"
#include "core/LevelTemplate.h"
#include "engine/Animator.h"
#include "engine/GameObject.h"
#include "engine/Random.h"
#include "engine/Time.h"
#include "engine/Transform.h"
#include "modes/ClientManager.h"
#include "modes/MoveClient.h"
#include "services/AudioManager.h"
#include "shop/DailyBonusView.h"

#include <algorithm>
#include <glm/geometric.hpp>

namespace Glimmora {

// The other methods test anim and tweenScript for null, so a client without a body or a tweener
// still loads; she just does not animate or arrive.
void Client::Awake() {
    tweenScript = GetComponent<Kestrova::Utility::Tweener>();
    if (Engine::Transform* body = GetTransform()->GetChild(0))
        anim = body->GetGameObject()->GetComponent<Engine::Animator>();
}

void Client::OnEnable() { ReadOrder(true); }

// Repeats the lookup without touching the level-kind flags, so an order not found on enable gets a
// second chance.
void Client::Start() { ReadOrder(false); }

// Works only for a direct child of the object that carries MoveClient; anywhere else, such as
// under a holder without one, the answer is -1 and ReadOrder changes nothing.
int Client::FindMyIndexInSequence() const {
    const Engine::Transform* parent = GetTransform()->Parent();
    const MoveClient* line = parent ? parent->GetGameObject()->GetComponent<MoveClient>() : nullptr;
    if (!line) return -1;
    const auto& clients = line->clientList;
    for (size_t i = 0; i < clients.size(); ++i)
        if (clients[i].Get() == GetGameObject()) return static_cast<int>(i);
    return -1;
}

void Client::ReadOrder(bool onEnable) {
    if (isNarrativeClient) {
        Trigger("DoRoleplay");
        // She is placed by the scene, not the queue, so the tweener must not move her.
        if (auto* tweener = tweenScript.Get()) tweener->SetEnabled(false);
        return;
    }
    if (chosenClient) return;  // a saved copy keeps the order she was chosen with

    const LevelTemplate* level = DataContainer::CurrentLevelData();
    const int position = FindMyIndexInSequence();
    // List position and order index must correspond. With three orders, positions 0 to 2 are
    // served, while a client at position 3 leaves here with her fields untouched.
    if (!level || position < 0 || position >= static_cast<int>(level->clientOrders.size())) return;

    const ClientOrder& order = level->clientOrders[static_cast<size_t>(position)];
    clientOrder = order;
    clientGoal = order.orderItemSprite;
    displaySprite = order.displaySprite;
    orderType = order.orderType;
    isFantasy = order.isFantasy;

    if (!onEnable) return;
    Engine::Animator* animator = anim.Get();
    if (!animator) return;
    // Only the first matching kind is set, with bonus before revenge before challenge. Nothing
    // here sets a flag back to false.
    if (level->bonusLevel)
        animator->SetBool("Bonus", true);
    else if (level->isRevengeLevel)
        animator->SetBool("Revenge", true);
    else if (level->isChallengeLevel)
        animator->SetBool("Challenge", true);
}

void Client::Update() {
    if (isNarrativeClient || isAuctionClient) return;
    const Kestrova::Utility::Tweener* tweener = tweenScript.Get();
    if (!reachedPos) {
        // Arrival is the tweener's finished flag, so without a tweener she never leaves this
        // branch.
        if (!tweener || !tweener->finishedTweening) return;
        if (isMainClient) {
            if (GameManager* game = GameManager::instance.Get()) game->InvokeFantasyToggle(isFantasy);
            Trigger("ShowDoll");
            StartCoroutine(PlayIntroAudio());
            if (ClientManager* manager = ClientManager::instance.Get())
                manager->AllowNextClientCycle(clientGoal.Get(), displaySprite.Get(), orderType);
        } else {
            Trigger("Idle");
        }
        // Makes the arrival branch run once per walk; without it the announcement and the intro
        // sound would repeat every frame.
        reachedPos = true;
        return;
    }
    if (!isMainClient) return;
    // With the default of 5 seconds she waves once timer reaches 5, then pause blocks further
    // waves for the 3 seconds of ResetTimer, which gives roughly one wave every 8 seconds.
    if (timer < idleTimeForWave) {
        timer += Engine::Time::DeltaTime();
    } else if (!pause) {
        pause = true;
        Wave();
        StartCoroutine(ResetTimer());
    }
}

Engine::Routine Client::ResetTimer() {
    co_await Engine::WaitSeconds(3.0f);
    // Must be cleared together with pause: a timer still at its limit would make her wave again on
    // the next Update.
    timer = 0.0f;
    pause = false;
}

Engine::Routine Client::PlayIntroAudio() {
    co_await Engine::WaitSeconds(1.0f);
    const GameManager* game = GameManager::instance.Get();
    // The first level has no arrival sound.
    if (!AudioManager::instance.Get() || !game || game->currentLevelIndex == 0) co_return;
    // Holds the greeting back while the daily bonus view is showing. The audio manager is fetched
    // again afterwards because the wait can last many frames.
    co_await Engine::WaitWhile([] { return DailyBonusView::DailyBonusViewState(); });
    AudioManager* audio = AudioManager::instance.Get();
    if (!audio) co_return;
    const LevelTemplate* level = DataContainer::CurrentLevelData();
    if (level && level->isRevengeLevel)
        audio->PlayRevengeIntroAudio(level->revengeType);
    else
        audio->PlaySwapClientAudio(!isMale, isFantasy);
}

// Each frame turns from the current rotation, not the starting one, by a growing share of what is
// left. With a duration of 1 and frames of 0.25 the shares are 0.25, 0.5, 0.75 and 1, so she gets
// ahead of an even turn. A duration of zero or less leaves her rotation as it is.
Engine::Routine Client::LookAtTarget(Engine::Vector3 targetPosition, float rotationDuration) {
    Engine::Transform* self = GetTransform();
    Engine::Vector3 direction = targetPosition - self->Position();
    direction.y = 0.0f;  // turn in the horizontal plane only
    // A target straight above, below or at her own position gives no horizontal heading to look
    // along.
    if (glm::dot(direction, direction) < 1e-12f) co_return;
    const Engine::Quaternion goal = Engine::Rotations::LookRotation(direction);
    float elapsed = 0.0f;
    while (elapsed < rotationDuration) {
        elapsed += Engine::Time::DeltaTime();
        self->SetRotation(Engine::Rotations::Slerp(self->Rotation(), goal, elapsed / rotationDuration));
        co_await Engine::NextFrame();
    }
}

// The reset first drops a request of the same name that the controller has not consumed yet. A
// missing animator is ignored here, which is why the one-line operations below do not test for it.
void Client::Trigger(std::string_view name) {
    Engine::Animator* animator = anim.Get();
    if (!animator) return;
    animator->ResetTrigger(name);
    animator->SetTrigger(name);
}

void Client::Wave() { Trigger("Wave"); }

void Client::ClientWalk() {
    const Engine::Animator* animator = anim.Get();
    if (!animator || !animator->IsInTransition("Intro-WalkForward", 0)) Trigger("Walk");
    reachedPos = false;
    // Has to be cleared along with reachedPos; a flag left from the previous walk would make the
    // next Update count her as arrived before she has moved.
    if (auto* tweener = tweenScript.Get()) tweener->finishedTweening = false;
}

void Client::ClientRejected() { Trigger("Rejected"); }
void Client::ClientSad() { Trigger("Sad"); }
void Client::ClientHappy() { Trigger("Happy"); }
void Client::BackToIdle() { Trigger("Idle"); }
void Client::MaliciousLaugh() { Trigger("MaliciousLaugh"); }
void Client::Cry() { Trigger("Crying"); }
void Client::SetInClientWindow() { Trigger("isInClientWindow"); }
void Client::LaughReaction() { Trigger("laughReaction"); }
void Client::SetToNarrativeMC() { Trigger("isMC"); }
void Client::SetToNarrativeSideCharacter() { Trigger("isSideCharacter"); }
void Client::SetToAuctionIdle() { Trigger("Auction"); }
void Client::LeaveAuction() { Trigger("OfferDeclined"); }
void Client::SuccessfulAuction() { Trigger("OfferAccepted"); }

void Client::Laughing() {
    Trigger("Laughing");
    if (Engine::GameObject* smoke = smokeParticles.Get()) smoke->SetActive(false);
}

void Client::Cursed(int curseIndex) {
    // The index is set before the trigger so that the controller already has it when the
    // transition is evaluated.
    if (Engine::Animator* animator = anim.Get()) animator->SetInteger("curseIndex", curseIndex);
    Trigger("Cursed");
}

void Client::CursedLastStep(int curseIndex) {
    if (Engine::Animator* animator = anim.Get()) animator->SetInteger("curseIndex", curseIndex);
    Trigger("CursedLastStep");
}

void Client::SetInChallengeMode(bool win) {
    if (Engine::Animator* animator = anim.Get()) animator->SetBool("Challenge", true);
    Trigger("isInClientWindow");
    Trigger(win ? "Win" : "Lose");
}

void Client::ChallengeOutro(bool win) { Trigger(win ? "Win" : "Lose"); }

void Client::SetDialogueCycleIndex(int index) {
    if (Engine::Animator* animator = anim.Get()) animator->SetInteger("dialogueCycleIndex", index);
}

void Client::SetChoiceIndex(int index) {
    if (Engine::Animator* animator = anim.Get()) animator->SetInteger("choiceIndex", index);
    // A negative index is still stored in the controller but plays nothing, so -1 can clear an
    // earlier choice.
    if (index >= 0) Trigger("doChoiceDialogue");
}

void Client::DoHandGesture(DataEnums::HandAnimations handAnimation) {
    Engine::Animator* animator = anim.Get();
    if (!animator) return;
    // Only the two talk gestures have variants; the upper bound is excluded, so the index is 0 or
    // 1.
    if (handAnimation == DataEnums::HandAnimations::LHTalk || handAnimation == DataEnums::HandAnimations::RHTalk)
        animator->SetInteger("talkGestureIndex", Engine::Random::Range(0, 2));
    // The enum's numeric value goes straight to the controller, so reordering HandAnimations
    // changes which gesture plays.
    animator->SetInteger("handAnimationIndex", static_cast<int>(handAnimation));
    Trigger("doHandGesture");
}

void Client::DoAuctionBidding(Engine::Vector3 lookAtPosition, float rotationDuration) {
    if (Engine::Animator* animator = anim.Get()) animator->SetInteger("complimentIndex", Engine::Random::Range(0, 3));
    StartCoroutine(LookAtTarget(lookAtPosition, rotationDuration));
}

void Client::ToggleCryingParticle(bool active) {
    if (Engine::GameObject* particles = cryingEmojiParticles.Get()) particles->SetActive(active);
}

void Client::TargetUpdated() { reachedPos = false; }

// The doll sits two levels down, as child 0 of the holder's child 0, and a gap on that path skips
// the destruction. Clearing isMainClient also ends the idle waving in Update.
void Client::DeleteDoll() {
    Engine::Transform* holder = dollHolder.Get();
    Engine::Transform* slot = holder ? holder->GetChild(0) : nullptr;
    if (Engine::Transform* doll = slot ? slot->GetChild(0) : nullptr) Engine::Destroy(doll->GetGameObject());
    isMainClient = false;
}

}  // namespace Glimmora
