#pragma once
// Keeps floating comments coming over the end screen: a copy of the comment template at a random moment up to
// 2 s after the last one.
#include "engine/Component.h"
#include "engine/Object.h"

namespace Engine {
class GameObject;
}

namespace Glimmora {

class SpawnComments : public Engine::Component {
public:
    Engine::Ref<Engine::GameObject> textSpawn;  // one floating comment
    float timer = 0.0f;                         // seconds until the next comment
    float actualTime = 0.0f;                    // seconds since the last one
    bool timerFlag = true;                      // a new wait is to be drawn
    bool timerStart = false;

    void Update() override;
};

}  // namespace Glimmora
