#pragma once
// The shop screen's controller. Least version: it holds only the request that turns the preview doll back to
// its rest orientation, which the drag rotation (RotateObject) reads and clears. The categories, item panels,
// cameras, preview doll and purchases of the shop screen are not built yet.
#include "engine/Component.h"

namespace Glimmora {

class ShopBrain : public Engine::Component {
public:
    bool rotateBack = false;  // set when the previewed item changes; cleared by RotateObject
};

}  // namespace Glimmora
