#pragma once
// The client service. It keeps the client chosen for the level as a hidden copy that survives scene changes (the
// revenge and challenge scenes show her, the next main level brings her back with her finished doll), records the
// order of the client who arrived at the front of the queue last, and answers whether the current selections meet
// the saved client's order. One instance lives for the whole run: the first becomes `instance`, a later copy
// removes its own object.
#include "core/DataEnums.h"
#include "doll/BodyPartsOffset.h"
#include "engine/Component.h"
#include "engine/Event.h"
#include "engine/Object.h"
#include "engine/Routine.h"

#include <cstdint>

namespace Engine {
class GameObject;
class MaterialAsset;
class Sprite;
class Texture;
class Transform;
namespace UI {
class RawImage;
}
}  // namespace Engine

namespace Glimmora {

class Client;
class ItemList;
class MoveClient;
struct ClientOrder;

class ClientManager : public Engine::Component {
public:
    /// The kind of level for which the client was saved; `Bonus` is never saved.
    enum class LevelType : int32_t { Normal = 0, Revenge = 1, Challenge = 2, Fantasy = 3, Bonus = 4 };

    /// Registered before the hub step of the same scene subscribes to AllowNextClient at its creation.
    static constexpr int kExecutionOrder = -50;

    /// The live manager; null when none exists.
    static inline Engine::Ref<ClientManager> instance;

    // Scene settings.
    Engine::Ref<Engine::GameObject> dollReference;  // template of the result-doll display (holds charRef, boxHolder)
    Engine::Ref<Engine::GameObject> charRef;        // character reference inside the result-doll display
    Engine::Ref<Engine::Transform> boxHolder;       // where the kept copy of the finished box waits
    Engine::Ref<Engine::Transform> clientHolder;    // persistent holder of the saved clients
    Engine::Ref<Engine::GameObject> clientPrefab;   // template of the client hierarchy; child 0 carries MoveClient
    Engine::Ref<Engine::UI::RawImage> dollResultImage;  // picture of the finished, boxed doll
    BodyPartsOffset bodyPartsOffset;                // the broken pose handed to every client doll
    float spawnDollsDelayDuration = 1.0f;           // seconds before the clients get their dolls

    // Run-time state.
    Engine::Ref<Engine::GameObject> boxRef;      // kept copy of the finished doll's box
    Engine::Ref<Engine::GameObject> prevClient;  // the saved client, or none
    bool goalAchieved = false;                   // the saved client's order was met
    LevelType prevLevelType = LevelType::Normal;  // kind of level the client was saved for
    // The order of the client who arrived at the front last.
    Engine::Ref<Engine::Sprite> clientGoal;
    Engine::Ref<Engine::Sprite> orderDisplay;
    DataEnums::ClientOrderType clientOrderType = DataEnums::ClientOrderType::Hair;
    Engine::Ref<Engine::GameObject> savedDoll;              // the result doll carried by the returning client
    Engine::Ref<Engine::GameObject> clientPrefabHierarchy;  // the live client hierarchy of this scene
    Engine::Ref<MoveClient> moveClientScript;               // its queue
    bool allowNext = false;          // the front client has arrived and may be served
    bool waitForPrevClient = false;  // the saved client is being shown; arrivals raise no AllowNextClient
    // The current level's doll arrives with a dirty dress, messy hair, combable hair.
    bool dirtyDress = false;
    bool messyHair = false;
    bool combHair = false;
    /// Raised when the front client has arrived and may be served.
    Engine::Event<> AllowNextClient;

    /// Becomes the live instance and survives scene loads, or removes this later copy's object.
    void Awake() override;
    void OnDestroy() override;

    /// Replaces the client hierarchy by a fresh copy of `clientPrefab` in the current scene.
    void ResetClientPrefab();
    /// After `spawnDollsDelayDuration` seconds, gives every queued client a copy of `theDollRef`.
    void SpawnDolls(Engine::GameObject* theDollRef);
    /// Whether the queue has given the clients their dolls.
    bool CheckDollsIfSpawned() const;
    /// The clients still waiting for their doll copy get it now; before the stage doll changes.
    void FinishSpawningDolls();
    /// The front client arrived: records its order (absent sprites and a `Null` kind keep what is stored) and,
    /// unless the saved client is still shown, raises AllowNextClient.
    void AllowNextClientCycle(Engine::Sprite* goal, Engine::Sprite* display, DataEnums::ClientOrderType orderType);
    /// The saved client has shown her reaction: arrivals are announced again, starting with a front client who
    /// arrived meanwhile.
    void StopWaitingForPrevClient();
    /// Sends the front client away; the next one walks in.
    void NextClientButtonFunc();
    /// Saves a hidden copy of the front client for a level of `levelType`; the goal is not achieved yet.
    void SaveClient(LevelType levelType);
    /// Saves a copy of an auction bidder whose offer was accepted; the goal counts as achieved.
    void SaveClient(Engine::GameObject* client);
    /// The order of the client at the front of the queue; null when there is none. Lives for one call.
    const ClientOrder* GetClientOrder() const;
    /// The skin of the doll that the front client brings; null when there is none.
    Engine::MaterialAsset* GetClientDollSkin() const;
    /// Shows or hides the queue.
    void ActivateDollHolder(bool state);
    /// Destroys the doll copies of every queued client.
    void EndLevelDeleteClientDolls();
    /// Whether the current selection of `checkType` is the saved client's goal.
    bool CheckIfCurrentIsGoal(DataEnums::ClientOrderType checkType) const;
    /// Evaluates the saved client's order against the current selections into `goalAchieved`. A sold doll's
    /// bidder counts as achieved; an order kind no main-level step edits (bonus, none) as not, with a log line.
    void CheckClientGoalState();
    bool GetClientGoalAchieved() const { return goalAchieved; }
    /// Puts the finished doll of a saved normal or fantasy client into her result holder.
    void ClientResultTest();
    /// Shows the result doll, if there is one.
    void ShowClientResultDoll();
    /// The result picture shows `tex`.
    void SetDollResultImage(Engine::Texture* tex);
    /// Keeps a hidden copy of the finished box, replacing a kept one.
    void AddBoxReference(Engine::GameObject* boxResult);
    /// Destroys the kept box copy, if any.
    void ClearBoxReference();
    /// Hides the character reference.
    void ClearCharacterReference();
    /// Destroys every object under the client holder.
    void DeleteClientsInHolder();

    /// The item pictures the goal is looked up in on this level: the fantasy list when the template asks for
    /// fantasy customization, else the normal one; null without level data.
    const ItemList* GoalItemList() const;
    /// The saved client's component, or null.
    Client* PrevClientScript() const;

private:
    Engine::Routine DelaySpawnDolls(Engine::Ref<Engine::GameObject> theDollRef);
    /// Copies `source` under the client holder as the hidden saved client.
    Client* SaveCopyOf(Engine::GameObject* source);
};

}  // namespace Glimmora
