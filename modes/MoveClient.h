#pragma once
// The line of clients on a main level with clients. It fills the line from the level template, walks the clients
// to their places, sends the front client away and brings the next one forward, gives every client a copy of the
// doll she brings, and, after a finished job, first brings back the saved client with her finished doll, lets her
// react to the result and walks her out. It sits on child 0 of the client hierarchy.
#include "engine/Component.h"
#include "engine/Math.h"
#include "engine/Object.h"
#include "engine/Routine.h"

#include <vector>

namespace Engine {
class GameObject;
class Transform;
}  // namespace Engine

namespace Glimmora {

class Client;

class MoveClient : public Engine::Component {
public:
    // Scene settings.
    std::vector<Engine::Ref<Engine::GameObject>> allClients;  // the client characters, children of this object
    std::vector<Engine::Ref<Engine::Transform>> posList;      // places of the line; 0 is the front
    Engine::Ref<Engine::Transform> startPos;   // where clients re-enter the line
    Engine::Ref<Engine::Transform> outPos;     // the exit
    Engine::Ref<Engine::Transform> resultPos;  // where the saved client stands when she comes back
    Engine::Ref<Engine::GameObject> maleDollPrefab;  // the doll on revenge levels whose target is a boy
    float rotationSpeed = 5.0f;                // how fast the leaving client turns to the exit

    // Run-time state.
    std::vector<Engine::Ref<Engine::GameObject>> clientList;  // this level's clients, in line order
    int currentClientIndex = 0;                     // the front client in clientList; -1 while the saved one is shown
    Engine::Ref<Engine::GameObject> currentClientObj;  // the front client
    Engine::Ref<Engine::GameObject> prevClientObj;     // the client who is leaving
    bool rotate = false;     // the leaving client turns to the exit each frame
    bool moveEnd = false;    // the leaving client glides to the exit each frame
    bool forceNext = false;  // advance the line once the saved client has gone
    bool spawnDollForClientDone = false;
    bool SpawnDollForClientDone() const { return spawnDollForClientDone && waitingForDoll.empty(); }

    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

    /// Builds the line from the level template and starts placing it.
    void PopulateClientList();
    /// Places the line, brings the saved client back first, or advances the line by one.
    Engine::Routine AssignPositionsOfClients(bool nextClient, bool hasPreviousClient);
    /// Sends the front client away and advances the line.
    void NextClient();
    /// Every client of the line waits hidden at the start position.
    void SetStartPosForClients();
    /// Gives every client of the line a copy of `theDollRef` (the boy's doll on some revenge levels): the front
    /// client at once, each one behind her a frame later.
    void SpawnDollForClient(Engine::GameObject* theDollRef);
    /// Gives the clients still waiting for their copy theirs now, of the doll as it stands.
    void FinishSpawningDolls();
    /// Lets the engine occlude the client's renderers while they move, or not.
    void ChangeDynamicOcclusion(Engine::GameObject* client, bool state);
    /// Destroys the doll copy of every client of the line.
    void DeleteAllClientDolls();

private:
    Engine::Routine PreviousClientRoutine(Engine::Ref<Engine::GameObject> client);
    /// Copies the doll for the next waiting client who has a slot; false when no one waits.
    bool GiveNextDoll();
    Engine::Routine GiveDollsOnePerFrame();
    Engine::Routine TempBoolController(bool deleteObj);
    /// Places `client` at `place` (position and rotation) and makes it its tweener's target.
    static void PutAt(Client& client, Engine::Transform& place);
    void RotateAwaySlowly();
    void MoveToEnd();

    Engine::Vector3 posVelocity{0.0f, 0.0f, 0.0f};  // state of the exit glide (critically damped, 0.5 s)
    // A doll copy takes most of a frame's share, so the clients get theirs one a frame, in line order.
    Engine::Ref<Engine::GameObject> dollToCopy;
    std::vector<Engine::Ref<Engine::GameObject>> waitingForDoll;
    Engine::RoutineHandle dollSpawning;
};

}  // namespace Glimmora
