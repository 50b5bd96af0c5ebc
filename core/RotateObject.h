#pragma once
// Turns an object (and a list of others) by dragging on a DragInput_UI surface, each physics step: a vertical
// drag turns about x, a horizontal one about y, by the drag's length × sensitivity in degrees. With
// clampRotation the accumulated turn about y stays strictly inside clampY. The shop's preview (its ShopBrain's
// rotateBack) or, without a shop, the end of the customization block turns the target back to rest.
#include "engine/Component.h"
#include "engine/Math.h"
#include "engine/Object.h"
#include "engine/Transform.h"

#include <vector>

namespace Glimmora {

class DragInput_UI;
class ShopBrain;

class RotateObject : public Engine::Component {
public:
    Engine::Ref<Engine::Transform> target;
    std::vector<Engine::Ref<Engine::Transform>> targetList;  // turned with the target
    float sensitivity = 1.0f;                                // degrees per drag unit
    Engine::Ref<DragInput_UI> input;
    bool normalizedInput = false;  // turn about a unit axis
    bool clampRotation = false;    // keep the accumulated turn inside clampY (implies normalizedInput)
    Engine::Ref<::Glimmora::ShopBrain> ShopBrain;  // the shop screen's controller, when turning its preview
    bool x = true;    // vertical drags turn about x
    bool y = true;    // horizontal drags turn about y
    bool _x = false;  // invert the x component of the axis
    bool _y = false;  // invert the y component of the axis
    Engine::Space space = Engine::Space::Self;
    Engine::Vector2 clampY{0.0f, 0.0f};  // open interval (lower, upper) of rotationAngle
    float rotationAngle = 0.0f;          // degrees turned about y under clampRotation

    void FixedUpdate() override;

private:
    void Turn(const Engine::Vector3& axis, float angle);
    void ResetWhenAsked();
};

}  // namespace Glimmora
