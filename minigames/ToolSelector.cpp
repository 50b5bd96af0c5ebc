/*
 * Raises the GameManager event that matches the tool's kind each time the component is enabled;
 * any other kind ends in an exception.
 */
#include "minigames/ToolSelector.h"

#include "core/GameManager.h"

#include <stdexcept>

namespace Glimmora {

void ToolSelector::OnEnable() {
    switch (thisTool) {
        case ToolType::skinPainter: GameManager::enableSkinPainter.Invoke(); return;
        case ToolType::makeUpPainter: GameManager::enableMakeUpPainter.Invoke(); return;
    }
    throw std::runtime_error("Problem at Tool Selector");
}

}  // namespace Glimmora
