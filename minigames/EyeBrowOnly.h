#pragma once
// The single eyebrow step: a pencil model that wears the chosen item's material, a guide outline, and the other
// layers of its close-up head switched off while it paints.
#include "minigames/MakeUpOnly.h"

namespace Engine {
class Material;
}

namespace Glimmora {

class EyeBrowOnly : public MakeUpOnly {
public:
    EyeBrowOnly();

    Engine::Ref<Engine::GameObject> pencilMakeup;                   // its renderer's material 0 shows the item
    std::vector<Engine::Ref<Engine::Material>> pencilMaterialList;  // by item position
    const std::vector<Engine::Ref<Engine::Texture2D>>& EyeBrowList() const { return itemList; }

protected:
    void StartLayers() override;
    Engine::Routine StartMeasurement() override;
    Engine::Routine DelayActivation() override { co_return; }
    void AfterChoice(int32_t index) override;
    void BeforeCompletion() override { MakeUpPainting::Show(outline, false); }
};

}  // namespace Glimmora
