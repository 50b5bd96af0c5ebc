#pragma once
// A row of children, left to right (see LinearLayoutGroup): the cells of a horizontal scroll view.
#include "engine/UILinearLayoutGroup.h"

namespace Engine::UI {

class HorizontalLayoutGroup : public LinearLayoutGroup {
public:
    HorizontalLayoutGroup() : LinearLayoutGroup(0) {}
};

}  // namespace Engine::UI
