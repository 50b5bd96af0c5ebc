#pragma once
// The unlock progress bar on the level's hub: how far the unlock range of this level has come before it is played.
#include "core/UnlockParams.h"
#include "engine/Component.h"
#include "engine/Object.h"

#include <vector>

namespace Engine {
class Sprite;
namespace UI {
class Image;
class Slider;
class Text;
}  // namespace UI
}  // namespace Engine

namespace Glimmora {

class UnlockProgress : public Engine::Component {
public:
    std::vector<UnlockParams> itemUnlocks;  // taken from the level data container at start
    Engine::Ref<Engine::UI::Image> unlockImage;
    Engine::Ref<Engine::UI::Text> unlockItemNameText;
    Engine::Ref<Engine::UI::Slider> unlockSlider;
    Engine::Ref<Engine::UI::Text> unlockPercentageText;
    float percentage = 0.0f;
    bool showUnlock = false;
    Engine::Ref<Engine::Sprite> temp;  // the unlocked picture of the range shown

    /// Shows the range of this level (the last one listed when ranges overlap), or hides the bar.
    void Start() override;
};

}  // namespace Glimmora
