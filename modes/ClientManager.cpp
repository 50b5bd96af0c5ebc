/*
 * Keeps one manager alive across scenes, holds the queue it instantiates, and remembers the client
 * the player chose until her result has been shown. A front client reports her arrival through
 * AllowNextClientCycle, which stores her order and lets the queue go on unless a saved client is
 * still on show. SaveClient puts an inactive copy of the chosen client under clientHolder, and the
 * goal checks and ClientResultTest work on that copy, not on the queue. The goal checks pass her
 * order to ClientGoalChecker together with the picture lists of the current level.
 */
#include "modes/ClientManager.h"

#include "core/DataContainer.h"
#include "core/ItemList.h"
#include "core/LevelTemplate.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Renderer.h"
#include "engine/Transform.h"
#include "engine/UIRawImage.h"
#include "modes/Client.h"
#include "modes/ClientGoalChecker.h"
#include "modes/ClientOrder.h"
#include "modes/MoveClient.h"
#include "modes/RevengeSpriteList.h"

#include <fmt/format.h>

#include <vector>

namespace Glimmora {

namespace {

// Gives null when there is no queue, no front object or no Client on it, so callers need a single
// test.
Client* FrontClient(const MoveClient* line) {
    const Engine::GameObject* front = line ? line->currentClientObj.Get() : nullptr;
    return front ? front->GetComponent<Client>() : nullptr;
}

}  // namespace

void ClientManager::Awake() {
    // A second manager, for instance from a reloaded scene, removes itself before it can replace
    // the live one.
    if (ClientManager* live = instance.Get(); live && live != this) {
        Engine::Destroy(GetGameObject());
        return;
    }
    instance = this;
    Engine::DontDestroyOnLoad(GetGameObject());
}

void ClientManager::OnDestroy() {
    // The test matters for that duplicate: its destruction must not clear the reference to the
    // surviving manager.
    if (instance.Get() == this) instance.Reset();
}

// Replaces the whole queue. The prefab must have the MoveClient object as child 0; otherwise
// moveClientScript becomes null and the queue operations do nothing.
void ClientManager::ResetClientPrefab() {
    if (Engine::GameObject* hierarchy = clientPrefabHierarchy.Get()) {
        Engine::Log::Info("Called to destroy");
        Engine::Destroy(hierarchy);
    }
    Engine::GameObject* created = Engine::Instantiate(clientPrefab.Get());
    clientPrefabHierarchy = created;
    Engine::Transform* lineObject = created ? created->GetTransform()->GetChild(0) : nullptr;
    moveClientScript = lineObject ? lineObject->GetGameObject()->GetComponent<MoveClient>() : nullptr;
}

void ClientManager::SpawnDolls(Engine::GameObject* theDollRef) {
    StartCoroutine(DelaySpawnDolls(Engine::Ref<Engine::GameObject>(theDollRef)));
}

Engine::Routine ClientManager::DelaySpawnDolls(Engine::Ref<Engine::GameObject> theDollRef) {
    co_await Engine::WaitSeconds(spawnDollsDelayDuration);
    // The queue is looked up after the delay, so if ResetClientPrefab has rebuilt it meanwhile,
    // the dolls go to the new one.
    if (MoveClient* line = moveClientScript.Get()) line->SpawnDollForClient(theDollRef.Get());
}

bool ClientManager::CheckDollsIfSpawned() const {
    const MoveClient* line = moveClientScript.Get();
    return line && line->SpawnDollForClientDone();
}

void ClientManager::FinishSpawningDolls() {
    if (MoveClient* line = moveClientScript.Get()) line->FinishSpawningDolls();
}

// A null picture or the Null kind means no change, so a client with a goal but no display picture
// keeps the previous orderDisplay. The order is stored even while waiting; only allowNext and the
// event are held back.
void ClientManager::AllowNextClientCycle(Engine::Sprite* goal, Engine::Sprite* display,
                                         DataEnums::ClientOrderType orderType) {
    if (goal) clientGoal = goal;
    if (display) orderDisplay = display;
    if (orderType != DataEnums::ClientOrderType::Null) clientOrderType = orderType;
    if (waitForPrevClient) return;  // the saved client is still shown; the queue waits for her
    allowNext = true;
    AllowNextClient.Invoke();
}

void ClientManager::StopWaitingForPrevClient() {
    // Must come before the call below, which would otherwise return early at its own waiting test.
    waitForPrevClient = false;
    // A front client who arrived while the saved one was shown announced herself to no one; without this the
    // level's start buttons would stay disabled.
    const Client* front = FrontClient(moveClientScript.Get());
    // She must have arrived, because a client still walking will announce herself from Update. The
    // saved client is excluded, as her order has already been taken.
    if (front && front->isMainClient && front->reachedPos && front->GetGameObject() != prevClient.Get())
        AllowNextClientCycle(front->clientGoal.Get(), front->displaySprite.Get(), front->orderType);
}

void ClientManager::NextClientButtonFunc() {
    // Cleared before the queue moves, so that an arrival announced during NextClient is not
    // overwritten.
    allowNext = false;
    if (MoveClient* line = moveClientScript.Get()) line->NextClient();
}

// Copies the client under clientHolder, hides the doll holder on the copy and leaves the copy
// inactive. The source stays in the queue unchanged. Earlier copies are not destroyed here; they
// remain under the holder until DeleteClientsInHolder.
Client* ClientManager::SaveCopyOf(Engine::GameObject* source) {
    FinishSpawningDolls();  // she is saved with the doll she carries
    Engine::GameObject* copy = Engine::Instantiate(source, clientHolder.Get());
    if (!copy) return nullptr;
    Client* saved = copy->GetComponent<Client>();
    if (saved) {
        if (Engine::Transform* holder = saved->dollHolder.Get()) holder->GetGameObject()->SetActive(false);
        saved->chosenClient = true;  // she never reads an order again
    }
    copy->SetActive(false);
    prevClient = copy;
    return saved;
}

// With an empty front place the earlier prevClient stays in force, yet the level type is still
// recorded and the goal still starts as not achieved.
void ClientManager::SaveClient(LevelType levelType) {
    if (Engine::GameObject* front = moveClientScript.Get() ? moveClientScript->currentClientObj.Get() : nullptr)
        SaveCopyOf(front);
    else
        Engine::Log::Warning("SaveClient -> no client at the front of the queue");
    prevLevelType = levelType;
    goalAchieved = false;
}

void ClientManager::SaveClient(Engine::GameObject* client) {
    if (!client) {
        Engine::Log::Warning("SaveClient -> no auction client given");
        return;
    }
    // The mark keeps Client::Update from treating the copy as a queue client and tells
    // CheckClientGoalState to count the job as done. prevLevelType is left as it was.
    if (Client* saved = SaveCopyOf(client)) saved->isAuctionClient = true;
    goalAchieved = true;
}

// The pointer refers into the front client's component, so use it at once and do not keep it
// across a queue change.
const ClientOrder* ClientManager::GetClientOrder() const {
    const Client* front = FrontClient(moveClientScript.Get());
    return front ? &front->clientOrder : nullptr;
}

Engine::MaterialAsset* ClientManager::GetClientDollSkin() const {
    const Client* front = FrontClient(moveClientScript.Get());
    return front ? front->dollSkinTone.Get() : nullptr;
}

void ClientManager::ActivateDollHolder(bool state) {
    if (MoveClient* line = moveClientScript.Get()) line->GetGameObject()->SetActive(state);
}

void ClientManager::EndLevelDeleteClientDolls() {
    if (MoveClient* line = moveClientScript.Get()) line->DeleteAllClientDolls();
}

Client* ClientManager::PrevClientScript() const {
    const Engine::GameObject* saved = prevClient.Get();
    return saved ? saved->GetComponent<Client>() : nullptr;
}

// Fantasy levels take their pictures from a separate asset. Goals are compared by identity, so
// choosing the wrong asset would make a correct selection count as unmet. Null means no level or
// no such asset.
const ItemList* ClientManager::GoalItemList() const {
    const DataContainer* container = DataContainer::instance.Get();
    const LevelTemplate* level = container ? container->_levelData.Get() : nullptr;
    if (!level) return nullptr;
    return level->fantasyCustomize ? container->_fantasySpriteData.Get() : container->_itemSpriteData.Get();
}

// Asked about one kind while the level runs, against the saved client's order; it leaves
// goalAchieved alone. A kind the checker cannot compare raises its exception through this call.
bool ClientManager::CheckIfCurrentIsGoal(DataEnums::ClientOrderType checkType) const {
    const Client* saved = PrevClientScript();
    if (!saved) {
        Engine::Log::Info("Prev client is null!");
        return false;
    }
    if (checkType != saved->orderType) return false;  // a step never reports a goal for a kind not ordered
    const LevelTemplate* level = DataContainer::CurrentLevelData();
    if (level && level->isRevengeLevel) {
        const RevengeSpriteList* revengeSprites = DataContainer::instance->revengeSpritesData.Get();
        return revengeSprites &&
               ClientGoalChecker::IsSameAsRevengeGoal(checkType, saved->clientGoal.Get(), *revengeSprites);
    }
    const ItemList* list = GoalItemList();
    return list && ClientGoalChecker::IsSameAsGoal(checkType, saved->clientGoal.Get(), *list);
}

// Sets goalAchieved for the finished level. The order of the tests matters: an auction client is
// settled first, then kinds that cannot be judged, and only then are selections compared.
void ClientManager::CheckClientGoalState() {
    const Client* saved = PrevClientScript();
    // A bidder whose offer was accepted replaced the client: the sale is the job done, and she brought no order
    // the selections could be held against.
    if (saved && saved->isAuctionClient) {
        goalAchieved = true;
        return;
    }
    // Without this test such a kind would make IsSameAsGoal throw.
    if (saved && !ClientGoalChecker::CanJudgeOnMainLevel(saved->orderType)) {
        Engine::Log::Info(fmt::format("CheckClientGoalState -> order type {} cannot be judged on a main level; "
                                      "goal not achieved",
                                      ToString(saved->orderType)));
        goalAchieved = false;
        return;
    }
    const ItemList* list = GoalItemList();
    goalAchieved = saved && list && ClientGoalChecker::IsSameAsGoal(saved->orderType, saved->clientGoal.Get(), *list);
}

// Puts a copy of the finished doll into the saved client's result holder, for normal and fantasy
// levels only. Character and box are switched on first because a copy takes over the active state
// of its source, and they are put away again afterwards.
void ClientManager::ClientResultTest() {
    Client* saved = PrevClientScript();
    if (!saved || (prevLevelType != LevelType::Normal && prevLevelType != LevelType::Fantasy)) return;
    Engine::GameObject* character = charRef.Get();
    Engine::GameObject* box = boxRef.Get();
    if (character) character->SetActive(true);
    if (box) {
        box->SetActive(true);
        // The copy inherits this, so the box she carries is never culled while she walks.
        for (Engine::Renderer* renderer : box->GetComponentsInChildren<Engine::Renderer>(true))
            renderer->allowOcclusionWhenDynamic = false;
    }
    Engine::Transform* holder = saved->resultHolder.Get();
    Engine::Transform* slot = holder ? holder->GetChild(0) : nullptr;
    // If the holder, its child 0 or the doll reference is missing, savedDoll keeps its former
    // value.
    if (slot && dollReference.Get()) savedDoll = Engine::Instantiate(dollReference.Get(), slot);
    if (character) character->SetActive(false);
    // The source box is no longer needed once the doll has been copied.
    ClearBoxReference();
}

void ClientManager::ShowClientResultDoll() {
    if (Engine::GameObject* doll = savedDoll.Get()) doll->SetActive(true);
}

void ClientManager::SetDollResultImage(Engine::Texture* tex) {
    if (Engine::UI::RawImage* image = dollResultImage.Get()) image->texture = tex;
}

// Clearing first keeps at most one box copy. Passing null therefore just removes the current one,
// and a new copy stays hidden until ClientResultTest shows it.
void ClientManager::AddBoxReference(Engine::GameObject* boxResult) {
    ClearBoxReference();
    if (!boxResult) return;
    Engine::GameObject* copy = Engine::Instantiate(boxResult, boxHolder.Get());
    if (!copy) return;
    copy->SetActive(false);
    boxRef = copy;
}

void ClientManager::ClearBoxReference() {
    if (Engine::GameObject* box = boxRef.Get()) Engine::Destroy(box);
    // Drops the handle at once, so later code does not depend on when the destruction takes
    // effect.
    boxRef.Reset();
}

// Hides the character but keeps charRef, so ClientResultTest can still show it.
void ClientManager::ClearCharacterReference() {
    if (Engine::GameObject* character = charRef.Get()) character->SetActive(false);
}

// Saved clients live under this holder, so call it only when prevClient is no longer needed.
void ClientManager::DeleteClientsInHolder() {
    Engine::Transform* holder = clientHolder.Get();
    if (!holder) return;
    // The children are gathered into a separate list first, so destroying them cannot disturb the
    // loop.
    const std::vector<Engine::Transform*> children = holder->Children();
    for (Engine::Transform* child : children) Engine::Destroy(child->GetGameObject());
}

}  // namespace Glimmora
