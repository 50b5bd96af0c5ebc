#pragma once
// On a painting tool: whenever the tool is shown it tells the doll's overlay controllers which texture its
// strokes go to (the skin or the make-up).
#include "engine/Component.h"

#include <cstdint>

namespace Glimmora {

class ToolSelector : public Engine::Component {
public:
    enum class ToolType : int32_t { skinPainter = 0, makeUpPainter = 1 };

    ToolType thisTool = ToolType::skinPainter;

    /// Raises "Problem at Tool Selector" for a kind it does not know.
    void OnEnable() override;
};

}  // namespace Glimmora
