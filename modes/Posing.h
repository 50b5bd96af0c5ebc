#pragma once
// The photo step: its photo button saves the picture the photo camera draws as the level's doll picture, for the
// gallery, and keeps it for the ending's recap. The doll's animation holds still while the step runs.
#include "core/Step.h"
#include "engine/Object.h"
#include "engine/RenderTexture.h"
#include "engine/Routine.h"
#include "engine/Texture2D.h"

namespace Engine {
class Animator;
class GameObject;
}  // namespace Engine

namespace Glimmora {

class Posing : public Step {
public:
    Engine::Ref<Engine::RenderTexture> _recapTexture;  // what the photo camera draws into
    Engine::Ref<Engine::Animator> dollAnim;
    Engine::Ref<Engine::GameObject> backButton;
    Engine::Ref<Engine::GameObject> poseSelector;
    Engine::Ref<Engine::GameObject> tutorialParent;
    Engine::Ref<Engine::GameObject> photoButton;
    Engine::Ref<Engine::GameObject> nextButton;
    /// The picture saved last; the ending's recap shows it. Destroyed with the step.
    Engine::Ref<Engine::Texture2D> recapPicture;

    void OnStepStart() override;
    void OnStepEnd() override;
    void OnDestroy() override;

    /// The photo button: saves the picture and moves on.
    void SavePicture();
    /// Asks for the next step.
    void NextStepButton();
    /// The fader covers the screen and clears again.
    void FadeInFader();
    /// A short pause, the fader, another pause, then the next step.
    Engine::Routine GoNextStep();
};

}  // namespace Glimmora
