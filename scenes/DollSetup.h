#pragma once
// The level doll's set-up as the scene lays it out: on the steps manager's object the starting look
// (SetClothes), the broken pose (SetBodyPart) and the body textures and skin tones (BodyTextureHandler); the
// doll's variant models for client copies; the scene's saved-texture layout (DollManager).
namespace Engine {
class GameObject;
}

namespace Glimmora {
class StepLoader;
}

namespace Glimmora::Scenes {

struct DollContent;

/// Adds and binds the set-up once the loader holds its steps and the doll's variant models.
void BuildDollSetup(Engine::GameObject* stepsObject, StepLoader& loader, const DollContent& doll);

}  // namespace Glimmora::Scenes
