/*
 * Builds a character's object tree and fills in its Client component. ClientCharacter makes and
 * places a new object, then leaves the rest to MakeClientCharacter, which also works on an object
 * made elsewhere and does not move it.
 */
#include "scenes/ClientCharacter.h"

#include "core/Kestrova/Utility/Tweener.h"
#include "engine/Animator.h"
#include "engine/AnimatorController.h"
#include "engine/Assets.h"
#include "engine/GameObject.h"
#include "engine/MaterialAsset.h"
#include "engine/Primitives.h"
#include "engine/Transform.h"
#include "modes/Client.h"
#include "scenes/SceneKit.h"

#include <fmt/format.h>

namespace Glimmora::Scenes {

Engine::GameObject* ClientCharacter(const std::string& name, Engine::GameObject* parent, int index) {
    Engine::GameObject* object = Object(name, parent);
    // Characters stand in a row one unit apart: index 0 at x = -3, index 3 at x = 0.
    object->GetTransform()->SetLocalPosition({-3.0f + static_cast<float>(index) * 1.0f, 0.0f, 4.0f});
    MakeClientCharacter(object, index);
    return object;
}

void MakeClientCharacter(Engine::GameObject* object, int index) {
    object->AddComponent<Kestrova::Utility::Tweener>();
    Engine::GameObject* body = Engine::Primitives::CreateObject(Engine::PrimitiveType::Capsule, "Body", object);
    body->AddComponent<Engine::Animator>()->SetController(
        Engine::Resources::Load<Engine::AnimatorController>("Animations/Client"));
    auto* client = object->AddComponent<Client>();
    // Every third character is male: indices 2, 5, 8 and so on.
    client->isMale = index % 3 == 2;
    // The six skin tones repeat: index 0 takes tone 1, index 5 tone 6 and index 6 tone 1 again.
    client->dollSkinTone =
        Engine::Resources::Load<Engine::MaterialAsset>(fmt::format("Materials/Skin/Skin Tone {}", 1 + index % 6));
    Engine::GameObject* dollHolder = Object("DollHolder", object);
    // The two holders mirror each other in x, so the doll brought and the doll taken home do not
    // overlap.
    dollHolder->GetTransform()->SetLocalPosition({0.3f, 1.0f, 0.3f});
    Object("DollSlot", dollHolder);
    Engine::GameObject* resultHolder = Object("ResultHolder", object);
    resultHolder->GetTransform()->SetLocalPosition({-0.3f, 1.0f, 0.3f});
    Object("ResultSlot", resultHolder);
    client->dollHolder = dollHolder->GetTransform();
    client->resultHolder = resultHolder->GetTransform();
}

}  // namespace Glimmora::Scenes
