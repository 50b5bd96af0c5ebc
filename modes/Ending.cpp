/*
 * Runs the closing step of a level: it settles the grade, fills the result card with picture, name
 * and reward, and has the client's order judged. Starting the step does the immediate work and
 * launches routines that run side by side, one for the burst and vibration, another for the
 * buttons and stars. Stars are hidden on waking, so the star routine alone brings them into view.
 * Ending the step hands over to the end-of-level camera and the fader.
 */
#include "modes/Ending.h"

#include "core/DataContainer.h"
#include "core/DollPictures.h"
#include "core/GameManager.h"
#include "core/LevelTemplate.h"
#include "core/ParticleController.h"
#include "core/PersistentUI.h"
#include "core/Shown.h"
#include "core/StepsManager.h"
#include "core/TurnOff.h"
#include "doll/DollNew.h"
#include "engine/GameObject.h"
#include "engine/PlayerPrefs.h"
#include "engine/Runtime.h"
#include "engine/Sequence.h"
#include "engine/Texture2D.h"
#include "engine/Transform.h"
#include "engine/Tweens.h"
#include "engine/UIButton.h"
#include "engine/UIRawImage.h"
#include "engine/UIText.h"
#include "modes/ClientManager.h"
#include "services/AdManager.h"
#include "services/HapticManager.h"
#include "shop/EndOfLevel.h"
#include "shop/GalleryManager.h"

#include <fmt/format.h>

namespace Glimmora {

namespace {

void ShowGallery(bool shown) {
    GalleryManager* gallery = GalleryManager::instance.Get();
    if (Engine::GameObject* overlay = gallery ? gallery->galleryObj.Get() : nullptr) overlay->SetActive(shown);
}

}  // namespace

void Ending::Awake() {
    Show(starsParent, false);
    for (const auto& star : stars) Show(star, false);
}

void Ending::Toggle(const std::vector<Engine::Ref<Engine::GameObject>>& objects, bool isActive) {
    for (const auto& object : objects) Show(object, isActive);
}

void Ending::Win() {
    // The flag is set by the first call and no method of this class clears it, so from the second
    // call on both groups are hidden.
    if (FXTriggered) {
        Toggle(winObjects, false);
        Toggle(loseObjects, false);
        return;
    }
    Toggle(winObjects, true);
    Toggle(loseObjects, false);
    FXTriggered = true;
}

void Ending::Lose() {
    Toggle(winObjects, false);
    Toggle(loseObjects, true);
}

void Ending::SetPictureAtRecap(Engine::Texture* tex) {
    if (Engine::UI::RawImage* image = pictureImage.Get()) image->texture = tex;
}

void Ending::PlayEmojiBurstFX() {
    if (ParticleController* particles = ParticleController::instance.Get()) particles->PlayHeartEmojiBurstFX();
}

void Ending::FadeInFader() {
    if (TurnOff* fader = TurnOff::instance.Get()) fader->FadeInOut();
}

void Ending::OnStepStart() {
    Show(_keybalance, false);
    Step::OnStepStart();

    StepsManager* manager = stepsManager();
    // Two ways to grade. Judged by parts, a wrong part sets Failed, while a correct or absent doll
    // leaves the status as it was. Otherwise the grading system decides, and without a manager the
    // status also stays unchanged.
    if (winningDependsOnDollParts) {
        const DollNew* doll = Engine::FindObjectOfType<DollNew>();
        if (doll && doll->ShowsWrongPart()) status = StepGradeStatus::Failed;
    } else if (manager) {
        status = manager->gradingSystem.GetStatus();
    }
    if (GameManager* game = GameManager::instance.Get()) game->UpdateMiniMissionID(false, true);
    // The card celebrates whatever the grade: a failed level shows the win objects too.
    Win();
    StartCoroutine(StepRoutine());

    Show(backButton, false);
    Show(poseSelector, false);
    Show(trueEndPanel, true);
    // The doll box wrote the finished doll's picture under this level's name.
    if (Engine::Texture2D* picture =
            LoadDollPicture(DataContainer::CurrentLevelNumber(), DataContainer::CurrentLevelIsFantasy()))
        SetPictureAtRecap(picture);
    StartCoroutine(FlashGalleryWithNewPic());

    const LevelTemplate* level = DataContainer::CurrentLevelData();
    // A missing level counts as a reward of 0, so the card can still show an auction price.
    int32_t reward = level ? level->rewardAmt : 0;
    if (const std::optional<int32_t> bid = EndOfLevel::AuctionBid()) {
        Show(priceTag, true);
        if (Engine::UI::Text* price = priceTagText.Get()) price->SetText(fmt::format("${0}", *bid));
        // The bid joins the reward before multiplying, while the price tag shows it plain. A
        // reward of 100, a bid of 250 and a multiplier of 3 give "$250" on the tag and "+1050" on
        // the card. Without an ad manager the multiplier is 1.
        reward += *bid;
    }
    const AdManager* ads = AdManager::instance.Get();
    if (Engine::UI::Text* text = rewardText.Get())
        text->SetText(fmt::format("+{0}", CardReward(reward, ads ? ads->rvRewardMultiplier : 1)));
    if (Engine::UI::Text* name = usernameInCard.Get()) name->SetText(Engine::PlayerPrefs::GetString("Username", "You"));

    ShowGallery(false);
    // Levels that show no clients leave the client manager's stored result untouched.
    if (level && level->showClients)
        if (ClientManager* clients = ClientManager::instance.Get()) clients->CheckClientGoalState();
    StartCoroutine(TurnOnNextButtonAfterDelay(1.0f));
}

Engine::Routine Ending::StepRoutine() { co_await Engine::WaitEndOfFrame(); }

// Counted from the step's start, vibration runs from 0.5 s to 2 s and the burst fires at about
// 0.75 s. The delayed call checks its reference, as the step may be gone by then.
Engine::Routine Ending::FlashGalleryWithNewPic() {
    // The gallery reads the new picture from the data folder each time it opens.
    co_await Engine::WaitSeconds(0.5f);
    Show(trueEndPanel, true);
    Invoke(
        [self = Engine::Ref<Ending>(this)] {
            if (Ending* ending = self.Get()) ending->PlayEmojiBurstFX();
        },
        0.25f);
    if (HapticManager* haptics = HapticManager::instance.Get()) haptics->StartContinousHaptic();
    co_await Engine::WaitSeconds(1.5f);
    if (HapticManager* haptics = HapticManager::instance.Get()) haptics->StopContinousHaptic();
}

// With three stars and a rating of 2, the third shows empty at once while the first two punch in
// turn, each for scaleDuration. Without a manager the rating is 1.
Engine::Routine Ending::ShowStars() {
    const StepsManager* manager = stepsManager();
    const int rating = manager ? manager->GetStarsRating() : 1;
    Show(starsParent, true);
    Engine::Sequence fill = Engine::Tweens::CreateSequence();
    for (size_t i = 0; i < stars.size(); ++i) {
        Engine::GameObject* star = stars[i].Get();
        if (!star) continue;
        Engine::Transform* filled = star->GetTransform()->GetChild(0);
        if (static_cast<int>(i) >= rating) {
            star->SetActive(true);
            // Child 0 is the filled look, so hiding it leaves the empty star.
            if (filled) filled->GetGameObject()->SetActive(false);
            continue;
        }
        const Engine::Ref<Engine::GameObject> starRef(star);
        Engine::Transform* scale = star->GetTransform();
        // Appending makes each punch wait for the one before. An earned star is switched on only
        // when its own turn starts, so it stays hidden until then.
        fill.Append(
            Engine::Tweens::PunchScale(scale, scale->LocalScale() * scaleMultiplier, scaleDuration, vibrato, elasticity)
                .OnStart([starRef] {
                    Engine::GameObject* shown = starRef.Get();
                    if (!shown) return;
                    shown->SetActive(true);
                    if (Engine::Transform* look = shown->GetTransform()->GetChild(0))
                        look->GetGameObject()->SetActive(true);
                }));
    }
    fill.SetLink(this);
    // The routine finishes one frame later and does not wait for the sequence, so a caller
    // awaiting it goes on while the stars are still filling.
    co_await Engine::NextFrame();
}

// With a delay of 1 s the video button appears at 1 s, the star sequence is set up right after,
// and the plain button and balance follow at about 3 s. That time is fixed and does not depend on
// how many stars were earned.
Engine::Routine Ending::TurnOnNextButtonAfterDelay(float delay) {
    co_await Engine::WaitSeconds(delay);
    Show(rvNextButton, true);
    co_await ShowStars();
    co_await Engine::WaitSeconds(delay * 2.0f);
    Show(nextButton, true);
    if (PersistentUI* persistent = PersistentUI::instance.Get()) persistent->ToggleBalanceUI(true);
}

void Ending::OnStepEnd() {
    Step::OnStepEnd();
    if (GameManager* game = GameManager::instance.Get()) game->SetStateOfEndLevelCamera(true);
    if (TurnOff* fader = TurnOff::instance.Get()) fader->GetGameObject()->SetActive(true);
}

}  // namespace Glimmora
