/*
 * Takes the doll's photo and leaves the step. SavePicture reads the camera's render texture into
 * recapPicture, writes that to a file and asks StepsManager for the next step. The step owns
 * recapPicture: it destroys the old one before a retake and the last one in OnDestroy.
 */
#include "modes/Posing.h"

#include "core/DollPictures.h"
#include "core/StepsManager.h"
#include "core/TurnOff.h"
#include "engine/Animator.h"
#include "engine/Files.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "services/HapticManager.h"

namespace Glimmora {

void Posing::OnStepStart() {
    Step::OnStepStart();
    // The animator gets the opposite of this step's enabled flag, so an enabled step stops it.
    if (Engine::Animator* animator = dollAnim.Get()) animator->SetEnabled(!Enabled());
}

void Posing::OnStepEnd() {
    Step::OnStepEnd();
    if (Engine::Animator* animator = dollAnim.Get()) animator->SetEnabled(Enabled());
}

void Posing::OnDestroy() {
    DestroyPicture(recapPicture.Get());
    Step::OnDestroy();
}

void Posing::SavePicture() {
    if (HapticManager* haptics = HapticManager::instance.Get()) haptics->ButtonHaptic();
    if (Engine::GameObject* back = backButton.Get()) back->SetActive(false);
    Engine::Log::Info("Save Picture");
    Engine::RenderTexture* source = _recapTexture.Get();
    if (!source) {
        // With no texture to read, the step still moves on, so the player is not held here.
        Engine::Log::Warning("Posing: no photo camera picture to save");
        NextStepButton();
        return;
    }
    DestroyPicture(recapPicture.Get());
    recapPicture = ReadPicture(*source, Engine::TextureFormat::RGB24);
    // The doll box names its picture the same way, so a fantasy level's photo never replaces the regular one.
    const std::string fileName = CurrentDollPictureFileName();
    // A write that fails only skips the log line; the picture stays in recapPicture and the step
    // moves on.
    if (WritePicture(*recapPicture.Get(), fileName))
        Engine::Log::Info("Saved to " + (Engine::Files::PersistentDataPath() / fileName).string());
    NextStepButton();
}

void Posing::NextStepButton() {
    if (StepsManager* manager = stepsManager()) manager->NextStep(*this);
}

void Posing::FadeInFader() {
    if (TurnOff* fader = TurnOff::instance.Get()) fader->FadeInOut();
}

Engine::Routine Posing::GoNextStep() {
    // The next step is asked for 0.7 seconds after the start, 0.5 of them after the fader has
    // begun.
    co_await Engine::WaitSeconds(0.2f);
    FadeInFader();
    co_await Engine::WaitSeconds(0.5f);
    NextStepButton();
}

}  // namespace Glimmora
