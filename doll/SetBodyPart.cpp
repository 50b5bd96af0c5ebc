/*
 * Spreads one set of pose offsets to everything that must agree on the broken pose. The current
 * level picks a profile by number, and its offsets go to the client manager, then to the repair
 * steps the level lists, and last to the doll. Two tables pair each limb step with its kind and
 * its offsets, so one loop serves each family of steps.
 */
#include "doll/SetBodyPart.h"

#include "core/DataContainer.h"
#include "core/LevelTemplate.h"
#include "doll/BodyPartsPoseProfile.h"
#include "doll/ListIndex.h"
#include "doll/QuickSetSkinTone.h"
#include "minigames/FixingBodyPart_DragPoint.h"
#include "minigames/FixingBodyPart_Rotate.h"
#include "modes/ClientManager.h"

namespace Glimmora {

using EntreeTypes = DataEnums::EntreeTypes;

// Runs in one go up to the wait at its end. A missing level, data container or profile ends it
// early, before any offset has been handed out.
Engine::Routine SetBodyPart::SetBodyPartsAtStart() {
    levelData = DataContainer::CurrentLevelData();
    const LevelTemplate* level = levelData.Get();
    const DataContainer* data = DataContainer::instance.Get();
    if (!level || !data) co_return;
    const int pose = static_cast<int>(level->bodyPartsPose);
    // The pose is used as a list index, so it must lie from 0 to the list's size less one; the
    // cast to size_t below relies on this check.
    if (!InList(data->bodyPartsPoseProfiles.size(), pose, "SetBodyPart", "bodyPartsPoseProfiles")) co_return;
    const BodyPartsPoseProfile* profile = data->bodyPartsPoseProfiles[static_cast<size_t>(pose)].Get();
    if (!profile) co_return;
    const BodyPartsOffset offset = profile->bodyPartsOffset;

    // Stored whatever the level repairs, since no repair kind has been tested yet.
    if (ClientManager* clients = ClientManager::instance.Get()) clients->bodyPartsOffset = offset;

    // Member pointers name the fields instead of holding their values, so the static tables can be
    // built once and applied to whichever SetBodyPart and offsets are at hand.
    struct WholeLimb {
        Engine::Ref<FixingBodyPart_DragPoint> SetBodyPart::*script;
        EntreeTypes kind;
        Engine::Vector3 BodyPartsOffset::*first;
        Engine::Vector3 BodyPartsOffset::*second;
    };
    // A single bone takes one float, where a whole limb takes two vectors.
    struct SingleBone {
        Engine::Ref<FixingBodyPart_Rotate> SetBodyPart::*script;
        EntreeTypes kind;
        float BodyPartsOffset::*offset;
    };
    using S = SetBodyPart;
    using O = BodyPartsOffset;
    static const WholeLimb kLimbs[] = {
        {&S::fixingRightArmScript, EntreeTypes::FixRightArm, &O::rightUpperArmRotationOffset, &O::rightForeArmRotationOffset},
        {&S::fixingLeftArmScript, EntreeTypes::FixLeftArm, &O::leftUpperArmRotationOffset, &O::leftForeArmRotationOffset},
        {&S::fixingRightLegScript, EntreeTypes::FixRightLeg, &O::rightUpperLegRotationOffset, &O::rightLowerLegRotationOffset},
        {&S::fixingLeftLegScript, EntreeTypes::FixLeftLeg, &O::leftUpperLegRotationOffset, &O::leftLowerLegRotationOffset},
    };
    static const SingleBone kBones[] = {
        {&S::fixingRightUpperArmScript, EntreeTypes::FixRightUpperArm, &O::onlyRightUpperArmRotationOffset},
        {&S::fixingRightForeArmScript, EntreeTypes::FixRightForeArm, &O::onlyRightForeArmRotationOffset},
        {&S::fixingLeftUpperArmScript, EntreeTypes::FixLeftUpperArm, &O::onlyLeftUpperArmRotationOffset},
        {&S::fixingLeftForeArmScript, EntreeTypes::FixLeftForeArm, &O::onlyLeftForeArmRotationOffset},
        {&S::fixingRightUpperLegScript, EntreeTypes::FixRightUpperLeg, &O::onlyRightUpperLegRotationOffset},
        {&S::fixingRightLowerLegScript, EntreeTypes::FixRightLowerLeg, &O::onlyRightLowerLegRotationOffset},
        {&S::fixingLeftUpperLegScript, EntreeTypes::FixLeftUpperLeg, &O::onlyLeftUpperLegRotationOffset},
        {&S::fixingLeftLowerLegScript, EntreeTypes::FixLeftLowerLeg, &O::onlyLeftLowerLegRotationOffset},
    };
    // The head first, then the whole limbs, then the single bones.
    if (FixingBodyPart_Rotate* head = headFixingScript.Get(); head && level->IsFixing(EntreeTypes::FixHead))
        head->SetupRotation(offset.headRotationOffset);
    // For FixRightArm the first row reads fixingRightArmScript and hands it
    // rightUpperArmRotationOffset and rightForeArmRotationOffset, in that order. A step that is
    // not assigned, or that the level does not list, is skipped.
    for (const WholeLimb& limb : kLimbs)
        if (FixingBodyPart_DragPoint* step = (this->*limb.script).Get(); step && level->IsFixing(limb.kind))
            step->SetupRotation(offset.*limb.first, offset.*limb.second);
    for (const SingleBone& bone : kBones)
        if (FixingBodyPart_Rotate* step = (this->*bone.script).Get(); step && level->IsFixing(bone.kind))
            step->SetupRotation(offset.*bone.offset);

    // The doll gets the full set of offsets, not just those of the listed steps, but only on a
    // level that can fix a body part.
    if (QuickSetSkinTone* doll = dollModel.Get(); doll && level->CanFixBodyPart()) doll->SetBodyPartsForClientDoll(offset);
    co_await Engine::NextFrame();
}

}  // namespace Glimmora
