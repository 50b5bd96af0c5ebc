#pragma once
// The unlock-progress panel at the end of a level: it fills the bar of the unlock range the level belongs to,
// counting the level just finished, announces an unlock that the level completed and then leaves the level
// through the calendar's fly-in. It also hands the level-end reward to the economy, once per level.
#include "core/UnlockParams.h"
#include "engine/Component.h"
#include "engine/Object.h"
#include "engine/Routine.h"
#include "shop/EndOfLevel.h"

#include <cstdint>
#include <string>
#include <vector>

namespace Engine {
class GameObject;
class ParticleSystem;
class Sprite;
namespace UI {
class Button;
class Image;
class Slider;
class Text;
}  // namespace UI
}  // namespace Engine

namespace Glimmora {

class UnlockCustomize : public Engine::Component {
public:
    std::vector<UnlockParams> itemUnlocks;  // taken from the level data container at start

    Engine::Ref<Engine::GameObject> unlockUIObj;  // the progress group; its animation has the trigger "Pop"
    Engine::Ref<Engine::UI::Image> unlockImage;
    Engine::Ref<Engine::UI::Text> unlockPercentageText;
    Engine::Ref<Engine::UI::Slider> unlockSlider;
    Engine::Ref<Engine::GameObject> nextButton;
    Engine::Ref<Engine::GameObject> buttonToOpenUnlockPanel;
    Engine::Ref<Engine::UI::Image> unlockImageInPanel;
    Engine::Ref<Engine::UI::Text> unlockItemTextInPanel;
    std::vector<Engine::Ref<Engine::UI::Image>> unlockSprite;
    std::vector<Engine::Ref<Engine::UI::Text>> unlockText;
    Engine::Ref<Engine::GameObject> unlockPanel;       // the announcement
    Engine::Ref<Engine::UI::Button> unlockNextButton;  // leaves the level after an announcement
    Engine::Ref<Engine::GameObject> tutorialParent;
    std::vector<Engine::Ref<Engine::ParticleSystem>> confettiFX;
    Engine::Ref<Engine::GameObject> whiteScreen;
    Engine::Ref<Engine::GameObject> balanceUI;  // hidden during the announcement when there is no persistent UI
    // The comment box an end comment may fill.
    Engine::Ref<Engine::GameObject> commentObj;
    Engine::Ref<Engine::UI::Image> avatarImage;
    Engine::Ref<Engine::UI::Text> commentorNameText;
    Engine::Ref<Engine::UI::Text> commentText;

    bool showUnlock = false;  // a range applies to this level
    bool calculate = false;
    float percentage = 0.0f;                     // of the range, counting the level just finished
    Engine::Ref<Engine::Sprite> temp;            // the range's unlocked picture
    std::vector<UnlockParamData> tempParamData;  // the range's entries
    int indexForUnlock = 0;                      // the range that applies (0 when none does)
    bool allowLog = true;                        // the level-end reward has not been paid yet
    bool hasChangedLevel = false;                // the announcement has begun
    bool isRevengeLevel = false;
    bool isChallengeLevel = false;
    bool isBonusLevel = false;

    float Percentage() const { return percentage; }

    void Start() override;
    void OnEnable() override;
    void OnDisable() override;

    /// Opens the announcement, once.
    void TurnOnPanel();
    /// Pays the level-end reward times `multiplier`, at most once per level; answers what the balance gained
    /// (0 when it was paid already).
    int64_t NextLevelButtonLog(int32_t multiplier = 1);
    /// Shows the next button after 1.5 s.
    void NextButtonOn();
    /// The announcement's next control: leaves the level.
    void UnlockNextButtonFunction();

    /// The bar from the range's value before this level up to `target`; at 100 the unlock pops.
    Engine::Routine CalculateUnlockPercentage(float target, Engine::Ref<Engine::Sprite> unlockedSprite);
    Engine::Routine ManualChangeLevel();
    Engine::Routine ChangeLevelCoroutine();
    Engine::Routine AutoChangeLevel();
    Engine::Routine ShowingUnlockImage(std::string itemName, Engine::Ref<Engine::Sprite> itemSprite);
    void SetUnlockImage(const std::string& itemName, Engine::Sprite* itemSprite);

    /// The range that applies to level `levelNumber`: none while a fantasy variant is played.
    static int ApplyingRange(const std::vector<UnlockParams>& ranges, int32_t levelNumber, bool fantasyLevel);

private:
    EndOfLevel::Mode Mode() const;
    void ShowPercentage(float value);
    /// The fade overlay, then the mode's next step.
    Engine::Routine LeaveLevel(float waitAfterFade);
    Engine::RoutineHandle barRoutine;
};

}  // namespace Glimmora
