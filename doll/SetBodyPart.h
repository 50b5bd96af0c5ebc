#pragma once
// Poses the level's doll's limbs in the broken pose its repair steps start from: the template's pose profile
// gives the offsets, which the client copies take too, each repair step the level lists is prepared with its
// own, and the doll takes the pose when it is next shown. The step loader awaits it after the clothes.
#include "engine/Component.h"
#include "engine/Object.h"
#include "engine/Routine.h"

namespace Glimmora {

class QuickSetSkinTone;
class FixingBodyPart_DragPoint;
class FixingBodyPart_Rotate;
class LevelTemplate;

class SetBodyPart : public Engine::Component {
public:
    Engine::Ref<QuickSetSkinTone> dollModel;
    // The repair steps, each of the type its field names (the whole-limb and the single-bone families).
    Engine::Ref<FixingBodyPart_Rotate> headFixingScript;
    Engine::Ref<FixingBodyPart_DragPoint> fixingRightArmScript, fixingLeftArmScript;
    Engine::Ref<FixingBodyPart_DragPoint> fixingRightLegScript, fixingLeftLegScript;
    Engine::Ref<FixingBodyPart_Rotate> fixingRightUpperArmScript, fixingRightForeArmScript;
    Engine::Ref<FixingBodyPart_Rotate> fixingLeftUpperArmScript, fixingLeftForeArmScript;
    Engine::Ref<FixingBodyPart_Rotate> fixingRightUpperLegScript, fixingRightLowerLegScript;
    Engine::Ref<FixingBodyPart_Rotate> fixingLeftUpperLegScript, fixingLeftLowerLegScript;
    Engine::Ref<LevelTemplate> levelData;  // copied from the data container when the setup runs

    /// Poses the limbs; finishes on a later frame. A pose number outside the data container's profiles is
    /// logged and changes nothing.
    Engine::Routine SetBodyPartsAtStart();
};

}  // namespace Glimmora
