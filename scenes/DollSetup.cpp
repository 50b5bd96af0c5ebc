/*
 * Adds the components that hold the doll's look, pose and skin to the steps object and fills them
 * from the loader and the doll. Data flows from those two into the new components, except for the
 * clean body picture, which also goes back into the loader. A separate scene object then records
 * which renderer and material slot each paintable texture belongs to.
 */
#include "scenes/DollSetup.h"

#include "core/StepLoader.h"
#include "doll/BodyTextureHandler.h"
#include "doll/DollManager.h"
#include "doll/QuickSetSkinTone.h"
#include "doll/SetBodyPart.h"
#include "doll/SetClothes.h"
#include "engine/Assets.h"
#include "engine/GameObject.h"
#include "engine/MaterialAsset.h"
#include "engine/TextureAsset.h"
#include "engine/Transform.h"
#include "scenes/DollBuilder.h"
#include "scenes/SceneKit.h"

#include <fmt/format.h>

namespace Glimmora::Scenes {

namespace {

// Names count from 1 but the list from 0, so "Skin Tone 1" lands at index 0 and "Skin Tone 6" at
// index 5.
constexpr int kSkinTones = 6;  // "Materials/Skin/Skin Tone 1" and on, by skin-tone number

// Looks the eye up by its path below the head, and gives null if the head reference is empty or
// the path is not found.
Engine::GameObject* EyeOf(const DollContent& doll, bool right) {
    Engine::Renderer* head = doll.head.Get();
    Engine::Transform* eye = head ? head->GetTransform()->Find(right ? "Eyes/Eye Right" : "Eyes/Eye Left") : nullptr;
    return eye ? eye->GetGameObject() : nullptr;
}

}  // namespace

void BuildDollSetup(Engine::GameObject* stepsObject, StepLoader& loader, const DollContent& doll) {
    auto* clothes = stepsObject->AddComponent<SetClothes>();
    clothes->customizeHair = loader.customizeHair;
    clothes->customizeTop = loader.customizeTop;
    clothes->customizeShoe = loader.customizeShoe;
    clothes->customizeJewelry = loader.customizeJewelry;
    clothes->dollEyeLeft = EyeOf(doll, false);
    clothes->dollEyeRight = EyeOf(doll, true);

    auto* pose = stepsObject->AddComponent<SetBodyPart>();
    pose->dollModel = doll.skinTone;

    auto* body = stepsObject->AddComponent<BodyTextureHandler>();
    body->albedoTexture = Engine::Resources::Load<Engine::TextureAsset>(DollBuilder::kCleanBodyTexture);
    body->paintableHead = doll.paintableHead;
    body->paintableParts = doll.paintableParts;
    for (int i = 1; i <= kSkinTones; ++i)
        body->skinToneList.emplace_back(
            Engine::Resources::Load<Engine::MaterialAsset>(fmt::format("Materials/Skin/Skin Tone {}", i)));
    // The washing steps return the body to the same clean picture.
    loader.cleanBodyTexture = body->albedoTexture;

    // With no live skin-tone component the variant models are not handed over, and the rest of the
    // set-up still runs.
    if (QuickSetSkinTone* dressing = doll.skinTone.Get()) {
        dressing->dirtyDressObjs = loader.dirtyDressModels;
        dressing->messyHairObjs = loader.messyHairModels;
        dressing->combHairObjs = loader.combHairModels;
    }

    auto* layout = Object("DollManager")->AddComponent<DollManager>();
    // The parts list must already hold the torso at index 0, as the head goes in right after it:
    // torso, arm, leg becomes torso, head, arm, leg. The lambda works on a copy, so the doll's own
    // list is unchanged.
    for (const auto& texture : [&] {
             std::vector<Engine::Ref<Engine::PaintableTexture>> all = doll.paintableParts;
             all.insert(all.begin() + 1, doll.paintableHead);  // the torso, the head, then the limb pieces
             return all;
         }()) {
        // An empty reference adds no entry, so the entries after it move up by one.
        if (Engine::PaintableTexture* paintable = texture.Get())
            layout->textureData.push_back(
                {paintable->GetGameObject()->GetComponent<Engine::Renderer>(), {texture}, {paintable->materialSlot}});
    }
}

}  // namespace Glimmora::Scenes
