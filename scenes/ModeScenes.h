#pragma once
// The side scenes whose own content comes later ("BonusLevel", "RevengeLevel", "ChallengeLevel", "DollRooms" and
// the idle themes): each holds a game manager and one button that returns the way the mode returns. The three level
// modes return as their managers will: the level is completed, the mode's interstitial shown, then the next main
// level; they do not play the mode itself, pay its reward or judge its client yet.
#include "engine/Component.h"
#include "engine/Object.h"

#include <functional>
#include <string>

namespace Engine::UI {
class Button;
}

namespace Glimmora::Scenes {

/// Marks a side scene that only offers the way back; the scripted player presses its button.
class ModeSceneStandIn : public Engine::Component {
public:
    Engine::Ref<Engine::UI::Button> continueButton;
};

/// Registers the builders of the side scenes with the scene manager's registry function.
void RegisterModeScenes(const std::function<void(std::string, std::function<void()>)>& registerScene);

}  // namespace Glimmora::Scenes
