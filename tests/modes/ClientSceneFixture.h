#pragma once
// A main scene with a game manager, the level data, the client service and a client line built from a small
// template: the fixture of the client, line and intro tests.
#include "core/ItemList.h"
#include "core/LevelTemplate.h"
#include "engine/AnimatorController.h"
#include "engine/GameObject.h"
#include "engine/Sprite.h"
#include "engine/Transform.h"
#include "modes/RevengeSpriteList.h"
#include "tests/services/SdkFixture.h"
#include "tests/services/StartedClips.h"

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace Glimmora {
class Client;
class ClientManager;
class GameManager;
class MoveClient;
class StepsManager;
}  // namespace Glimmora

namespace Glimmora::Testing {

class ClientSceneTest : public SdkTest {
protected:
    ClientSceneTest();
    ~ClientSceneTest() override;

    /// A sprite owned by the test.
    Engine::Sprite* MakeSprite();
    /// Adds a client order of `kind` to the template, with a fresh goal and display picture.
    ClientOrder& AddOrder(int character, DataEnums::ClientOrderType kind, bool isFantasy = false);

    /// Builds "Main": the game manager at `levelIndex`, the level data, the client service and `places` places of
    /// the line; `extra` adds objects of the test. The line's template has `characters` client characters.
    void BuildMain(int levelIndex, int characters, int places, const std::function<void()>& extra = {},
                   const std::string& sceneName = "Main");
    /// Creates the client line as the steps manager does when a level starts.
    MoveClient* CreateLine();
    MoveClient* Line() const;
    /// The client at `position` of the line.
    Client* ClientAt(int position) const;
    /// A steps manager that runs `stepObjects` (moved under it, in this order) and has begun the first one.
    StepsManager* RunSteps(const std::vector<Engine::GameObject*>& stepObjects);
    /// Steps frames for `seconds` of game time.
    void Seconds(double seconds);
    /// A fresh runtime and a fresh template, for the next case of a table (the managers outlive scene loads).
    void Restart();
    /// Some clip whose name starts with `prefix` was started on the audio device.
    bool Started(std::string_view prefix) const;

    std::unique_ptr<LevelTemplate> level = std::make_unique<LevelTemplate>();
    std::unique_ptr<ItemList> items = std::make_unique<ItemList>();
    std::unique_ptr<ItemList> fantasyItems = std::make_unique<ItemList>();
    std::unique_ptr<RevengeSpriteList> revengeSprites = std::make_unique<RevengeSpriteList>();
    std::unique_ptr<Engine::AnimatorController> clientController = std::make_unique<Engine::AnimatorController>();

    GameManager* game = nullptr;
    ClientManager* clients = nullptr;
    Engine::GameObject* clientPrefab = nullptr;  // root; child 0 is the line
    std::vector<Engine::Transform*> places;
    Engine::Transform* startPos = nullptr;
    Engine::Transform* outPos = nullptr;
    Engine::Transform* resultPos = nullptr;
    StartedClips* device = nullptr;  // the audio device of the current runtime

private:
    void ListenToSounds();
    std::vector<std::unique_ptr<Engine::Sprite>> sprites;
};

}  // namespace Glimmora::Testing
