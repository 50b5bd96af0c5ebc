#pragma once
// The stage doll's meshes, generated in code: head, torso, tapered limbs, hands and feet, face features, hair,
// dresses, shoes and jewellery. Each piece is a few surface grids. Texture coordinates keep seams few: u runs
// around a piece with its one seam at the back, v along it, so the face lies inside the head's one island and
// the torso is one island (a paint stamp does not cross a seam). The doll's forward is +Z, its right +X, and
// every mesh is in the space of the bone it hangs under (DollShape gives the joints).
#include "engine/Math.h"

namespace Engine {
class Mesh;
}

namespace Glimmora::Scenes {

/// The doll's joints (each relative to its parent bone) and the few sizes the builder needs to place pieces.
struct DollShape {
    static constexpr Engine::Vector3 kHips{0.0f, 0.12f, 0.0f};  // from the doll's root
    static constexpr Engine::Vector3 kChest{0.0f, 0.33f, 0.0f};
    static constexpr Engine::Vector3 kNeck{0.0f, 0.15f, 0.0f};
    static constexpr Engine::Vector3 kHead{0.0f, 0.06f, 0.0f};
    static constexpr Engine::Vector3 kShoulder{0.125f, 0.095f, 0.0f};  // right; the left mirrors x
    static constexpr float kUpperArm = 0.20f;
    static constexpr float kForeArm = 0.18f;
    static constexpr float kArmSpread = 10.0f;  // degrees away from the body
    static constexpr Engine::Vector3 kHip{0.058f, -0.02f, 0.0f};  // right; the left mirrors x
    static constexpr float kThigh = 0.33f;
    static constexpr float kShin = 0.31f;
    static constexpr float kLegSpread = 2.0f;
};

class DollMeshes {
public:
    enum class Limb { UpperArm, ForeArm, Hand, Thigh, Shin };

    static constexpr int kHairStyles = 6;
    static constexpr int kDressStyles = 6;
    static constexpr int kShoeStyles = 5;
    static constexpr int kJewelryStyles = 5;
    /// Where a jewellery style hangs.
    enum class JewelryBone { Neck, Chest, Head };

    /// The head, with a nose, under the head bone; its face lies in the middle of its one island.
    static void Head(Engine::Mesh& mesh);
    /// A point on the head's surface and its outward normal, around the head (u: 0 at the back, 0.5 at the
    /// front) and up it (t: 0 at the chin, 1 at the crown).
    static void HeadSurface(float u, float t, Engine::Vector3& point, Engine::Vector3& normal);
    /// Torso and neck, under the hips bone.
    static void Torso(Engine::Mesh& mesh);
    /// One limb piece under its bone, hanging along -Y; the shin carries the foot.
    static void LimbPiece(Engine::Mesh& mesh, Limb limb);

    /// An eyeball looking along +Z; its iris is at the middle of its texture (see EyeTexture).
    static void Eyeball(Engine::Mesh& mesh);
    static constexpr float kEyeRadius = 0.025f;
    /// The lash line over an eyeball of kEyeRadius, centred like it.
    static void EyeLid(Engine::Mesh& mesh);
    /// Both brows and the lips, on the head's surface.
    static void Brows(Engine::Mesh& mesh);
    static void Lips(Engine::Mesh& mesh);
    /// The wrong parts a level may show: button eyes, and stitches over the mouth.
    static void ButtonEyes(Engine::Mesh& mesh);
    static void Stitches(Engine::Mesh& mesh);
    /// Eye positions under the head bone (right, then left).
    static Engine::Vector3 EyeCentre(bool right);

    /// Hair of `style` (0 .. kHairStyles - 1) under the head bone: a cap with strands, tails or a bun.
    static void Hair(Engine::Mesh& mesh, int style);
    /// A dress of `style` under the hips bone.
    static void Dress(Engine::Mesh& mesh, int style);
    /// One shoe of `style` in the foot's space (the ankle at the origin, toes along +Z).
    static void Shoe(Engine::Mesh& mesh, int style);
    /// Jewellery of `style` in the space of JewelryBoneOf(style).
    static void Jewelry(Engine::Mesh& mesh, int style);
    static JewelryBone JewelryBoneOf(int style);
    /// Underwear top and bottom, under the hips bone.
    static void UnderwearTop(Engine::Mesh& mesh);
    static void UnderwearBottom(Engine::Mesh& mesh);
};

}  // namespace Glimmora::Scenes
