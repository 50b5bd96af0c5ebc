#pragma once
// A plain colour picker for a spray: the chosen material's colour goes to both of the can's brushes. No shop,
// no sound.
#include "engine/Component.h"
#include "engine/Math.h"
#include "engine/Object.h"

#include <vector>

namespace Engine {
class Material;
class PaintSphere;
}  // namespace Engine

namespace Glimmora {

class SelectSpray : public Engine::Component {
public:
    Engine::Ref<Engine::PaintSphere> paintScript;
    Engine::Ref<Engine::PaintSphere> backPaintScript;
    std::vector<Engine::Ref<Engine::Material>> colorMatList;
    Engine::Color currentColor = Engine::Color::White();

    void Awake() override;
    /// Out of range logs and changes nothing.
    void ChangeColor(int colorIndex);
};

}  // namespace Glimmora
