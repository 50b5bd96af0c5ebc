#pragma once
// Pins its scroll view to the bottom (vertical normalized position 0) every frame.
#include "engine/Component.h"
#include "engine/Object.h"
#include "engine/UIScrollRect.h"

namespace Glimmora {

class ScrollingScript : public Engine::Component {
public:
    Engine::Ref<Engine::UI::ScrollRect> scrollRectComponent;  // the scroll view on this object, found when enabled

    void OnEnable() override;
    void Update() override;
};

}  // namespace Glimmora
