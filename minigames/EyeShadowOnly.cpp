#include "minigames/EyeShadowOnly.h"

#include "engine/Animator.h"
#include "engine/Material.h"
#include "engine/ParticleSystem.h"
#include "engine/Texture2D.h"
#include "engine/UIImage.h"
#include "engine/UIButton.h"
#include "engine/PaintChangeCounter.h"
#include "engine/PaintableTexture.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/MaterialCloner.h"
#include "engine/PaintableTexture.h"

#include <algorithm>

namespace Glimmora {

namespace {

MakeUpOnly::Kind ShadowKind() {
    MakeUpOnly::Kind kind;
    kind.customizeType = DataEnums::CustomizeTypes::EyeShadow;
    kind.orderType = DataEnums::ClientOrderType::EyeShadow;
    kind.partLayerSlot = 2;
    kind.fullHeadSlot = 3;
    kind.videoPlacement = "EyeShadow";
    kind.resetLocation = "";
    kind.postLocation = "";
    kind.restartsDollAnimation = false;
    return kind;
}

}  // namespace

EyeShadowOnly::EyeShadowOnly() : MakeUpOnly(ShadowKind()) { exitOnProgressFinished = false; }

bool EyeShadowOnly::CheckForOverride() const {
    return std::find(overrideGoalAmountIndex.begin(), overrideGoalAmountIndex.end(), currentTexIndex) !=
           overrideGoalAmountIndex.end();
}

void EyeShadowOnly::ClearShadowFunc() {
    for (const auto& each : paintLayers) MakeUpPainting::ClearLayer(each.Get());
}

Engine::Routine EyeShadowOnly::StartMeasurement() {
    initialClear = true;
    co_return;
}

// The close-up head's slot materials become its own once the frame's set-up is over.
Engine::Routine EyeShadowOnly::DelayActivation() {
    co_await Engine::WaitEndOfFrame();
    std::vector<Engine::Ref<Engine::MaterialCloner>> cloners;
    if (Engine::GameObject* part = paintPartOfHead.Get())
        for (auto* cloner : part->GetComponents<Engine::MaterialCloner>()) cloners.emplace_back(cloner);
    co_await Engine::NextFrame();
    co_await Engine::WaitEndOfFrame();
    for (const auto& each : cloners) {
        Engine::MaterialCloner* cloner = each.Get();
        if (!cloner) continue;
        Engine::Log::Info(std::string("Cloner ") + (cloner->Activated() ? "True" : "False"));
        cloner->Activate();
    }
}

void EyeShadowOnly::AfterChoice(int32_t index) {
    Engine::Texture2D* picture = itemList[static_cast<size_t>(index)].Get();
    MakeUpPainting::SwapBrushTexture(tool.Get(), picture);
    MakeUpPainting::SwapBrushTexture(copyTool.Get(), picture);
    SnapTool();
    MakeUpPainting::SetSlotTexture(paintableDollHead.Get(), kind.fullHeadSlot, "_MainTex", picture);
    currentTexIndex = index;
    doOverride = CheckForOverride();
    ClearShadowFunc();
}

}  // namespace Glimmora
