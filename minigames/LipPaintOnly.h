#pragma once
// The single lip-paint step: a lipstick whose model and particles take the chosen colour, no head turning and
// no copy tool; every choice and undo wipes the layer and measures afresh.
#include "minigames/MakeUpOnly.h"

namespace Engine {
class ParticleSystem;
class Renderer;
}

namespace Glimmora {

class LipPaintOnly : public MakeUpOnly {
public:
    LipPaintOnly();

    Engine::Ref<Engine::ParticleSystem> paintParticle;   // the lipstick's particles
    std::vector<Engine::Color> lipPaintColorList;         // by item position
    const std::vector<Engine::Ref<Engine::Texture2D>>& LipPaintList() const { return itemList; }
    /// The lipstick model's renderer: child 0 of child 0 of child 0 of the tool.
    Engine::Renderer* LipstickRenderer() const;

protected:
    void StartLayers() override;
    Engine::Routine StartMeasurement() override;
    void AfterChoice(int32_t index) override;
    void AfterCompletionTexture() override { MakeUpPainting::Show(outline, false); }
    void Wipe() override;
    bool HasHeadTurn() const override { return false; }
    bool HasControllerHandling() const override { return false; }
};

}  // namespace Glimmora
