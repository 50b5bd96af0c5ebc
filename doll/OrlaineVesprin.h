#pragma once
// Alternates the two singers' portraits: each load of a scene with this component shows the other singer (the
// first load after the start shows OrlaineTessary); several components in one scene switch once.
#include "engine/Component.h"
#include "engine/Object.h"

#include <vector>

namespace Engine {
class Sprite;
namespace UI {
class Image;
}
}  // namespace Engine

namespace Glimmora {

class OrlaineVesprin : public Engine::Component {
public:
    enum class Character { OrlaineTessary = 0, VesprinCadwyr = 1 };
    static constexpr int count = 2;

    static inline Character character = Character::VesprinCadwyr;
    static inline bool hasAwaken = false;

    std::vector<Engine::Ref<Engine::UI::Image>> icons;
    std::vector<Engine::Ref<Engine::Sprite>> characterSprites{count};  // indexed by Character

    void Awake() override;
    void Start() override;
    void OnDestroy() override { hasAwaken = false; }
    /// Keeps exactly `count` portraits, the first ones kept (an edited list).
    void OnValidate();
};

}  // namespace Glimmora
