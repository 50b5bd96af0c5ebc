/*
 * Prepares a doll for the current level by swapping materials, showing one object out of a variant
 * list and rotating bones. InitializeDoll drives this for a client's copy, reading the client's
 * order and the ClientManager. Bone angles are not touched there: the offsets are stored with
 * shouldSetBodyParts set, and OnEnable or Start, whichever comes first, applies them and clears
 * the flag. That flag matters because part of the pose is added to the current angles and must not
 * be applied twice.
 */
#include "doll/QuickSetSkinTone.h"

#include "core/DataContainer.h"
#include "core/LevelTemplate.h"
#include "doll/DollAnim.h"
#include "doll/DollCopyHandler.h"
#include "doll/ListIndex.h"
#include "engine/Animator.h"
#include "engine/GameObject.h"
#include "engine/Material.h"
#include "engine/MaterialAsset.h"
#include "engine/PaintableTexture.h"
#include "engine/SkinnedMeshRenderer.h"
#include "engine/Transform.h"
#include "modes/Client.h"
#include "modes/ClientManager.h"

namespace Glimmora {

using EntreeTypes = DataEnums::EntreeTypes;
using Engine::Vector3;

namespace {

// Edits a local copy of the shared material list and writes it back whole, so slots 1 and up keep
// their materials. The count check guards slots[0] on a renderer without materials.
void PutSkin(Engine::Renderer* renderer, Engine::Material* material) {
    if (!renderer || renderer->MaterialCount() == 0) return;
    std::vector<Engine::Material*> slots = renderer->SharedMaterials();
    slots[0] = material;
    renderer->SetSharedMaterials(slots);
}

Engine::Renderer* RendererOf(const Engine::PaintableTexture* part) {
    return part ? part->GetGameObject()->GetComponent<Engine::Renderer>() : nullptr;
}

/// Shows the entry at `index` alone; an index outside the list changes nothing.
bool ShowOnly(const QuickSetSkinTone::Objects& list, int index, std::string_view listName) {
    // Checked before the loop, because no entry matches a bad index such as -1 and the loop would
    // hide the whole list.
    if (!InList(list.size(), index, "QuickSetSkinTone", listName)) return false;
    for (size_t i = 0; i < list.size(); ++i)
        if (Engine::GameObject* object = list[i].Get()) object->SetActive(static_cast<int>(i) == index);
    // True means the index was in range, not that an object stands there: a null entry still gives
    // true, so a caller that uses the entry must check it.
    return true;
}

}  // namespace

void SetSkinOf(Engine::Material* material, const std::vector<Engine::Ref<Engine::PaintableTexture>>& parts,
               Engine::PaintableTexture* head) {
    if (!material) return;
    for (const auto& part : parts) PutSkin(RendererOf(part.Get()), material);
    PutSkin(RendererOf(head), material);
}

void QuickSetSkinTone::InitializeDoll(const Client& client) {
    // The copy must not play the stage doll's animation events; the component is found wherever the doll keeps it.
    if (auto* anim = GetGameObject()->GetComponentInChildren<DollAnim>(true)) Engine::Destroy(anim);
    if (Engine::MaterialAsset* skin = client.dollSkinTone.Get()) SetStartSkin(skin->Get());
    SetColorOfUnderwear(client.clientOrder.variations.underwearColor);
    // Without a manager the skin and underwear are still set, but no pose is queued and the
    // variants stay as they are.
    const ClientManager* manager = ClientManager::instance.Get();
    if (manager) {
        bodyPartsOffset = manager->bodyPartsOffset;
        // Only queues the pose; the bones turn in ApplyWaitingOffsets.
        shouldSetBodyParts = true;
        const EntreeModelIndex& variations = client.clientOrder.variations;
        if (manager->dirtyDress) SetDirtyDressForClientDoll(variations.dirtyDressIndex);
        if (manager->messyHair) SetMessyHairForClientDoll(variations.messyHairIndex);
        if (manager->combHair) SetCombHairForClientDoll(variations.hairCombModelIndex);
    }
    if (auto* copies = GetComponent<DollCopyHandler>()) copies->GetListToSubscribe();
}

void QuickSetSkinTone::SetBodyPartsForClientDoll(const BodyPartsOffset& offset) {
    bodyPartsOffset = offset;
    shouldSetBodyParts = true;
}

void QuickSetSkinTone::OnEnable() { ApplyWaitingOffsets(); }
// Catches offsets queued between enabling and the first frame; when OnEnable has already applied
// them the flag is down and this does nothing.
void QuickSetSkinTone::Start() { ApplyWaitingOffsets(); }

void QuickSetSkinTone::ApplyWaitingOffsets() {
    if (shouldSetBodyParts) SetBodyPartsOffset();
}

void QuickSetSkinTone::SetBodyPartsOffset() {
    // A running animator would write the bones again and undo the angles set below.
    if (auto* animator = GetComponent<Engine::Animator>()) animator->SetEnabled(false);
    const LevelTemplate* level = DataContainer::CurrentLevelData();
    if (level) {
        const BodyPartsOffset& o = bodyPartsOffset;
        auto set = [](const Engine::Ref<Engine::Transform>& bone, const Vector3& euler) {
            if (Engine::Transform* t = bone.Get()) t->SetLocalEulerAngles(euler);
        };
        if (level->IsFixing(EntreeTypes::FixHead))
            if (Engine::Transform* head = headRig.Get()) {
                // Only y is replaced, so the head keeps its tilt: angles (10, 0, 5) with an offset
                // of 25 become (10, 25, 5).
                const Vector3 now = head->LocalEulerAngles();
                head->SetLocalEulerAngles({now.x, o.headRotationOffset, now.z});
            }
        // The whole-limb repairs overwrite both bones' angles outright, so unlike the single-bone
        // repairs they give the same pose however often they run.
        if (level->IsFixing(EntreeTypes::FixLeftArm)) {
            set(leftUpperArmRig, o.leftUpperArmRotationOffset);
            set(leftForeArmRig, o.leftForeArmRotationOffset);
        }
        if (level->IsFixing(EntreeTypes::FixRightArm)) {
            set(rightUpperArmRig, o.rightUpperArmRotationOffset);
            set(rightForeArmRig, o.rightForeArmRotationOffset);
        }
        if (level->IsFixing(EntreeTypes::FixLeftLeg)) {
            set(leftUpperLegRig, o.leftUpperLegRotationOffset);
            set(leftLowerLegRig, o.leftLowerLegRotationOffset);
        }
        if (level->IsFixing(EntreeTypes::FixRightLeg)) {
            set(rightUpperLegRig, o.rightUpperLegRotationOffset);
            set(rightLowerLegRig, o.rightLowerLegRotationOffset);
        }
        // Must follow the whole-limb poses, since it adds to the angles they leave. If the left
        // arm sets the upper arm's x to 30 and the single-bone offset is 15, the result is 45; in
        // the other order the 15 would be overwritten.
        SetRotationalBodyPart(*level);
    }
    // Cleared even when there is no current level, so queued offsets are used up by one call.
    shouldSetBodyParts = false;
}

void QuickSetSkinTone::SetRotationalBodyPart(const LevelTemplate& level) {
    struct SingleBone {
        EntreeTypes kind;
        Engine::Ref<Engine::Transform> QuickSetSkinTone::*bone;
        float BodyPartsOffset::*offset;
        int axis;  // 0 x, 1 y, 2 z
    };
    // One row per single-bone repair, tying its kind to a bone, an offset and the one angle it
    // changes: x for upper arms, z for forearms, y for the leg bones. A new repair of this sort
    // needs only a new row.
    static constexpr SingleBone kBones[] = {
        {EntreeTypes::FixRightUpperArm, &QuickSetSkinTone::rightUpperArmRig,
         &BodyPartsOffset::onlyRightUpperArmRotationOffset, 0},
        {EntreeTypes::FixRightForeArm, &QuickSetSkinTone::rightForeArmRig,
         &BodyPartsOffset::onlyRightForeArmRotationOffset, 2},
        {EntreeTypes::FixLeftUpperArm, &QuickSetSkinTone::leftUpperArmRig,
         &BodyPartsOffset::onlyLeftUpperArmRotationOffset, 0},
        {EntreeTypes::FixLeftForeArm, &QuickSetSkinTone::leftForeArmRig,
         &BodyPartsOffset::onlyLeftForeArmRotationOffset, 2},
        {EntreeTypes::FixRightUpperLeg, &QuickSetSkinTone::rightUpperLegRig,
         &BodyPartsOffset::onlyRightUpperLegRotationOffset, 1},
        {EntreeTypes::FixRightLowerLeg, &QuickSetSkinTone::rightLowerLegRig,
         &BodyPartsOffset::onlyRightLowerLegRotationOffset, 1},
        {EntreeTypes::FixLeftUpperLeg, &QuickSetSkinTone::leftUpperLegRig,
         &BodyPartsOffset::onlyLeftUpperLegRotationOffset, 1},
        {EntreeTypes::FixLeftLowerLeg, &QuickSetSkinTone::leftLowerLegRig,
         &BodyPartsOffset::onlyLeftLowerLegRotationOffset, 1},
    };
    for (const SingleBone& b : kBones) {
        Engine::Transform* bone = (this->*b.bone).Get();
        if (!bone || !level.IsFixing(b.kind)) continue;
        // The offset is added, not assigned, so a second run moves the bone further: y of 10 with
        // an offset of 20 gives 30, then 50.
        Vector3 euler = bone->LocalEulerAngles();
        (b.axis == 0 ? euler.x : b.axis == 1 ? euler.y : euler.z) += bodyPartsOffset.*b.offset;
        bone->SetLocalEulerAngles(euler);
    }
}

void QuickSetSkinTone::SetStartSkin(Engine::Material* material) { SetSkinOf(material, paintableParts, paintableHead.Get()); }

void QuickSetSkinTone::SetColorOfUnderwear(Engine::Color newColor) {
    for (auto* renderer : {topRend.Get(), bottomRend.Get()})
        if (renderer)
            if (auto* material = renderer->GetMaterial()) material->SetMainColor(newColor);
}

void QuickSetSkinTone::SetDirtyDressForClientDoll(int modelIndex) { ShowOnly(dirtyDressObjs, modelIndex, "dirtyDressObjs"); }

void QuickSetSkinTone::SetMessyHairForClientDoll(int modelIndex) { ShowOnly(messyHairObjs, modelIndex, "messyHairObjs"); }

void QuickSetSkinTone::SetCombHairForClientDoll(int modelIndex) {
    // A bad index leaves the hair already showing untouched, and also guards the direct list
    // access below.
    if (!ShowOnly(combHairObjs, modelIndex, "combHairObjs")) return;
    Engine::GameObject* hair = combHairObjs[static_cast<size_t>(modelIndex)].Get();
    if (!hair) return;
    const LevelTemplate* level = DataContainer::CurrentLevelData();
    if (auto* renderer = hair->GetComponent<Engine::Renderer>(); renderer && level && level->changeDefaultColor) {
        std::vector<Engine::Material*> materials = renderer->Materials();
        if (Engine::Material* material = materials.empty() ? nullptr : materials[0]) {
            // The colour goes to the first of the two properties the material has; a material with
            // neither keeps its colour.
            if (material->HasProperty("_BaseColor")) material->SetColor("_BaseColor", level->startHairColor);
            else if (material->HasProperty("_Color")) material->SetColor("_Color", level->startHairColor);
            // Clears one texture only, the first in this order that the material has, so that its
            // picture does not mix with the level's flat colour. A material with both _MainTex and
            // _BaseMap loses _MainTex.
            for (const char* property : {"_DetailAlbedoMap", "_MainTex", "_BaseMap"}) {
                if (!material->HasProperty(property)) continue;
                material->SetTexture(property, nullptr);
                break;
            }
        }
        renderer->SetMaterials(materials);
    }
    // Weight 100 is a blend shape's full strength. This runs whether or not the hair was
    // recoloured, and is skipped for hair without a skinned renderer.
    if (auto* skinned = hair->GetComponent<Engine::SkinnedMeshRenderer>())
        for (int i = 0; i < skinned->BlendShapeCount(); ++i) skinned->SetBlendShapeWeight(i, 100.0f);
}

void QuickSetSkinTone::SetDynamicOcclusionRecursively(bool state) {
    // The list is gathered once and reused, so renderers that are inactive at the first call, or
    // added later, are not covered by later calls. Show the doll's variants before calling this.
    // An empty result is gathered again next time.
    if (activeRends.empty())
        for (Engine::Renderer* renderer : GetGameObject()->GetComponentsInChildren<Engine::Renderer>(false))
            activeRends.emplace_back(renderer);
    for (const auto& ref : activeRends)
        if (Engine::Renderer* renderer = ref.Get()) renderer->allowOcclusionWhenDynamic = state;
}

}  // namespace Glimmora
