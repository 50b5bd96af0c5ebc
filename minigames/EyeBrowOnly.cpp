#include "minigames/EyeBrowOnly.h"

#include "engine/Animator.h"
#include "engine/Material.h"
#include "engine/ParticleSystem.h"
#include "engine/Texture2D.h"
#include "engine/UIImage.h"
#include "engine/UIButton.h"
#include "engine/PaintChangeCounter.h"
#include "engine/PaintableTexture.h"
#include "engine/GameObject.h"
#include "engine/PaintChangeCounter.h"
#include "engine/PaintableTexture.h"
#include "engine/Renderer.h"

namespace Glimmora {

namespace {

MakeUpOnly::Kind BrowKind() {
    MakeUpOnly::Kind kind;
    kind.customizeType = DataEnums::CustomizeTypes::EyeBrow;
    kind.orderType = DataEnums::ClientOrderType::EyeBrow;
    kind.partLayerSlot = 2;
    kind.fullHeadSlot = 5;
    kind.videoPlacement = "EyeBrow";
    kind.resetLocation = "ResetEyebrow";
    kind.postLocation = "PostEyebrow";
    kind.restartsDollAnimation = false;
    return kind;
}

}  // namespace

EyeBrowOnly::EyeBrowOnly() : MakeUpOnly(BrowKind()) { exitOnProgressFinished = false; }

void EyeBrowOnly::StartLayers() {
    paintLayers.clear();
    const auto found = MakeUpPainting::LayersOf(paintPartOfHead.Get());
    for (auto* each : found) paintLayers.emplace_back(each);
    layer = MakeUpPainting::LayerAt(found, kind.partLayerSlot);
    for (auto* each : found)
        if (each != layer.Get()) MakeUpPainting::SwitchLayer(each, false);
    if (auto* counter = changeCounter.Get()) {
        if (layer) counter->Watch(layer.Get());
        counter->SetEnabled(true);
    }
}

Engine::Routine EyeBrowOnly::StartMeasurement() {
    co_await Engine::WaitEndOfFrame();
    ClearFunc();
    if (!completed) initialClear = true;
}

void EyeBrowOnly::AfterChoice(int32_t index) {
    Engine::Texture2D* picture = itemList[static_cast<size_t>(index)].Get();
    MakeUpPainting::SwapBrushTexture(tool.Get(), picture);
    MakeUpPainting::SwapBrushTexture(copyTool.Get(), picture);
    SnapTool();
    MakeUpPainting::SetSlotTexture(paintableDollHead.Get(), kind.fullHeadSlot, "_MainTex", picture);
    currentTexIndex = index;
    if (Engine::GameObject* pencil = pencilMakeup.Get())
        if (auto* renderer = pencil->GetComponentInChildren<Engine::Renderer>(true);
            renderer && index < static_cast<int32_t>(pencilMaterialList.size()))
            renderer->SetSharedMaterial(pencilMaterialList[static_cast<size_t>(index)].Get());
    ClearFunc();
}

}  // namespace Glimmora
