#pragma once
// The eyeball step's tool: the player drags a new eyeball (carried by a finger-following tool) onto an eye
// socket; there the dragged eyeball disappears, the doll's eyeball of that side takes its look and shows, and
// the first drop on each eye plays an emoji burst and wiggles the hair.
#include "engine/Collider.h"
#include "engine/Component.h"
#include "engine/Object.h"

namespace Engine {
class GameObject;
class ParticleSystem;
class Renderer;
}  // namespace Engine

namespace Glimmora {

class MoveRaycaster;
class RotateHead;

class Eyeball : public Engine::Component {
public:
    static constexpr const char* kSocketTag = "EyeballSocket";
    static constexpr const char* kRightSocket = "EyeSocketHitBox (Right)";
    static constexpr const char* kLeftSocket = "EyeSocketHitBox (Left)";

    Engine::Ref<Engine::GameObject> eyeballObj;
    Engine::Ref<MoveRaycaster> raycasterScript;
    Engine::Ref<Engine::GameObject> dollRightEyeball;
    Engine::Ref<Engine::GameObject> dollLeftEyeball;
    Engine::Ref<Engine::ParticleSystem> RightEyeEmojis;
    Engine::Ref<Engine::ParticleSystem> LeftEyeEmojis;
    /// The eyeball step: a component that is an EyeballReceiver.
    Engine::Ref<Engine::Component> eyeBallOnlyScript;
    Engine::RaycastHit hitInfo;
    Engine::Ref<Engine::Renderer> eyeballRenderer;
    Engine::Ref<Engine::Renderer> dollEyeRenderer;
    bool rightEyeIn = false;
    bool leftEyeIn = false;
    bool rightEyeEmojiTriggered = false;
    bool leftEyeEmojiTriggered = false;
    Engine::Ref<RotateHead> headRotateScript;

    void Start() override;
    void Update() override;

    /// Makes the dragged eyeball and its tool usable again from the tool's start, with the bursts allowed again.
    void ResetEye();

private:
    void Fill(bool right);
};

}  // namespace Glimmora
