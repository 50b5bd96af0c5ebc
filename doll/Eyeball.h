#pragma once
// Lets the player drop a new eyeball into an eye socket in the eyeball step. Its least version: there is no
// drag tool carrying the eyeball yet, so what lies under the finger is read through the main camera's ray at
// the pointer while it is held, and the dragged eyeball does not move with the finger. A socket is a collider
// tagged "EyeballSocket" named "EyeSocketHitBox (Right)" or "EyeSocketHitBox (Left)".
#include "engine/Collider.h"
#include "engine/Component.h"
#include "engine/Object.h"

namespace Engine {
class GameObject;
class ParticleSystem;
class Renderer;
}  // namespace Engine

namespace Glimmora {

class EyeBallOnly;
class RotateHead;

class Eyeball : public Engine::Component {
public:
    Engine::Ref<Engine::GameObject> eyeballObj;  // the eyeball the player drags
    Engine::Ref<Engine::GameObject> dollRightEyeball, dollLeftEyeball;  // hidden until placed
    Engine::Ref<Engine::ParticleSystem> RightEyeEmojis, LeftEyeEmojis;
    Engine::Ref<EyeBallOnly> eyeBallOnlyScript;
    Engine::RaycastHit hitInfo;
    Engine::Ref<Engine::Renderer> eyeballRenderer, dollEyeRenderer;
    bool rightEyeIn = false;
    bool leftEyeIn = false;
    bool rightEyeEmojiTriggered = false;
    bool leftEyeEmojiTriggered = false;
    Engine::Ref<RotateHead> headRotateScript;

    void Start() override;
    void Update() override;
    /// The dragged eyeball shows again, ready for another drop; the emoji bursts may play again.
    void ResetEye();

private:
    void FindRenderer();
};

}  // namespace Glimmora
