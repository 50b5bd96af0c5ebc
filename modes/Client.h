#pragma once
// A client character of the queue. It reads its order from the level when it is shown, walks to its place with
// its tweener, and, once the front client has arrived, announces it to the client service; the operations below
// drive its animation controller for the queue, the auction, the narrative and the mode scenes. The animated
// body is child 0 of the object.
#include "core/DataEnums.h"
#include "engine/Component.h"
#include "engine/Math.h"
#include "engine/Object.h"
#include "engine/Routine.h"
#include "modes/ClientOrder.h"

#include <string_view>

namespace Engine {
class Animator;
class GameObject;
class MaterialAsset;
class Sprite;
class Transform;
}  // namespace Engine

namespace Glimmora {

namespace Kestrova::Utility {
class Tweener;
}
class NarrativeEmojisController;

class Client : public Engine::Component {
public:
    // Scene settings.
    Engine::Ref<Engine::MaterialAsset> dollSkinTone;  // skin of the doll the client brings
    float idleTimeForWave = 5.0f;                     // seconds at the front before she waves
    bool isMale = false;
    Engine::Ref<Engine::Transform> dollHolder;    // child 0 receives the client's doll copy
    Engine::Ref<Engine::Transform> resultHolder;  // child 0 receives the finished doll when she comes back
    Engine::Ref<Engine::GameObject> smokeParticles;        // may be absent
    Engine::Ref<Engine::GameObject> cryingEmojiParticles;  // may be absent
    Engine::Ref<Engine::Transform> narrativeRightHandDollHolder;
    Engine::Ref<Engine::Transform> narrativeLeftHandDollHolder;
    Engine::Ref<NarrativeEmojisController> emojisController;  // may be absent

    // Found at creation.
    Engine::Ref<Kestrova::Utility::Tweener> tweenScript;  // on the same object
    Engine::Ref<Engine::Animator> anim;                   // on child 0

    // The order, read from the level when the client is shown.
    DataEnums::ClientOrderType orderType = DataEnums::ClientOrderType::Hair;
    Engine::Ref<Engine::Sprite> clientGoal;     // the ordered item's picture, compared by identity
    Engine::Ref<Engine::Sprite> displaySprite;  // the picture shown as the order
    bool isFantasy = false;                     // a VIP client
    ClientOrder clientOrder;                    // the whole record; empty until she has read one

    // State.
    bool isMainClient = false;       // at the front: the one who can be chosen
    bool nextClient = false;         // sent away: re-enters from the start position
    bool chosenClient = false;       // this object is the saved copy of a chosen client
    bool isNarrativeClient = false;  // shown by a narrative step
    bool isAuctionClient = false;    // a bidder of an auction
    bool reachedPos = false;         // arrived at its queue position
    bool pause = false;              // waving
    float timer = 0.0f;              // seconds idle at the front

    void Awake() override;
    void OnEnable() override;
    void Start() override;
    void Update() override;

    bool IsMale() const { return isMale; }
    void Wave();
    /// Starts walking unless the walk-in transition already runs; she has not arrived until her tweener says so.
    void ClientWalk();
    void ClientRejected();
    void ClientSad();
    void ClientHappy();
    void BackToIdle();
    void MaliciousLaugh();
    void Cry();
    void SetInClientWindow();
    void LaughReaction();
    void SetToNarrativeMC();
    void SetToNarrativeSideCharacter();
    void SetToAuctionIdle();
    void LeaveAuction();
    void SuccessfulAuction();
    /// Laughs and hides the smoke.
    void Laughing();
    void Cursed(int curseIndex);
    void CursedLastStep(int curseIndex);
    /// Shown in a client window of the challenge: plays the win or lose pose there.
    void SetInChallengeMode(bool win);
    void ChallengeOutro(bool win);
    void SetDialogueCycleIndex(int index);
    /// Chooses a dialogue answer; a valid index also plays it.
    void SetChoiceIndex(int index);
    void DoHandGesture(DataEnums::HandAnimations handAnimation);
    /// Picks one of three compliments and turns towards `lookAtPosition` over `rotationDuration` seconds.
    void DoAuctionBidding(Engine::Vector3 lookAtPosition, float rotationDuration);
    void ToggleCryingParticle(bool active);
    /// Her target moved: she walks again until she arrives.
    void TargetUpdated();
    /// Destroys the doll copy she carries; she is no longer the front client.
    void DeleteDoll();

    /// Her position in the queue's client list (the first one when listed twice), or -1.
    int FindMyIndexInSequence() const;

private:
    /// Reads the order of her queue position; `onEnable` also sets the level-kind flag of the controller.
    void ReadOrder(bool onEnable);
    /// Resets and sets a trigger of the controller, when there is one.
    void Trigger(std::string_view name);
    Engine::Routine PlayIntroAudio();
    Engine::Routine ResetTimer();
    Engine::Routine LookAtTarget(Engine::Vector3 targetPosition, float rotationDuration);
};

}  // namespace Glimmora
