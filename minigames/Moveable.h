#pragma once
// A piece of doll-room furniture the room input picks up and releases. This least version keeps only the held
// state and takes a held piece out of ray queries; following the finger over placeable areas, placing, outlines,
// the unable-to-place look and returning to the item list are not built yet.
#include "engine/Component.h"

namespace Glimmora {

class Moveable : public Engine::Component {
public:
    bool isActivated = false;  // held by the room input

    /// Picks the piece up (true) or releases it (false).
    void SetStateOfObject(bool state);
};

}  // namespace Glimmora
