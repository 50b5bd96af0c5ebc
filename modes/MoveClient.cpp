/*
 * Keeps a queue of clients moving through a row of places, driven by coroutines that start one
 * another. PopulateClientList builds clientList and starts AssignPositionsOfClients, which fills
 * the places, stages the saved client's return or advances the line. Departures set rotate and
 * moveEnd, and Update then turns and glides prevClientObj to the exit until TempBoolController
 * hides or destroys it. Doll copies run alongside through waitingForDoll, handed out over frames
 * or all at once when a step needs them complete. Waits separate the steps, so objects are looked
 * up again after them.
 */
#include "modes/MoveClient.h"

#include "core/DataContainer.h"
#include "core/GameManager.h"
#include "core/Intro.h"
#include "core/Kestrova/Utility/Tweener.h"
#include "core/LevelTemplate.h"
#include "doll/QuickSetSkinTone.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Mathf.h"
#include "engine/Renderer.h"
#include "engine/Time.h"
#include "engine/Transform.h"
#include "modes/Client.h"
#include "modes/ClientGoalChecker.h"
#include "modes/ClientManager.h"
#include "services/AdManager.h"
#include "services/AudioManager.h"
#include "shop/DailyBonusView.h"

#include <fmt/format.h>

#include <algorithm>
#include <stdexcept>

namespace Glimmora {

namespace {

using Kestrova::Utility::Tweener;

constexpr float kPlaceInterval = 0.5f;
constexpr float kExitSmoothTime = 0.5f;

// Null when the object is gone or has no Client, which lets the routines repeat the lookup after a
// wait instead of holding a raw pointer.
Client* ClientOf(const Engine::Ref<Engine::GameObject>& object) {
    const Engine::GameObject* go = object.Get();
    return go ? go->GetComponent<Client>() : nullptr;
}

Tweener* TweenerOf(const Engine::GameObject* client) { return client ? client->GetComponent<Tweener>() : nullptr; }

// The slot is child 0 of the client's doll holder, and the doll itself hangs below it. A null
// client or a missing holder gives null, so a slot that is not null also proves the client is
// there.
Engine::Transform* DollSlot(const Client* client) {
    const Engine::Transform* holder = client ? client->dollHolder.Get() : nullptr;
    return holder ? holder->GetChild(0) : nullptr;
}

void Show(Engine::GameObject* object, bool shown) {
    if (object) object->SetActive(shown);
}

}  // namespace

void MoveClient::OnEnable() {
    const LevelTemplate* level = DataContainer::CurrentLevelData();
    if (level && level->showClients) PopulateClientList();
}

void MoveClient::OnDisable() {
    // Deactivation stops the spawning sequence; the hidden clients keep their dolls all the same.
    if (!waitingForDoll.empty() && !GetGameObject()->IsMarkedForDestroy()) FinishSpawningDolls();
    // Hides every child, not only this level's clients, so nobody from an earlier line stays
    // visible.
    for (Engine::Transform* child : GetTransform()->Children()) child->GetGameObject()->SetActive(false);
}

void MoveClient::PopulateClientList() {
    const LevelTemplate* level = DataContainer::CurrentLevelData();
    if (!level || !level->showClients) return;
    // Checked before clientList is cleared, so a mismatch such as 4 orders for 5 clients throws
    // with the old line still in place.
    if (level->clientOrders.size() != level->clientSequence.size())
        throw std::invalid_argument("ERROR !! Level Data for ClientSequence & ClientOrders have different Sizes !!");

    clientList.clear();
    for (int32_t character : level->clientSequence) {
        if (character < 0 || character >= static_cast<int32_t>(allClients.size())) {
            Engine::Log::Warning(fmt::format("clientSequence of {} names client {}, which the line does not have",
                                             level->GetName(), character));
            // A skipped entry leaves no gap: later clients move up one position in clientList.
            continue;
        }
        clientList.push_back(allClients[static_cast<size_t>(character)]);
    }
    for (Engine::Transform* child : GetTransform()->Children()) child->GetGameObject()->SetActive(false);
    // Shown clients read their orders, so the list must be complete first.
    for (const auto& client : clientList) Show(client.Get(), true);

    const ClientManager* manager = ClientManager::instance.Get();
    // A saved client in the manager selects the path that brings her back first; without one the
    // line is placed directly.
    StartCoroutine(AssignPositionsOfClients(false, manager && manager->prevClient.Get()));
}

void MoveClient::PutAt(Client& client, Engine::Transform& place) {
    client.GetTransform()->SetPositionAndRotation(place.Position(), place.Rotation());
    // The tweener gets the same place as its target, so it has no older target left to pull the
    // client towards.
    if (Tweener* tweener = client.GetComponent<Tweener>()) tweener->UpdateTarget(&place);
}

void MoveClient::SetStartPosForClients() {
    Engine::Transform* start = startPos.Get();
    for (const auto& object : clientList) {
        Engine::GameObject* client = object.Get();
        if (!client) continue;
        if (start) client->GetTransform()->SetPositionAndRotation(start->Position(), start->Rotation());
        // Clears the old target, so a client waiting at the start does not head for a place from
        // the previous line.
        if (Tweener* tweener = TweenerOf(client)) tweener->UpdateTarget(nullptr);
        client->SetActive(false);
    }
}

// Three paths: nextClient advances the line and ignores the second flag; otherwise
// hasPreviousClient stages the saved client's return; with both false the line is placed from the
// front. Places are handled kPlaceInterval apart, and a missing client or place still takes its
// interval.
Engine::Routine MoveClient::AssignPositionsOfClients(bool nextClient, bool hasPreviousClient) {
    const int places = static_cast<int>(posList.size());
    const int clients = static_cast<int>(clientList.size());
    // After a client has been handled at place i: only the first two places show theirs; the engine may cull the
    // ones behind.
    auto settle = [this](Engine::GameObject* client, int place) {
        Show(client, place <= 1);
        ChangeDynamicOcclusion(client, place > 1);
    };
    auto walkTo = [](Client& client, Engine::Transform* place) {
        if (Tweener* tweener = client.GetComponent<Tweener>()) tweener->UpdateTarget(place);
        client.GetGameObject()->SetActive(true);
        client.ClientWalk();
    };

    if (!nextClient && !hasPreviousClient) {
        SetStartPosForClients();
        // With 3 places and 5 clients, entries 0 to 2 are placed, and entries 3 and 4 stay hidden
        // at the start position. Entry 2 is hidden again by settle, since only places 0 and 1 show
        // their client.
        for (int i = 0; i < places && i < clients; ++i) {
            Client* client = ClientOf(clientList[static_cast<size_t>(i)]);
            Engine::Transform* place = posList[static_cast<size_t>(i)].Get();
            if (client && place) {
                PutAt(*client, *place);
                walkTo(*client, place);
                if (i == 0) {
                    client->isMainClient = true;
                    currentClientIndex = 0;
                    currentClientObj = client->GetGameObject();
                }
                settle(client->GetGameObject(), i);
            }
            co_await Engine::WaitSeconds(kPlaceInterval);
        }
        co_return;
    }

    if (!nextClient) {
        ClientManager* manager = ClientManager::instance.Get();
        Engine::GameObject* saved = manager ? manager->prevClient.Get() : nullptr;
        Client* savedClient = saved ? saved->GetComponent<Client>() : nullptr;
        if (!savedClient || !resultPos.Get()) {
            // Nobody would walk out to end the wait for her: the line is placed as if there were no saved client.
            Engine::Log::Warning("The saved client cannot be shown; the line goes on without her");
            StartCoroutine(AssignPositionsOfClients(false, false));
            co_return;
        }
        SetStartPosForClients();
        // The saved client takes place 0, so the line stands one place further back: entry i - 1
        // goes to place i.
        for (int i = 0; i < places; ++i) {
            if (i == 0) {
                if (Intro* intro = Engine::FindObjectOfType<Intro>(true)) intro->DisableLevelButtons();
                manager->waitForPrevClient = true;
                prevClientObj = saved;
                PutAt(*savedClient, *resultPos.Get());
                saved->SetActive(true);
                savedClient->isMainClient = true;
                // No entry of clientList is in front now. The next advance therefore sends nobody
                // from the list away and steps from -1 to 0, the first client.
                currentClientIndex = -1;
                StartCoroutine(PreviousClientRoutine(saved));
                settle(saved, i);
            } else {
                if (i > clients) {
                    // With 4 places and 2 clients, places 1 and 2 are filled and i = 3 ends here.
                    // TempBoolController then advances the line after destroying the saved client,
                    // so the advance at the end of this path must not run as well.
                    forceNext = true;  // the line advances once she has gone
                    co_return;
                }
                Client* client = ClientOf(clientList[static_cast<size_t>(i - 1)]);
                Engine::Transform* place = posList[static_cast<size_t>(i)].Get();
                if (client && place) {
                    PutAt(*client, *place);
                    walkTo(*client, place);
                    settle(client->GetGameObject(), i);
                }
            }
            co_await Engine::WaitSeconds(kPlaceInterval);
        }
        StartCoroutine(AssignPositionsOfClients(true, false));
        co_return;
    }

    // Also keeps the modulo below from dividing by zero.
    if (clients == 0) co_return;
    // Skipped at -1, when the saved client was in front and leaves through her own routine.
    if (currentClientIndex >= 0 && currentClientIndex < clients) {
        // Held by handle: the client may be gone when the waits are over.
        const Engine::Ref<Engine::GameObject> leaving = clientList[static_cast<size_t>(currentClientIndex)];
        // Update and TempBoolController both work on prevClientObj, so it has to be set before
        // rotate is raised or the glide starts.
        prevClientObj = leaving;
        if (Client* client = ClientOf(leaving)) client->ClientRejected();
        co_await Engine::WaitSeconds(0.5f);
        rotate = true;
        // The tweener's rotation is off while Update turns the client, so the two do not both
        // steer it.
        if (Tweener* tweener = TweenerOf(leaving.Get())) tweener->rotation = false;
        co_await Engine::WaitSeconds(0.5f);
        rotate = false;
        StartCoroutine(TempBoolController(false));
        if (Tweener* tweener = TweenerOf(leaving.Get())) {
            tweener->UpdateTarget(outPos.Get());
            tweener->rotation = true;
        }
        if (Client* client = ClientOf(leaving)) {
            client->isMainClient = false;
            // Marks a client who has gone out, so that her next turn begins at the start position
            // and not at the exit.
            client->nextClient = true;
        }
    }
    co_await Engine::WaitSeconds(kPlaceInterval);

    // Wraps at the end of the list: with 5 clients, 3 follows 2 and 0 follows 4.
    currentClientIndex = currentClientIndex + 1 >= clients ? 0 : currentClientIndex + 1;
    for (int i = 0; i < places && i < clients; ++i) {
        // With 5 clients, 3 places and index 4, the places take entries 4, 0 and 1.
        Client* client = ClientOf(clientList[static_cast<size_t>((i + currentClientIndex) % clients)]);
        Engine::Transform* place = posList[static_cast<size_t>(i)].Get();
        if (client && place) {
            if (client->nextClient) {
                client->nextClient = false;
                if (Engine::Transform* start = startPos.Get())
                    client->GetTransform()->SetPositionAndRotation(start->Position(), start->Rotation());
            }
            walkTo(*client, place);
            // Cleared for each placed client before place 0 sets it again, so a former front
            // client does not keep the flag.
            client->isMainClient = false;
            if (i == 0) {
                client->isMainClient = true;
                currentClientObj = client->GetGameObject();
            }
            settle(client->GetGameObject(), i);
        }
        co_await Engine::WaitSeconds(kPlaceInterval);
    }
}

// The index changes only after the routine's waits, so the code below still sees the client being
// sent away and the one after her. If either is a fantasy client, no interstitial is shown. With a
// single client both lookups give the same one.
void MoveClient::NextClient() {
    StartCoroutine(AssignPositionsOfClients(true, false));
    const int clients = static_cast<int>(clientList.size());
    if (currentClientIndex < 0 || currentClientIndex >= clients) return;
    const Client* front = ClientOf(clientList[static_cast<size_t>(currentClientIndex)]);
    const Client* after = ClientOf(clientList[static_cast<size_t>((currentClientIndex + 1) % clients)]);
    const bool vip = (front && front->isFantasy) || (after && after->isFantasy);
    AdManager* ads = AdManager::instance.Get();
    if (!vip && ads && !ads->disableAds) ads->ShowInterstitialAd("SkipRegularClient", {});
}

// Plays the saved client's reaction, waits 1.25 s, turns her for 0.5 s and hands her to
// TempBoolController, which destroys her 1 s later. The manager's waiting state ends when the turn
// is over, before she has left.
Engine::Routine MoveClient::PreviousClientRoutine(Engine::Ref<Engine::GameObject> client) {
    using LevelType = ClientManager::LevelType;
    ChangeDynamicOcclusion(client.Get(), false);
    const ClientManager* manager = ClientManager::instance.Get();
    // Without a manager the job counts as a failed Normal one, so the saved client reacts sadly.
    const bool achieved = manager && manager->goalAchieved;
    const LevelType savedFor = manager ? manager->prevLevelType : LevelType::Normal;
    if (Client* saved = ClientOf(client)) {
        switch (savedFor) {
            case LevelType::Normal:
            case LevelType::Fantasy:
                if (achieved) saved->ClientHappy(); else saved->ClientSad();
                break;
            case LevelType::Revenge:
                if (achieved) saved->Laughing(); else saved->ClientSad();
                break;
            case LevelType::Challenge: saved->ChallengeOutro(achieved); break;
            // A Bonus level that was achieved triggers no reaction here; only a failed one does.
            case LevelType::Bonus:
                if (!achieved) saved->ClientSad();
                break;
        }
    }
    if (AudioManager* audio = AudioManager::instance.Get(); audio && !DailyBonusView::DailyBonusViewState()) {
        const bool female = ClientOf(client) ? !ClientOf(client)->isMale : true;
        if (savedFor == LevelType::Revenge)
            audio->PlayRevengeReactionAudio(female);
        else
            audio->PlayClientReactionAudio(achieved, female);
    }

    co_await Engine::WaitSeconds(1.25f);
    rotate = true;
    if (Tweener* tweener = TweenerOf(client.Get())) tweener->rotation = false;
    co_await Engine::WaitSeconds(0.5f);

    rotate = false;
    // The manager is fetched again, because it may have gone during the waits.
    if (ClientManager* live = ClientManager::instance.Get()) live->StopWaitingForPrevClient();
    StartCoroutine(TempBoolController(true));
    if (Tweener* tweener = TweenerOf(client.Get())) {
        tweener->UpdateTarget(outPos.Get());
        tweener->rotation = true;
    }
    if (Client* saved = ClientOf(client)) {
        saved->isMainClient = false;
        saved->nextClient = true;
    }
}

Engine::Routine MoveClient::TempBoolController(bool deleteObj) {
    // The client who leaves now; another may start leaving before this walk is over.
    const Engine::Ref<Engine::GameObject> leaving = prevClientObj;
    moveEnd = true;
    // Position is off in the tweener for the 1 s in which MoveToEnd moves the client.
    if (Tweener* tweener = TweenerOf(leaving.Get())) tweener->position = false;
    co_await Engine::WaitSeconds(1.0f);
    moveEnd = false;
    if (Tweener* tweener = TweenerOf(leaving.Get())) tweener->position = true;

    if (deleteObj) {
        Engine::Destroy(leaving.Get());
        // The manager's reference is cleared only if it still names this client, so a newer saved
        // client is kept.
        if (ClientManager* manager = ClientManager::instance.Get(); manager && manager->prevClient == leaving)
            manager->prevClient.Reset();
        if (forceNext) {
            // Cleared before the advance starts, so one request moves the line only once.
            forceNext = false;
            StartCoroutine(AssignPositionsOfClients(true, false));
        }
    } else {
        // The client is kept for her next turn in the line, so she is only hidden, and culling is
        // allowed again.
        ChangeDynamicOcclusion(leaving.Get(), true);
        Show(leaving.Get(), false);
    }
}

void MoveClient::Update() {
    Engine::GameObject* leaving = prevClientObj.Get();
    const Engine::Transform* exit = outPos.Get();
    // RotateAwaySlowly and MoveToEnd use both references unchecked and rely on this test.
    if (!leaving || !exit) return;
    if (rotate) RotateAwaySlowly();
    if (moveEnd) MoveToEnd();
}

void MoveClient::RotateAwaySlowly() {
    Engine::Transform* client = prevClientObj->GetTransform();
    // Each frame covers a share of the remaining turn: at speed 5 a 0.02 s frame covers a tenth,
    // so the turn slows as it nears the exit's rotation.
    client->SetRotation(Engine::Rotations::Lerp(client->Rotation(), outPos->Rotation(),
                                                Engine::Time::DeltaTime() * rotationSpeed));
}

void MoveClient::MoveToEnd() {
    Engine::Transform* client = prevClientObj->GetTransform();
    // SmoothDamp reads and updates posVelocity, which carries the speed from one frame to the
    // next.
    client->SetPosition(Engine::Mathf::SmoothDamp(client->Position(), outPos->Position(), posVelocity, kExitSmoothTime));
}

// Completes pending doll copies even for a null client. Called while a spawn is still spread over
// frames, it therefore creates all remaining copies in this frame.
void MoveClient::ChangeDynamicOcclusion(Engine::GameObject* client, bool state) {
    FinishSpawningDolls();  // the flag goes on the doll's renderers too
    const Client* script = client ? client->GetComponent<Client>() : nullptr;
    if (!script) return;
    const Engine::Transform* holder = script->dollHolder.Get();
    const Engine::Transform* slot = holder ? holder->GetChild(0) : nullptr;
    if (const Engine::Transform* doll = slot ? slot->GetChild(0) : nullptr)
        for (Engine::Renderer* renderer : doll->GetGameObject()->GetComponentsInChildren<Engine::Renderer>(true))
            renderer->allowOcclusionWhenDynamic = state;
    if (const Engine::Transform* body = client->GetTransform()->GetChild(0)) {
        for (const Engine::Transform* part : body->Children()) {
            // Body parts that are switched off keep their old flag, while the doll's renderers are
            // changed even when inactive.
            if (!part->GetGameObject()->ActiveSelf()) continue;
            if (auto* renderer = part->GetGameObject()->GetComponent<Engine::Renderer>())
                renderer->allowOcclusionWhenDynamic = state;
        }
    }
}

void MoveClient::SpawnDollForClient(Engine::GameObject* theDollRef) {
    spawnDollForClientDone = true;
    ClientManager* manager = ClientManager::instance.Get();
    const LevelTemplate* level = DataContainer::CurrentLevelData();
    if (manager) {
        // The three flags are reset first, so a level without these stages does not inherit them
        // from the one before.
        manager->dirtyDress = false;
        manager->messyHair = false;
        manager->combHair = false;
        if (level) {
            for (DataEnums::EntreeTypes stage : level->entreeStepsAvailable) {
                if (stage == DataEnums::EntreeTypes::MessyHair) manager->messyHair = true;
                if (stage == DataEnums::EntreeTypes::CombHair) manager->combHair = true;
                if (stage == DataEnums::EntreeTypes::DirtyDress) manager->dirtyDress = true;
            }
        }
    }

    // Must run before dollToCopy changes, or clients still waiting would get a copy of the new
    // doll.
    FinishSpawningDolls();  // an earlier spawn's clients have theirs before this one starts
    if (level && level->isRevengeLevel && ClientGoalChecker::IsMaleRevengeTarget(level->revengeType)) {
        // Only the front client gets the male doll; waitingForDoll stays empty and no routine is
        // started.
        Engine::Transform* slot = clientList.empty() ? nullptr : DollSlot(ClientOf(clientList.front()));
        if (slot && maleDollPrefab.Get()) Engine::Instantiate(maleDollPrefab.Get(), slot);
        if (GameManager* game = GameManager::instance.Get()) game->InvokeComponentDeleter();
        return;
    }
    dollToCopy = theDollRef;
    waitingForDoll = clientList;
    GiveNextDoll();
    // Stops the routine of an earlier spawn, so two of them cannot hand out copies in the same
    // frame. With 4 clients the first copy is made above and the other three follow over the next
    // three frames.
    StopCoroutine(dollSpawning);
    if (!waitingForDoll.empty()) dollSpawning = StartCoroutine(GiveDollsOnePerFrame());
}

void MoveClient::FinishSpawningDolls() {
    // Ends because each call removes at least one waiting client or returns false.
    while (GiveNextDoll()) {
    }
}

bool MoveClient::GiveNextDoll() {
    Engine::GameObject* source = dollToCopy.Get();
    while (!waitingForDoll.empty()) {
        const Engine::Ref<Engine::GameObject> next = waitingForDoll.front();
        // Removed before the checks, so a client without a slot is dropped and cannot block those
        // behind her. If the source doll is gone, the whole list drains this way and the result is
        // false.
        waitingForDoll.erase(waitingForDoll.begin());
        const Client* client = ClientOf(next);
        Engine::Transform* slot = DollSlot(client);
        if (!slot || !source) continue;
        Engine::GameObject* copy = Engine::Instantiate(source, slot);
        if (auto* dressing = copy ? copy->GetComponent<QuickSetSkinTone>() : nullptr) dressing->InitializeDoll(*client);
        // Stripped in the frame it is made, before a physics step could see its colliders.
        if (GameManager* game = GameManager::instance.Get()) game->InvokeComponentDeleter();
        return true;
    }
    dollToCopy.Reset();
    return false;
}

Engine::Routine MoveClient::GiveDollsOnePerFrame() {
    while (!waitingForDoll.empty()) {
        // The wait comes first because SpawnDollForClient has already made a copy in the starting
        // frame. If FinishSpawningDolls empties the list during the wait, the call below finds
        // nobody and does nothing more than drop the source.
        co_await Engine::NextFrame();
        GiveNextDoll();
    }
}

void MoveClient::DeleteAllClientDolls() {
    waitingForDoll.clear();  // a copy still to come would go at once
    dollToCopy.Reset();
    for (const auto& object : clientList)
        if (Client* client = ClientOf(object)) client->DeleteDoll();
}

}  // namespace Glimmora
