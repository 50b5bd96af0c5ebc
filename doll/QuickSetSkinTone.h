#pragma once
// Dresses a doll for a level: its skin, underwear colour, the dirty dress, messy or uncombed hair a client's copy
// arrives with, and the broken pose of the limbs the level repairs. The offsets wait until the doll is next
// enabled or starts, so a copy made inactive takes its pose when it is shown.
#include "doll/BodyPartsOffset.h"
#include "engine/Component.h"
#include "engine/Math.h"
#include "engine/Object.h"
#include "engine/Renderer.h"

#include <vector>

namespace Engine {
class GameObject;
class Material;
class PaintableTexture;
class Transform;
}  // namespace Engine

namespace Glimmora {

class Client;
class LevelTemplate;

class QuickSetSkinTone : public Engine::Component {
public:
    using Objects = std::vector<Engine::Ref<Engine::GameObject>>;

    Engine::Ref<Engine::Renderer> topRend;     // the underwear top
    Engine::Ref<Engine::Renderer> bottomRend;  // the underwear bottom
    Objects dirtyDressObjs;  // alternative dirty dresses, one shown at most
    Objects messyHairObjs;   // alternative messy hair
    Objects combHairObjs;    // alternative uncombed hair
    Engine::Ref<Engine::PaintableTexture> paintableHead;  // its renderer's material 0 is the skin
    std::vector<Engine::Ref<Engine::PaintableTexture>> paintableParts;  // the body's other paintable parts
    Engine::Ref<Engine::Transform> headRig;
    Engine::Ref<Engine::Transform> leftUpperArmRig, leftForeArmRig, rightUpperArmRig, rightForeArmRig;
    Engine::Ref<Engine::Transform> leftUpperLegRig, leftLowerLegRig, rightUpperLegRig, rightLowerLegRig;
    BodyPartsOffset bodyPartsOffset;  // the offsets to apply
    std::vector<Engine::Ref<Engine::Renderer>> activeRends;  // gathered on the first occlusion change
    bool shouldSetBodyParts = false;  // offsets are waiting to be applied

    /// Prepares a client's copy of the doll: skin, underwear, pose, her variants, then its copy stripping.
    void InitializeDoll(const Client& client);
    /// Keeps `offset` to be applied when the doll is next enabled or starts.
    void SetBodyPartsForClientDoll(const BodyPartsOffset& offset);

    void OnEnable() override;
    void Start() override;

    /// Puts the broken pose of the current level's repairs on the bones.
    void SetBodyPartsOffset();
    /// Adds the single-bone offsets of the repairs `level` lists to one angle of each bone.
    void SetRotationalBodyPart(const LevelTemplate& level);
    /// Makes `material` material 0 of every paintable part's renderer and of the head's; null changes nothing.
    void SetStartSkin(Engine::Material* material);
    /// Colours the material of both underwear renderers.
    void SetColorOfUnderwear(Engine::Color newColor);
    /// Shows the dirty dress at `modelIndex` alone; an index outside the list changes nothing.
    void SetDirtyDressForClientDoll(int modelIndex);
    void SetMessyHairForClientDoll(int modelIndex);
    /// Shows the uncombed hair at `modelIndex` alone, fully uncombed, in the level's hair colour when it asks.
    void SetCombHairForClientDoll(int modelIndex);
    /// Whether the engine may hide the doll's renderers behind others while they move.
    void SetDynamicOcclusionRecursively(bool state);

private:
    void ApplyWaitingOffsets();
};

/// Makes `material` material 0 of the renderer of each of `parts` (and of `head`); a missing one is skipped.
void SetSkinOf(Engine::Material* material, const std::vector<Engine::Ref<Engine::PaintableTexture>>& parts,
               Engine::PaintableTexture* head);

}  // namespace Glimmora
