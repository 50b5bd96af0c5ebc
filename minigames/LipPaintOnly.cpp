#include "minigames/LipPaintOnly.h"

#include "engine/Animator.h"
#include "engine/Material.h"
#include "engine/ParticleSystem.h"
#include "engine/Texture2D.h"
#include "engine/UIImage.h"
#include "engine/UIButton.h"
#include "engine/PaintChangeCounter.h"
#include "engine/PaintableTexture.h"
#include "engine/GameObject.h"
#include "engine/Material.h"
#include "engine/PaintChangeCounter.h"
#include "engine/PaintableTexture.h"
#include "engine/ParticleSystem.h"
#include "engine/Renderer.h"
#include "engine/Transform.h"

namespace Glimmora {

namespace {

MakeUpOnly::Kind LipKind() {
    MakeUpOnly::Kind kind;
    kind.customizeType = DataEnums::CustomizeTypes::LipPaint;
    kind.orderType = DataEnums::ClientOrderType::LipPaint;
    kind.partLayerSlot = 2;
    kind.fullHeadSlot = 6;
    kind.videoPlacement = "LipPaint";
    kind.resetLocation = "ResetLipstick";
    kind.postLocation = "PostLipstick";
    kind.restartsDollAnimation = false;
    return kind;
}

Engine::Transform* ChildOf(Engine::Transform* parent) {
    return parent && parent->ChildCount() > 0 ? parent->GetChild(0) : nullptr;
}

}  // namespace

LipPaintOnly::LipPaintOnly() : MakeUpOnly(LipKind()) { exitOnProgressFinished = false; }

Engine::Renderer* LipPaintOnly::LipstickRenderer() const {
    Engine::GameObject* lipstick = tool.Get();
    Engine::Transform* model = lipstick ? ChildOf(ChildOf(ChildOf(lipstick->GetTransform()))) : nullptr;
    return model ? model->GetGameObject()->GetComponent<Engine::Renderer>() : nullptr;
}

void LipPaintOnly::StartLayers() {
    paintLayers.clear();
    const auto found = MakeUpPainting::LayersOf(paintPartOfHead.Get());
    for (auto* each : found) paintLayers.emplace_back(each);
    layer = MakeUpPainting::LayerAt(found, kind.partLayerSlot);
    for (auto* each : found)
        if (each != layer.Get()) MakeUpPainting::SwitchLayer(each, false);
    // The counter keeps the texture the scene gave it.
    if (auto* counter = changeCounter.Get()) counter->SetEnabled(true);
}

Engine::Routine LipPaintOnly::StartMeasurement() {
    co_await Engine::WaitEndOfFrame();
    ClearFunc();
    if (!completed) initialClear = true;
}

void LipPaintOnly::Wipe() {
    ClearFunc();
    if (!completed) initialClear = true;
}

void LipPaintOnly::AfterChoice(int32_t index) {
    Wipe();
    Engine::Texture2D* picture = itemList[static_cast<size_t>(index)].Get();
    MakeUpPainting::SwapBrushTexture(tool.Get(), picture);
    if (Engine::Renderer* lipstick = LipstickRenderer(); lipstick && lipstick->MaterialCount() > 2)
        if (Engine::Material* material = lipstick->Materials()[2]) material->SetTexture("_BaseMap", picture);
    MakeUpPainting::SetSlotTexture(paintableDollHead.Get(), kind.fullHeadSlot, "_MainTex", picture);
    currentTexIndex = index;
    if (auto* particles = paintParticle.Get(); particles && index < static_cast<int32_t>(lipPaintColorList.size()))
        particles->main.startColor = lipPaintColorList[static_cast<size_t>(index)];
}

}  // namespace Glimmora
