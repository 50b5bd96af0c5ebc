#pragma once
// The ending of a main level: a result card with the photo of the finished doll, the player's name, the reward
// and, after an auction, the price the doll was sold for; the stars fill one after another, and the client's goal
// is judged. Its two collect controls (the money screen's) appear after the stars.
#include "core/Step.h"
#include "core/StepGrade.h"
#include "engine/Object.h"
#include "engine/Routine.h"

#include <vector>

namespace Engine {
class GameObject;
class Texture;
namespace UI {
class Button;
class RawImage;
class Text;
}  // namespace UI
}  // namespace Engine

namespace Glimmora {

class Ending : public Step {
public:
    Engine::Ref<Engine::GameObject> _keybalance;     // the key balance, hidden during the ending
    Engine::Ref<Engine::GameObject> trueEndPanel;    // the result card
    Engine::Ref<Engine::UI::RawImage> pictureImage;  // the photo of the finished doll
    Engine::Ref<Engine::UI::Text> usernameInCard;
    Engine::Ref<Engine::UI::Text> rewardText;
    Engine::Ref<Engine::UI::Text> priceTagText;
    Engine::Ref<Engine::GameObject> priceTag;
    Engine::Ref<Engine::GameObject> backButton;
    Engine::Ref<Engine::GameObject> poseSelector;
    Engine::Ref<Engine::UI::Button> nextButton;          // the plain collect
    Engine::Ref<Engine::UI::Button> rvNextButton;        // the collect through a rewarded video
    std::vector<Engine::Ref<Engine::GameObject>> stars;  // child 0 of each is its filled look
    Engine::Ref<Engine::GameObject> starsParent;
    float scaleDuration = 1.0f;
    float scaleMultiplier = 2.0f;
    int vibrato = 2;
    float elasticity = 1.0f;
    bool winningDependsOnDollParts = false;  // judged by the doll's parts instead of the grades
    std::vector<Engine::Ref<Engine::GameObject>> winObjects;
    std::vector<Engine::Ref<Engine::GameObject>> loseObjects;

    bool FXTriggered = false;
    StepGradeStatus status = StepGradeStatus::Passed;

    /// Stars and their row are hidden until they are shown.
    void Awake() override;
    void OnStepStart() override;
    void OnStepEnd() override;

    /// The first call shows the win objects and hides the lose objects; a later call hides both.
    void Win();
    void Lose();
    static void Toggle(const std::vector<Engine::Ref<Engine::GameObject>>& objects, bool isActive);
    /// The recap shows `tex` as the photo.
    void SetPictureAtRecap(Engine::Texture* tex);
    void PlayEmojiBurstFX();
    void FadeInFader();

    /// "+" and the reward the card offers: the level's reward plus the sold price, times the video multiplier.
    static int64_t CardReward(int32_t reward, int32_t multiplier) { return static_cast<int64_t>(reward) * multiplier; }

    Engine::Routine FlashGalleryWithNewPic();
    /// The earned stars fill one after another; the others show empty at once.
    Engine::Routine ShowStars();
    Engine::Routine TurnOnNextButtonAfterDelay(float delay);
    Engine::Routine StepRoutine();
};

}  // namespace Glimmora
