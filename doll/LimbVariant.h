#pragma once
// One variant of a whole limb as a single object: the doll's limb pieces of the variant (one under each of the
// limb's bones) are shown exactly while this object is active in the hierarchy. A limb socket lists its variants
// so, and whoever shows or hides a variant (or the socket) shows or hides the limb it stands for.
#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Object.h"

#include <vector>

namespace Glimmora {

class LimbVariant : public Engine::Component {
public:
    std::vector<Engine::Ref<Engine::GameObject>> pieces;  // the variant's pieces, one per bone of the limb

    void OnEnable() override { Show(true); }
    void OnDisable() override { Show(false); }

private:
    void Show(bool shown) {
        for (const auto& piece : pieces)
            if (Engine::GameObject* object = piece.Get(); object && !object->IsMarkedForDestroy()) object->SetActive(shown);
    }
};

}  // namespace Glimmora
