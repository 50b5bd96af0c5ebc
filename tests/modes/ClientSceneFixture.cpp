/*
 * Builds the scene that client tests run in: a template of the client line, a level with its data
 * and manager, and the places the line walks between. A test adds orders, calls BuildMain, and
 * then CreateLine, which has the manager make a live line from the template. Level data, item
 * lists and sprites belong to the fixture, and the scene receives plain pointers to them. Since a
 * manager can survive from an earlier level, the fixture takes the one in charge after loading,
 * not the one it has just created.
 */
#include "tests/modes/ClientSceneFixture.h"

#include "core/DataContainer.h"
#include "core/GameManager.h"
#include "core/Step.h"
#include "core/StepsManager.h"
#include "core/Kestrova/Utility/Tweener.h"
#include "engine/Animator.h"
#include "engine/AudioSource.h"
#include "engine/AudioSystem.h"
#include "engine/Json.h"
#include "engine/PlayerPrefs.h"
#include "engine/Runtime.h"
#include "modes/Client.h"
#include "modes/ClientManager.h"
#include "modes/MoveClient.h"

#include <algorithm>
#include <string>

namespace Glimmora::Testing {

namespace {

// Every parameter the client operations write, and the walk-in transition the walk must not restart.
constexpr const char* kClientController = R"({
  "parameters": [
    {"name": "Walk", "type": "Trigger"}, {"name": "Idle", "type": "Trigger"}, {"name": "ShowDoll", "type": "Trigger"},
    {"name": "Wave", "type": "Trigger"}, {"name": "Rejected", "type": "Trigger"}, {"name": "Sad", "type": "Trigger"},
    {"name": "Happy", "type": "Trigger"}, {"name": "MaliciousLaugh", "type": "Trigger"},
    {"name": "Crying", "type": "Trigger"}, {"name": "isInClientWindow", "type": "Trigger"},
    {"name": "laughReaction", "type": "Trigger"}, {"name": "isMC", "type": "Trigger"},
    {"name": "isSideCharacter", "type": "Trigger"}, {"name": "Auction", "type": "Trigger"},
    {"name": "OfferDeclined", "type": "Trigger"}, {"name": "OfferAccepted", "type": "Trigger"},
    {"name": "Laughing", "type": "Trigger"}, {"name": "Cursed", "type": "Trigger"},
    {"name": "CursedLastStep", "type": "Trigger"}, {"name": "Win", "type": "Trigger"},
    {"name": "Lose", "type": "Trigger"}, {"name": "doChoiceDialogue", "type": "Trigger"},
    {"name": "doHandGesture", "type": "Trigger"}, {"name": "DoRoleplay", "type": "Trigger"},
    {"name": "Bonus", "type": "Bool"}, {"name": "Revenge", "type": "Bool"}, {"name": "Challenge", "type": "Bool"},
    {"name": "curseIndex", "type": "Int"}, {"name": "dialogueCycleIndex", "type": "Int"},
    {"name": "choiceIndex", "type": "Int"}, {"name": "talkGestureIndex", "type": "Int"},
    {"name": "handAnimationIndex", "type": "Int"}, {"name": "complimentIndex", "type": "Int"}
  ],
  "defaultState": "Intro",
  "states": [{"name": "Intro", "length": 1}, {"name": "WalkForward", "length": 1, "loop": true}],
  "transitions": [
    {"from": "Intro", "to": "WalkForward", "duration": 0.5, "conditions": [{"parameter": "Walk", "mode": "If"}]}
  ]
})";

}  // namespace

ClientSceneTest::ClientSceneTest() {
    // The controller starts in Intro and blends into a looping WalkForward over 0.5 when Walk
    // fires. The other parameters have no transitions here; they exist so that writing them finds
    // a match.
    Engine::from_json(Engine::Json::parse(kClientController), *clientController);
    level->showClients = true;
    ListenToSounds();
}

void ClientSceneTest::ListenToSounds() {
    auto output = std::make_unique<StartedClips>();
    // The pointer is taken before the move, after which the audio system owns the output. It is
    // good only as long as that system keeps the output, so a new runtime needs a new call.
    device = output.get();
    runtime->Service<Engine::AudioSystem>().SetOutput(std::move(output));
}

// True as soon as one started clip's name begins with the prefix. Before a clip has started the
// answer is false, even for an empty prefix.
bool ClientSceneTest::Started(std::string_view prefix) const {
    return std::any_of(device->started.begin(), device->started.end(),
                       [&](const std::string& clip) { return clip.starts_with(prefix); });
}

ClientSceneTest::~ClientSceneTest() = default;

// Gives a new sprite on each call, so two results never count as the same item. The fixture owns
// them, and Restart leaves them alive.
Engine::Sprite* ClientSceneTest::MakeSprite() {
    sprites.push_back(std::make_unique<Engine::Sprite>());
    return sprites.back().get();
}

// Adds one entry to both lists, so position i of the sequence and position i of the orders
// describe the same client. The returned reference allows further changes but may not outlast the
// next AddOrder.
ClientOrder& ClientSceneTest::AddOrder(int character, DataEnums::ClientOrderType kind, bool isFantasy) {
    ClientOrder order;
    order.orderType = kind;
    order.orderItemSprite = MakeSprite();
    order.displaySprite = MakeSprite();
    order.isFantasy = isFantasy;
    level->clientSequence.push_back(character);
    level->clientOrders.push_back(order);
    return level->clientOrders.back();
}

void ClientSceneTest::BuildMain(int levelIndex, int characters, int placeCount, const std::function<void()>& extra,
                                const std::string& sceneName) {
    // The level index also goes to the game manager and the data container below; the three must
    // agree.
    Engine::PlayerPrefs::SetInt("Level", levelIndex);

    // The client hierarchy's template: the line on child 0, the characters under it.
    clientPrefab = Engine::GameObject::CreatePrefab("ClientHierarchy");
    Engine::GameObject* lineObject = Engine::GameObject::Create("Line", clientPrefab);
    auto* line = lineObject->AddComponent<MoveClient>();
    for (int i = 0; i < characters; ++i) {
        Engine::GameObject* character = Engine::GameObject::Create("Client" + std::to_string(i), lineObject);
        Engine::GameObject* body = Engine::GameObject::Create("Body", character);
        body->AddComponent<Engine::Animator>(clientController.get());
        Engine::GameObject* dollHolder = Engine::GameObject::Create("DollHolder", character);
        // The holders get a child because the result doll is hung on the holder's first child, not
        // on the holder itself.
        Engine::GameObject::Create("DollSlot", dollHolder);
        Engine::GameObject* resultHolder = Engine::GameObject::Create("ResultHolder", character);
        Engine::GameObject::Create("ResultSlot", resultHolder);
        character->AddComponent<Kestrova::Utility::Tweener>();
        auto* client = character->AddComponent<Client>();
        client->dollHolder = dollHolder->GetTransform();
        client->resultHolder = resultHolder->GetTransform();
        // Characters enter in index order, which is the number AddOrder refers to.
        line->allClients.emplace_back(character);
    }

    LoadScene(sceneName, [=, this] {
        Engine::GameObject* managers = Engine::GameObject::Create("Managers");
        game = managers->AddComponent<GameManager>();
        game->currentLevelIndex = levelIndex;
        auto* data = Engine::GameObject::Create("LevelData")->AddComponent<DataContainer>();
        data->currentLevelIndex = levelIndex;
        // Plain pointers to data the fixture owns: replacing the level, as Restart does, calls for
        // a new BuildMain.
        data->_levelData = level.get();
        data->_itemSpriteData = items.get();
        data->_fantasySpriteData = fantasyItems.get();
        data->revengeSpritesData = revengeSprites.get();

        Engine::GameObject* service = Engine::GameObject::Create("ClientManager");
        clients = service->AddComponent<ClientManager>();
        clients->clientHolder = Engine::GameObject::Create("ClientHolder", service)->GetTransform();
        clients->clientPrefab = clientPrefab;

        // The previous level's places went with its scene.
        places.clear();
        for (int i = 0; i < placeCount; ++i) {
            Engine::Transform* place = Engine::GameObject::Create("Place" + std::to_string(i))->GetTransform();
            // Place i lies at x = i, so three places stand at 0, 1 and 2.
            place->SetPosition({static_cast<float>(i), 0.0f, 0.0f});
            places.push_back(place);
            line->posList.emplace_back(place);
        }
        startPos = Engine::GameObject::Create("Start")->GetTransform();
        startPos->SetPosition({-5.0f, 0.0f, 0.0f});
        outPos = Engine::GameObject::Create("Out")->GetTransform();
        outPos->SetPosition({10.0f, 0.0f, 5.0f});
        outPos->SetEulerAngles({0.0f, 90.0f, 0.0f});
        resultPos = Engine::GameObject::Create("Result")->GetTransform();
        resultPos->SetPosition({0.0f, 0.0f, -2.0f});
        // The scene's positions are written into the template, not into a live line, so they must
        // be in place before CreateLine makes a line from it.
        line->startPos = startPos;
        line->outPos = outPos;
        line->resultPos = resultPos;
        // Runs last, so it can rely on the manager and places above. An empty function is skipped.
        if (extra) extra();
    });
    // A manager from an earlier level stays in charge; it creates this level's line.
    clients = ClientManager::instance.Get();
    // A surviving manager still refers to the earlier level's template and would build its line
    // from that.
    clients->clientPrefab = clientPrefab;
}

MoveClient* ClientSceneTest::CreateLine() {
    clients->ResetClientPrefab();
    return Line();
}

// Null until a line has been created, and again once the line is gone.
MoveClient* ClientSceneTest::Line() const { return clients->moveClientScript.Get(); }

// Counts along the live queue with the front at 0, not along the template's characters. Gives null
// without a line, outside the queue, or when the client there has been destroyed.
Client* ClientSceneTest::ClientAt(int position) const {
    const MoveClient* line = Line();
    if (!line || position < 0 || position >= static_cast<int>(line->clientList.size())) return nullptr;
    Engine::GameObject* object = line->clientList[static_cast<size_t>(position)].Get();
    return object ? object->GetComponent<Client>() : nullptr;
}

StepsManager* ClientSceneTest::RunSteps(const std::vector<Engine::GameObject*>& stepObjects) {
    Engine::GameObject* holder = Engine::GameObject::Create("Steps");
    // The steps are put under the holder before the manager is added, so it finds them in the
    // given order when it starts.
    for (Engine::GameObject* step : stepObjects) step->GetTransform()->SetParent(holder->GetTransform());
    auto* steps = holder->AddComponent<StepsManager>();
    Frames(3);  // its start sequence passes the step loading and begins step 0
    return steps;
}

void ClientSceneTest::Restart() {
    FreshRuntime();
    // The old output went with the old runtime, so `device` has to be set again before sounds are
    // read.
    ListenToSounds();
    level = std::make_unique<LevelTemplate>();
    level->showClients = true;
    places.clear();
    // Both stay null until the next BuildMain, as do the orders until they are added to the new
    // level.
    game = nullptr;
    clients = nullptr;
}

void ClientSceneTest::Seconds(double seconds) {
    const double frame = 1.0 / 60.0;
    // Adding 0.5 rounds to the nearest frame: 3 seconds give 180 frames even if the division falls
    // just below 180, and 0.005 seconds (0.3 of a frame) give none.
    Frames(static_cast<int>(seconds / frame + 0.5), frame);
}

}  // namespace Glimmora::Testing
