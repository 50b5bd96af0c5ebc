#pragma once
// Picks up the doll-room furniture under a press and releases it when the press ends or lands elsewhere.
#include "engine/Collider.h"
#include "engine/Component.h"
#include "engine/Math.h"
#include "engine/Object.h"
#include "engine/Ray.h"

namespace Glimmora {

class Moveable;

class DollRoomInput : public Engine::Component {
public:
    float itemHeightModifier = 0.0f;  // how high a held piece floats; read by the pieces
    bool dragObject = false;          // a piece is held
    bool tapped = false;              // a press is in progress
    Engine::Vector3 touchPos{0.0f, 0.0f, 0.0f};
    Engine::Ref<Moveable> moveable;   // the piece held
    Engine::Ray ray;
    Engine::RaycastHit hit;

    float ItemHeightModifier() const { return itemHeightModifier; }
    bool DragObject() const { return dragObject; }

    void Update() override;

private:
    void Release();
};

}  // namespace Glimmora
