#pragma once
// What the fill gauge tells the hair dye step once a brush is charged: check the colour brushed on. The hair
// dye step implements it, so the gauge need not know the step's class.
namespace Glimmora {

class HairColorCheck {
public:
    virtual ~HairColorCheck() = default;
    virtual void CheckColor() = 0;
};

}  // namespace Glimmora
