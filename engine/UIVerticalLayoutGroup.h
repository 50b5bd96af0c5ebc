#pragma once
// A column of children, top to bottom (see LinearLayoutGroup).
#include "engine/UILinearLayoutGroup.h"

namespace Engine::UI {

class VerticalLayoutGroup : public LinearLayoutGroup {
public:
    VerticalLayoutGroup() : LinearLayoutGroup(1) {}
};

}  // namespace Engine::UI
