#pragma once
// The main camera of a small test scene, looking along +Z from `position`.
#include "engine/Camera.h"
#include "engine/GameObject.h"
#include "engine/Transform.h"

namespace Glimmora::Testing {

inline Engine::Camera* MainCameraAt(const Engine::Vector3& position) {
    Engine::GameObject* eye = Engine::GameObject::Create("Main Camera");
    eye->SetTag("MainCamera");
    eye->GetTransform()->SetPosition(position);
    return eye->AddComponent<Engine::Camera>();
}

}  // namespace Glimmora::Testing
