/*
 * Draws a praise sprite and counts the level's steps at creation, then shows or hides the praise
 * when asked to check.
 */
#include "core/SparkleForCustomizeButton.h"

#include "core/DataContainer.h"
#include "core/LevelTemplate.h"
#include "engine/Random.h"
#include "services/HapticManager.h"

namespace Glimmora {

void SparkleForCustomizeButton::Awake() {
    // The size serves as the upper bound of the draw and must itself stay excluded, or the index
    // would run past the end.
    if (auto* image = textImage.Get(); image && !textSprite.empty())
        image->sprite = textSprite[static_cast<size_t>(Engine::Random::Range(0, static_cast<int>(textSprite.size())))];
    auto* container = DataContainer::instance.Get();
    auto* level = container ? container->_levelData.Get() : nullptr;
    totalCategoryNum = level ? static_cast<int>(level->customizeSteps.size()) : 0;
}

void SparkleForCustomizeButton::DoChecking() {
    // Without a level the total is 0, and a done count of 0 already passes.
    if (categoryDoneNum < totalCategoryNum) return;
    auto* praise = TextShow.Get();
    if (triggered) {
        if (praise) praise->SetActive(false);
        return;
    }
    if (praise) praise->SetActive(true);
    triggered = true;
    if (auto* haptics = HapticManager::instance.Get()) haptics->SuccessHaptic();
}

}  // namespace Glimmora
