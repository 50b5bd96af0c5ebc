#pragma once
// Animates the dye brush while it is dragged: up-and-down strokes (or sideways ones) once its fill gauge is full,
// a resting pose otherwise.
#include "engine/Component.h"
#include "engine/Math.h"
#include "engine/Object.h"

namespace Engine {
class Animator;
}

namespace Glimmora {

class WaitForFill;

class BrushAnimation : public Engine::Component {
public:
    Engine::Vector3 lastMousePos{0.0f};
    Engine::Vector3 delta{0.0f};  // keeps its last value after release
    Engine::Ref<Engine::Animator> HairBrush;
    bool leftRight = false;  // the brush strokes sideways instead of up and down
    bool brushAnimate = false;
    Engine::Ref<Glimmora::WaitForFill> WaitForFill;  // its `filled` is read
    bool moveLeft = false;   // the sideways stroke last triggered
    bool moveRight = false;

    void Update() override;

private:
    bool Filled() const;
};

}  // namespace Glimmora
