#pragma once
// A goal marker: shows the picture of the wanted item and a check mark once the wanted item is used.
#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Object.h"
#include "engine/Sprite.h"
#include "engine/UIImage.h"

#include <vector>

namespace Glimmora {

class Indicator : public Engine::Component {
public:
    Engine::Ref<Engine::UI::Image> imgComponent;
    Engine::Ref<Engine::GameObject> checkmarkObj;
    std::vector<Engine::Ref<Engine::Sprite>> spriteList;
    int indicatorIndex = 0;        // the wanted item
    bool activatedCheckmark = false;

    void AssignSpriteList(const std::vector<Engine::Ref<Engine::Sprite>>& sprites);
    /// Remembers `index` as the wanted item and shows its picture.
    void ShowSprite(int index);
    /// Whether `index` is the wanted item.
    bool CheckIndex(int index) const;
    /// Shows the check mark, once.
    void ActivateCheckmark();
    /// Whether the check mark is on.
    bool CheckIndicatorState() const;
};

}  // namespace Glimmora
