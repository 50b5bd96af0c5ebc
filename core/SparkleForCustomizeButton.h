#pragma once
// The praise shown on the customization button once every category of the level has been dressed.
#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Object.h"
#include "engine/ParticleSystem.h"
#include "engine/Sprite.h"
#include "engine/UIImage.h"

#include <vector>

namespace Glimmora {

class Step;

class SparkleForCustomizeButton : public Engine::Component {
public:
    std::vector<Engine::Ref<Engine::ParticleSystem>> ParticleSystem;
    Engine::Ref<Engine::GameObject> TextShow;          // the praise
    std::vector<Engine::Ref<Engine::Sprite>> textSprite;  // one is drawn at creation
    Engine::Ref<Engine::UI::Image> textImage;
    Engine::Ref<Step> stepMainSelection;
    Engine::Ref<Engine::GameObject> textSparkle;
    bool triggered = false;
    int categoryDoneNum = 0;   // set in the scene; nothing changes it
    int totalCategoryNum = 0;  // the level's customization steps

    void Awake() override;
    /// Once every category is done: the first call shows the praise, later ones hide it.
    void DoChecking();
};

}  // namespace Glimmora
