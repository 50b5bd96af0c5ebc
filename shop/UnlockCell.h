#pragma once
// One cell of the unlock calendar: a background, the unlock's picture (tinted while locked), a highlight, a
// banner with the unlock's name and the day it arrives.
#include "engine/Component.h"
#include "engine/Math.h"
#include "engine/Object.h"

#include <string>

namespace Engine {
class GameObject;
class Sprite;
namespace UI {
class Image;
class Text;
}  // namespace UI
}  // namespace Engine

namespace Glimmora {

class UnlockCell : public Engine::Component {
public:
    Engine::Ref<Engine::UI::Image> cellBG;
    Engine::Ref<Engine::UI::Image> spriteHolder;  // the unlock's picture
    Engine::Ref<Engine::GameObject> lightCycle;   // highlight of the focused cell
    Engine::Ref<Engine::GameObject> banner;
    Engine::Ref<Engine::UI::Text> labelText;
    Engine::Ref<Engine::GameObject> dayDisplay;
    Engine::Ref<Engine::UI::Text> dayText;
    Engine::Color lockedColor{0.25f, 0.25f, 0.25f, 1.0f};
    Engine::Color unlockedColor{1.0f, 1.0f, 1.0f, 1.0f};

    void UpdateCellBG(Engine::Sprite* background);
    /// Shows `targetSprite` (its aspect kept), white once unlocked, dark while locked, with the day shown only
    /// while locked.
    void UpdateSpriteHolder(Engine::Sprite* targetSprite, bool unlocked);
    /// "Day " and the number.
    void UpdateDayText(int day);
    void SetSpriteHolderState(bool shown);
    void SetLightCycleState(bool shown);
    void SetBannerState(bool shown);
    void UpdateBannerText(const std::string& text);
};

}  // namespace Glimmora
