/*
 * Builds the doll as a tree of scene objects under a given stage and returns handles to its parts
 * in a DollContent. A short-lived DollLayout does the work: it lays out the bones, hangs body,
 * head, limb and outfit pieces on them, then adds the painting layers and the components that use
 * them. Each step leaves its results in the shared content for later steps, so their order
 * matters. Meshes and materials come from a service held by the runtime and are looked up by
 * string key, so a key has to stand for one look. Item pictures decide how many models there are;
 * without them a bare doll is still built.
 */
#include "scenes/DollBuilder.h"

#include "core/ItemList.h"
#include "core/LevelDataCatalog.h"
#include "doll/DisableCloneComponents.h"
#include "doll/DollAnim.h"
#include "doll/DollCopyHandler.h"
#include "doll/DollNew.h"
#include "doll/FollowBone.h"
#include "doll/QuickSetSkinTone.h"
#include "engine/Animator.h"
#include "engine/AnimatorController.h"
#include "engine/Assets.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Material.h"
#include "engine/MaterialAsset.h"
#include "engine/Mesh.h"
#include "engine/MeshCollider.h"
#include "engine/MeshFilter.h"
#include "engine/MeshRenderer.h"
#include "engine/PaintableTexture.h"
#include "engine/Runtime.h"
#include "engine/Sprite.h"
#include "engine/Texture2D.h"
#include "engine/TextureAsset.h"
#include "engine/Transform.h"
#include "minigames/OverlayController.h"
#include "scenes/DollMeshes.h"
#include "scenes/SceneKit.h"

#include <fmt/format.h>

#include <array>
#include <cmath>
#include <functional>
#include <map>
#include <memory>
#include <string>

namespace Glimmora::Scenes {

using Engine::Color;
using Engine::GameObject;
using Engine::Material;
using Engine::Mesh;
using Engine::Ref;
using Engine::Transform;
using Engine::Vector3;

namespace {

// Frames the whole doll in the step cameras, above the item rows at the bottom of the screen.
constexpr Vector3 kStagePosition{0.0f, 1.25f, 0.0f};
// Set on the Character object, so it scales the bones and what hangs on them; the DollShape and
// DollMeshes measures stay unscaled.
constexpr float kStageScale = 1.4f;
constexpr const char* kSkinMaterial = "Materials/Skin/Skin Tone 1";
// Sizes of the painted-skin pictures: the torso and head carry dirt and paint up close, a limb piece less.
constexpr int kBodyTextureSize = 256;
// A 128 square has a quarter of the pixels of a 256 one, 16,384 against 65,536. That adds up,
// because ten limb pieces get a picture each.
constexpr int kLimbTextureSize = 128;

/// The doll's meshes, materials and pictures, made once per runtime: every build and every copy shares them.
class DollAssets : public Engine::EngineService {
public:
    // The runtime is kept because Eye() makes it the owner of the picture it draws.
    explicit DollAssets(Engine::Runtime& owner) : runtime(owner) {}

    // Fills the mesh on the first request for a key and hands back the same one afterwards,
    // without calling make again. The key must therefore name everything that shapes the mesh, as
    // "Hair 2" does with its style number.
    Mesh* MeshOf(const std::string& key, const std::function<void(Mesh&)>& make) {
        auto& slot = meshes[key];
        if (!slot) {
            slot = std::make_unique<Mesh>();
            make(*slot);
        }
        return slot.get();
    }

    // Mesh keys and material keys are looked up in separate places, so a mesh "Hair 1" and a
    // material "Hair 1" do not clash. As with meshes, whatever changes the look belongs in the
    // key.
    Material* MaterialOf(const std::string& key, const std::function<void(Material&)>& make,
                         const char* shader = "Lit") {
        return SharedMaterial(key, make, shader);
    }

    Material* Plain(const std::string& key, const Color& color) {
        return MaterialOf(key, [&](Material& m) { m.SetMainColor(color); });
    }

    /// A slot the painting package draws into; until then it shows nothing.
    Material* Overlay(const std::string& key) {
        // A clear colour hides the layer only under a shader that blends, hence "Transparent"
        // instead of the default "Lit".
        return MaterialOf(key, [](Material& m) { m.SetMainColor(Color::Clear()); }, "Transparent");
    }

    /// A model's material in the colour of its picture, with the picture's pattern when `patterned`.
    Material* ForSprite(const std::string& key, Engine::Sprite* sprite, bool patterned) {
        return MaterialOf(key, [&](Material& m) {
            // A missing picture leaves the new material at its defaults; the model is still made,
            // so list positions keep matching the pictures.
            if (!sprite) return;
            // A "solid" picture has no pattern worth a texture, so it takes the tint branch even
            // when patterned is true.
            if (patterned && sprite->pattern != "solid") {
                m.SetMainTexture(Engine::Texture2D::PictureFor(*sprite));
            } else {
                m.SetMainColor(sprite->tint);
            }
        });
    }

    Material* Skin() {
        // The body, the head and each limb's own-skin piece take their first slot from here, so
        // they match in tone. If the asset does not load, a flat skin colour stands in.
        if (auto* asset = Engine::Resources::Load<Engine::MaterialAsset>(kSkinMaterial)) return asset->Get();
        return Plain("Doll Skin", Color(1.0f, 0.87f, 0.77f, 1.0f));
    }

    /// White, a round iris with its pupil and a glint at the front of the eyeball (the middle of its picture).
    Material* Eye() {
        return MaterialOf("Doll Eye", [&](Material& m) {
            // Twice as wide as high because the picture wraps 360 degrees around and 180 degrees
            // up. Each pixel then covers 3.75 degrees both ways (360 / 96 and 180 / 48), which
            // keeps the iris round.
            constexpr int kWidth = 96;
            constexpr int kHeight = 48;
            // Owned by the runtime, since the material goes on using the picture after this
            // function has returned.
            auto* picture = runtime.CreateOwned<Engine::Texture2D>(kWidth, kHeight, Engine::TextureFormat::RGB24);
            picture->SetName("Doll Eye");
            picture->filterMode = Engine::FilterMode::Point;
            for (int y = 0; y < kHeight; ++y)
                for (int x = 0; x < kWidth; ++x) {
                    // Angles away from the front, around and up the eyeball.
                    const float around = ((static_cast<float>(x) + 0.5f) / kWidth - 0.5f) * 6.2832f;
                    // Adding 0.5 measures from the pixel's centre. Pixel (48, 24) comes out at
                    // about 0.033 on both axes, so d is about 0.046 and it falls in the pupil.
                    // Pixel (0, 24) has around at about -3.11, the back of the eyeball, and stays
                    // white.
                    const float up = ((static_cast<float>(y) + 0.5f) / kHeight - 0.5f) * 3.1416f;
                    const float d = std::sqrt(around * around + up * up);
                    // Distance from the glint's centre, which sits at around -0.17 and up 0.2.
                    // That is about 0.26 from the front, so the glint straddles the pupil's edge
                    // at 0.27.
                    const float gx = around + 0.17f, gy = up - 0.2f;
                    Color c(0.97f, 0.97f, 0.98f, 1.0f);
                    // The tests run from the largest shape to the smallest and each overwrites the
                    // one before: iris with a dark rim from 0.52 to 0.62, then pupil, then glint.
                    // In another order the iris would cover the pupil.
                    if (d < 0.62f) c = d > 0.52f ? Color(0.16f, 0.22f, 0.42f, 1.0f) : Color(0.28f, 0.5f, 0.86f, 1.0f);
                    if (d < 0.27f) c = Color(0.04f, 0.04f, 0.08f, 1.0f);
                    if (gx * gx + gy * gy < 0.012f) c = Color::White();
                    picture->SetPixel(x, y, c);
                }
            picture->Apply();
            m.SetMainTexture(picture);
        });
    }

private:
    Engine::Runtime& runtime;
    // Owns the meshes. Each is held by pointer, so the address MeshOf gave out stays the same as
    // more are added, for as long as this service lives.
    std::map<std::string, std::unique_ptr<Mesh>> meshes;
};

// Asks the current runtime on each call instead of keeping a static pointer, so a later runtime
// gets its own meshes and not those of an earlier one.
DollAssets& Assets() { return Engine::Runtime::Current().Service<DollAssets>(); }

/// An object showing `mesh` in `materials`, optionally hit by rays (painting, tools).
GameObject* Piece(const std::string& name, GameObject* parent, Mesh* mesh, std::vector<Material*> slots,
                  bool collider = false) {
    // The order of slots is the renderer's material order, which code that addresses a layer by
    // number relies on.
    GameObject* object = Object(name, parent);
    object->AddComponent<Engine::MeshFilter>()->SetSharedMesh(mesh);
    object->AddComponent<Engine::MeshRenderer>()->SetSharedMaterials(slots);
    // The collider uses the very mesh that is drawn, so a ray meets the surface the player sees.
    if (collider) object->AddComponent<Engine::MeshCollider>()->SetSharedMesh(mesh);
    return object;
}

// Position and angles are relative to the parent bone, so turning a bone carries along the bones
// and pieces below it.
Transform* Bone(const std::string& name, Transform* parent, const Vector3& position, const Vector3& euler = {}) {
    GameObject* bone = Object(name, parent->GetGameObject());
    bone->GetTransform()->SetLocalPosition(position);
    bone->GetTransform()->SetLocalEulerAngles(euler);
    return bone->GetTransform();
}

// DollShape gives shoulder and hip for the right side; flipping x yields the left one, so (0.2, 1,
// 0) becomes (-0.2, 1, 0).
Vector3 Mirror(const Vector3& v) { return {-v.x, v.y, v.z}; }

// Lets Of() return a reference even when there is no source; a local empty list would be gone by
// the time the caller read it.
const ItemList::Sprites& NoSprites() {
    static const ItemList::Sprites none;
    return none;
}

// The two sources of item pictures. Either pointer may be null, in which case Of() gives an empty
// list.
struct SpriteLists {
    const ItemList* regular = nullptr;
    const ItemList* fantasy = nullptr;

    // The pointer to member names the list, such as &ItemList::hairList, so one function serves
    // each kind of item in both sources.
    const ItemList::Sprites& Of(bool fantasyList, ItemList::Sprites ItemList::*list) const {
        const ItemList* source = fantasyList ? fantasy : regular;
        return source ? source->*list : NoSprites();
    }
};

SpriteLists LoadSpriteLists() {
    SpriteLists lists;
    if (auto* catalog = Engine::Resources::Load<LevelDataCatalog>(LevelDataCatalog::kPath)) {
        lists.regular = catalog->itemSpriteData.Get();
        lists.fantasy = catalog->fantasySpriteData.Get();
    }
    // Missing pictures are not fatal. The lists read as empty, the outfit models are left out, and
    // each limb still gets its own-skin piece.
    if (!lists.regular || !lists.fantasy)
        Engine::Log::Warning(fmt::format("DollBuilder -> the item pictures of {} are missing; the doll has no models "
                                         "for them",
                                         LevelDataCatalog::kPath));
    return lists;
}

/// One model per picture of a list, hidden but for entry 0 when `showFirst`.
DollContent::Models Models(const ItemList::Sprites& sprites, const std::string& kind,
                           const std::function<GameObject*(int index, const std::string& name, Engine::Sprite*)>& make,
                           bool showFirst) {
    // Entry i of the result belongs to picture i, while the names count from 1: picture 0 of
    // "Hair" becomes "Hair 1". A null picture still gets a model, so later entries do not shift.
    DollContent::Models models;
    for (size_t i = 0; i < sprites.size(); ++i) {
        GameObject* model = make(static_cast<int>(i), fmt::format("{} {}", kind, i + 1), sprites[i].Get());
        model->SetActive(showFirst && i == 0);
        models.push_back(model);
    }
    return models;
}

// Keeps one material per picture in list order, and passes false for the pattern so that a colour
// choice gives the tint alone.
DollContent::Materials ColorMaterials(const ItemList::Sprites& sprites, const std::string& kind) {
    DollContent::Materials list;
    for (size_t i = 0; i < sprites.size(); ++i)
        list.push_back(Assets().ForSprite(fmt::format("{} {}", kind, i + 1), sprites[i].Get(), false));
    return list;
}

// Slot 0 is the skin, slot 1 the painted skin, and make-up follows from slot 2. BuildBodyTextures
// depends on slot 1 being the painted skin.
std::vector<Material*> PaintableSlots(Material* skin, int makeUpLayers, const std::string& part) {
    std::vector<Material*> slots{skin, Assets().Overlay(part + " Painted Skin")};
    static constexpr std::array<const char*, 5> kHeadLayers = {"Eye Shadow", "Eye Lash", "Eye Brow", "Lip Paint",
                                                               "Blush"};
    // A single layer gets a general name, so the body and limbs end with three slots: skin,
    // painted skin, make up.
    if (makeUpLayers == 1) {
        slots.push_back(Assets().Overlay(part + " Make Up"));
        return slots;
    }
    // With five layers the head ends with seven slots, Eye Shadow at 2 through Blush at 6.
    // makeUpLayers must not exceed the five names in kHeadLayers.
    for (int i = 0; i < makeUpLayers; ++i) slots.push_back(Assets().Overlay(part + " " + kHeadLayers[static_cast<size_t>(i)]));
    return slots;
}

// The state of a single build. Run is meant to be called once per object, since a second call
// would add to limb lists that are already filled.
class DollLayout {
public:
    explicit DollLayout(GameObject* stage) : stage(stage), sprites(LoadSpriteLists()) {}

    DollContent Run() {
        GameObject* character = Object("Character", stage);
        character->GetTransform()->SetLocalPosition(kStagePosition);
        character->GetTransform()->SetLocalScale(Vector3(kStageScale));
        character->GetTransform()->SetLocalEulerAngles({0.0f, 180.0f, 0.0f});  // the doll's front to the camera
        GameObject* doll = Object("Doll", character);
        content.character = character;
        content.doll = doll;
        content.dollNew = doll->AddComponent<DollNew>();

        // Rig carries the animator and is the parent of the hips bone and of the shoe pairs.
        GameObject* rigObject = Object("Rig", doll);
        content.animator = rigObject->AddComponent<Engine::Animator>();
        content.animator->SetController(Engine::Resources::Load<Engine::AnimatorController>(DollBuilder::kController));
        content.dollAnim = rigObject->AddComponent<DollAnim>();
        content.dollAnim->anim = content.animator;

        // Bones come first because the pieces are parented to them through content.rig. BuildHead,
        // BuildLimbs and BuildOutfits also fill DollNew's items, so dollNew has to exist by now.
        BuildBones(rigObject->GetTransform());
        BuildBody();
        BuildHead();
        BuildLimbs();
        BuildOutfits(rigObject);

        // Added after BuildBody, which makes the two underwear renderers it takes.
        content.skinTone = doll->AddComponent<QuickSetSkinTone>();
        content.skinTone->topRend = underwearTop;
        content.skinTone->bottomRend = underwearBottom;
        // Needs the body, head and limb renderers from the steps above, and writes its textures
        // into content.skinTone, so it cannot move ahead of either.
        BuildBodyTextures();
        BindBones(*content.skinTone.Get());
        BuildCopyStripping(doll);
        return content;
    }

private:
    // Lays out the skeleton: hips, chest, neck and head in a chain, the arms off the chest and the
    // legs off the hips.
    void BuildBones(Transform* rig) {
        DollRig& r = content.rig;
        r.hips = Bone("Hips Rig", rig, DollShape::kHips);
        r.chest = Bone("Chest Rig", r.hips.Get(), DollShape::kChest);
        r.neck = Bone("Neck Rig", r.chest.Get(), DollShape::kNeck);
        r.head = Bone("Head Rig", r.neck.Get(), DollShape::kHead);
        for (bool right : {true, false}) {
            // Flips the spread angle for the left side, while Mirror flips the position; both are
            // needed for the limbs to lean outwards symmetrically.
            const float side = right ? 1.0f : -1.0f;
            const char* label = right ? "Right" : "Left";
            Transform* upperArm = Bone(fmt::format("UpperArm {} Rig", label), r.chest.Get(),
                                       right ? DollShape::kShoulder : Mirror(DollShape::kShoulder),
                                       {0.0f, 0.0f, side * DollShape::kArmSpread});
            // Each further joint lies straight down its parent's own y axis by the length of that
            // segment, so it stays at the segment's end however the parent is turned.
            Transform* foreArm = Bone(fmt::format("ForeArm {} Rig", label), upperArm, {0.0f, -DollShape::kUpperArm, 0.0f});
            Transform* hand = Bone(fmt::format("Hand {} Rig", label), foreArm, {0.0f, -DollShape::kForeArm, 0.0f});
            Transform* thigh = Bone(fmt::format("Thigh {} Rig", label), r.hips.Get(),
                                    right ? DollShape::kHip : Mirror(DollShape::kHip),
                                    {0.0f, 0.0f, side * DollShape::kLegSpread});
            Transform* shin = Bone(fmt::format("Shin {} Rig", label), thigh, {0.0f, -DollShape::kThigh, 0.0f});
            Transform* foot = Bone(fmt::format("Foot {} Rig", label), shin, {0.0f, -DollShape::kShin, 0.0f});
            (right ? r.upperArmRight : r.upperArmLeft) = upperArm;
            (right ? r.foreArmRight : r.foreArmLeft) = foreArm;
            (right ? r.handRight : r.handLeft) = hand;
            (right ? r.thighRight : r.thighLeft) = thigh;
            (right ? r.shinRight : r.shinLeft) = shin;
            (right ? r.footRight : r.footLeft) = foot;
        }
    }

    // The painted-skin slot (1) of every skin-coloured piece, clean (see-through) and switched off: a layer costs
    // nothing to draw until a step switches it on to paint or makes the body dirty.
    void BuildBodyTextures() {
        auto* clean = Engine::Resources::Load<Engine::TextureAsset>(DollBuilder::kCleanBodyTexture);
        auto paintable = [clean](Engine::Renderer* renderer, int size) {
            GameObject* object = renderer->GetGameObject();
            auto* texture = object->AddComponent<Engine::PaintableTexture>();
            // Must match the place of the painted skin in PaintableSlots; another number would
            // paint over the skin itself or a make-up layer.
            texture->materialSlot = 1;
            texture->width = size;
            texture->height = size;
            texture->startTexture = clean;
            texture->SetEnabled(false);
            object->AddComponent<OverlayController>();
            return texture;
        };
        content.paintableBody = paintable(content.body.Get(), kBodyTextureSize);
        content.paintableHead = paintable(content.head.Get(), kBodyTextureSize);
        // Body first, then the ten own-skin limbs, eleven entries in all. The head is kept apart
        // because it is handed over in its own field.
        content.paintableParts = {content.paintableBody};
        for (const auto& limb : content.paintableLimbs)
            content.paintableParts.emplace_back(paintable(limb.Get(), kLimbTextureSize));
        content.skinTone->paintableHead = content.paintableHead;
        content.skinTone->paintableParts = content.paintableParts;
    }

    // Passes on the head, arm and leg bones, where thigh and shin go by the names upper and lower
    // leg. Hips, chest, neck, hands and feet are not handed over.
    void BindBones(QuickSetSkinTone& dressing) const {
        const DollRig& r = content.rig;
        dressing.headRig = r.head;
        dressing.leftUpperArmRig = r.upperArmLeft;
        dressing.leftForeArmRig = r.foreArmLeft;
        dressing.rightUpperArmRig = r.upperArmRight;
        dressing.rightForeArmRig = r.foreArmRight;
        dressing.leftUpperLegRig = r.thighLeft;
        dressing.leftLowerLegRig = r.shinLeft;
        dressing.rightUpperLegRig = r.thighRight;
        dressing.rightLowerLegRig = r.shinRight;
    }

    // One stripper on the root covers every shown piece of a copy.
    void BuildCopyStripping(GameObject* doll) {
        content.copyHandler = doll->AddComponent<DollCopyHandler>();
        content.copyHandler->disableList = {doll->AddComponent<DisableCloneComponents>()};
    }

    // index must be a valid DollNew item number: one of its constants, or 6 to 15 from the limb
    // table.
    DollNew::Item& ItemAt(int index) { return content.dollNew->items[static_cast<size_t>(index)]; }

    void BuildBody() {
        GameObject* hips = content.rig.hips->GetGameObject();
        Mesh* torso = Assets().MeshOf("Torso", DollMeshes::Torso);
        // The collider is on so that painting rays can hit the body.
        GameObject* body = Piece("Body", hips, torso, PaintableSlots(Assets().Skin(), 1, "Body"), true);
        content.body = body->GetComponent<Engine::Renderer>();
        ItemAt(DollNew::kBody).objects = {body};
        // The underwear is not entered in a DollNew item. Its two renderers are kept in fields
        // until Run gives them to the skin tone component.
        Material* underwear = Assets().Plain("Doll Underwear", Color(0.98f, 0.9f, 0.93f, 1.0f));
        underwearTop = Piece("Underwear Top", hips, Assets().MeshOf("Underwear Top", DollMeshes::UnderwearTop),
                             {underwear})
                           ->GetComponent<Engine::Renderer>();
        underwearBottom = Piece("Underwear Bottom", hips,
                                Assets().MeshOf("Underwear Bottom", DollMeshes::UnderwearBottom), {underwear})
                              ->GetComponent<Engine::Renderer>();
    }

    void BuildHead() {
        DollAssets& a = Assets();
        GameObject* headBone = content.rig.head->GetGameObject();
        GameObject* head = Piece("Head", headBone, a.MeshOf("Head", DollMeshes::Head),
                                 PaintableSlots(a.Skin(), 5, "Head"), true);
        content.head = head->GetComponent<Engine::Renderer>();
        ItemAt(DollNew::kHead).objects = {head};

        // An empty parent for both eyes, so the kPart item can show or hide them as one object.
        // Brows and lips hang directly on the head and stay out of that item.
        GameObject* eyes = Object("Eyes", head);
        Mesh* eyeball = a.MeshOf("Eyeball", DollMeshes::Eyeball);
        Mesh* lid = a.MeshOf("Eye Lid", DollMeshes::EyeLid);
        Material* lash = a.Plain("Doll Lash", Color(0.12f, 0.07f, 0.06f, 1.0f));
        for (bool right : {true, false}) {
            GameObject* eye = Piece(right ? "Eye Right" : "Eye Left", eyes, eyeball, {a.Eye()});
            // Both eyes use one eyeball mesh and differ just in where they are placed; the lid is
            // a child and moves with its eye.
            eye->GetTransform()->SetLocalPosition(DollMeshes::EyeCentre(right));
            Piece("Lid", eye, lid, {lash});
        }
        Piece("Brows", head, a.MeshOf("Brows", DollMeshes::Brows), {a.Plain("Doll Brow", Color(0.36f, 0.22f, 0.14f, 1.0f))});
        Piece("Lips", head, a.MeshOf("Lips", DollMeshes::Lips), {a.Plain("Doll Lips", Color(0.86f, 0.36f, 0.42f, 1.0f))});
        ItemAt(DollNew::kPart).objects = {eyes};

        GameObject* buttons = Piece("Button Eyes", head, a.MeshOf("Button Eyes", DollMeshes::ButtonEyes),
                                    {a.Plain("Doll Button", Color(0.08f, 0.08f, 0.1f, 1.0f))});
        GameObject* stitches = Piece("Stitches", head, a.MeshOf("Stitches", DollMeshes::Stitches),
                                     {a.Plain("Doll Stitches", Color(0.15f, 0.1f, 0.1f, 1.0f))});
        // The doll starts with its proper eyes, so the pieces of the wrong-part item begin hidden.
        buttons->SetActive(false);
        stitches->SetActive(false);
        ItemAt(DollNew::kWrongPart).objects = {buttons, stitches};
    }

    void BuildLimbs() {
        using Limb = DollMeshes::Limb;
        using Sprites = ItemList::Sprites ItemList::*;
        // One row of the limb table. The item number indexes both DollNew's items and its
        // kItemNames, and the two member pointers pick the bone and the picture list.
        struct LimbPiece {
            int item;
            Limb limb;
            Ref<Transform> DollRig::*bone;
            Sprites pictures;
        };
        // Pieces of the same limb share a picture list, so alternative 2 of the left upper arm,
        // forearm and hand comes from the same picture. There is no row for the feet; the foot
        // bones carry shoes.
        const LimbPiece pieces[] = {
            {6, Limb::UpperArm, &DollRig::upperArmLeft, &ItemList::LeftarmsList},
            {7, Limb::ForeArm, &DollRig::foreArmLeft, &ItemList::LeftarmsList},
            {8, Limb::Hand, &DollRig::handLeft, &ItemList::LeftarmsList},
            {9, Limb::UpperArm, &DollRig::upperArmRight, &ItemList::RightarmsList},
            {10, Limb::ForeArm, &DollRig::foreArmRight, &ItemList::RightarmsList},
            {11, Limb::Hand, &DollRig::handRight, &ItemList::RightarmsList},
            {12, Limb::Thigh, &DollRig::thighLeft, &ItemList::LeftlegsList},
            {13, Limb::Shin, &DollRig::shinLeft, &ItemList::LeftlegsList},
            {14, Limb::Thigh, &DollRig::thighRight, &ItemList::RightlegsList},
            {15, Limb::Shin, &DollRig::shinRight, &ItemList::RightlegsList},
        };
        for (const LimbPiece& p : pieces) {
            const std::string itemName = DollNew::kItemNames[static_cast<size_t>(p.item)];
            // Keyed by kind of limb and not by side, so the ten rows share five meshes.
            Mesh* mesh = Assets().MeshOf(fmt::format("Limb {}", static_cast<int>(p.limb)),
                                         [&](Mesh& m) { DollMeshes::LimbPiece(m, p.limb); });
            GameObject* bone = (content.rig.*p.bone)->GetGameObject();
            // Alternative 0 is the doll's own skin; the others wear their limb picture's look.
            const ItemList::Sprites& looks = sprites.Of(false, p.pictures);
            // At least one, so that an empty list still yields the own-skin piece. With four
            // pictures there are alternatives 0 to 3: picture 0 goes unused and pictures 1 to 3
            // dress the others.
            const size_t count = std::max<size_t>(1, looks.size());
            for (size_t i = 0; i < count; ++i) {
                std::vector<Material*> slots =
                    i == 0 ? PaintableSlots(Assets().Skin(), 1, itemName)
                           : std::vector<Material*>{Assets().ForSprite(fmt::format("{} {}", itemName, i + 1),
                                                                        looks[i].Get(), true)};
                // The object's name counts from 0 and the material's from 1, so alternative 1 is
                // the object ending in 1 with the material ending in 2.
                GameObject* object = Piece(fmt::format("{} {}", itemName, i), bone, mesh, slots, true);
                object->SetActive(i == 0);
                ItemAt(p.item).objects.push_back(object);
                // Alternative 0 alone has the painted-skin slot; the others carry a single
                // material and cannot take a paintable texture in slot 1.
                if (i == 0) content.paintableLimbs.push_back(object->GetComponent<Engine::Renderer>());
            }
        }
    }

    // Defines one maker per kind of outfit, runs each over the regular and the fantasy pictures,
    // then lists the hair and tops as DollNew items.
    void BuildOutfits(GameObject* rigObject) {
        DollAssets& a = Assets();
        const DollRig& rig = content.rig;
        auto hair = [&a, &rig](int i, const std::string& name, Engine::Sprite* picture) {
            // Styles repeat when there are more pictures than meshes: index kHairStyles gets style
            // 0 again. Such models share a mesh and differ in material, which is keyed by the
            // model's own name.
            const int style = i % DollMeshes::kHairStyles;
            Mesh* mesh = a.MeshOf(fmt::format("Hair {}", style), [style](Mesh& m) { DollMeshes::Hair(m, style); });
            return Piece(name, rig.head->GetGameObject(), mesh, {a.ForSprite(name, picture, false)});
        };
        auto top = [&a, &rig](int i, const std::string& name, Engine::Sprite* picture) {
            const int style = i % DollMeshes::kDressStyles;
            Mesh* mesh = a.MeshOf(fmt::format("Dress {}", style), [style](Mesh& m) { DollMeshes::Dress(m, style); });
            // Tops are the one outfit kind with a collider, and they hang on the hips so that they
            // move with the torso.
            return Piece(name, rig.hips->GetGameObject(), mesh, {a.ForSprite(name, picture, true)}, true);
        };
        auto shoe = [&a, &rig, rigObject](int i, const std::string& name, Engine::Sprite* picture) {
            const int style = i % DollMeshes::kShoeStyles;
            Mesh* mesh = a.MeshOf(fmt::format("Shoe {}", style), [style](Mesh& m) { DollMeshes::Shoe(m, style); });
            // The feet sit under different bones, yet a pair must switch on and off as one object.
            // So the pair hangs on the rig and each shoe follows its foot through FollowBone.
            GameObject* pair = Object(name, rigObject);
            for (Transform* foot : {rig.footRight.Get(), rig.footLeft.Get()}) {
                GameObject* one = Piece(foot == rig.footRight.Get() ? "Right" : "Left", pair, mesh,
                                        {a.ForSprite(name, picture, true)});
                auto* follow = one->AddComponent<FollowBone>();
                follow->bone = foot;
                // Called after the bone is assigned, since the shoe's place comes from that bone.
                follow->Snap();
            }
            return pair;
        };
        auto jewelry = [&a, &rig](int i, const std::string& name, Engine::Sprite* picture) {
            const int style = i % DollMeshes::kJewelryStyles;
            Mesh* mesh = a.MeshOf(fmt::format("Jewelry {}", style), [style](Mesh& m) { DollMeshes::Jewelry(m, style); });
            // The head is the default; the two tests below move neck and chest pieces to their own
            // bones.
            Transform* bone = rig.head.Get();
            if (DollMeshes::JewelryBoneOf(style) == DollMeshes::JewelryBone::Neck) bone = rig.neck.Get();
            if (DollMeshes::JewelryBoneOf(style) == DollMeshes::JewelryBone::Chest) bone = rig.chest.Get();
            return Piece(name, bone->GetGameObject(), mesh, {a.ForSprite(name, picture, false)});
        };
        // Regular lists show their first entry and fantasy lists show none, so the doll starts in
        // one hair, top, pair of shoes and piece of jewelry, as far as pictures exist.
        content.hairModels = Models(sprites.Of(false, &ItemList::hairList), "Hair", hair, true);
        content.hairFantasyModels = Models(sprites.Of(true, &ItemList::hairList), "Fantasy Hair", hair, false);
        content.topModels = Models(sprites.Of(false, &ItemList::topList), "Top", top, true);
        content.topFantasyModels = Models(sprites.Of(true, &ItemList::topList), "Fantasy Top", top, false);
        content.shoeModels = Models(sprites.Of(false, &ItemList::shoeList), "Shoe", shoe, true);
        content.shoeFantasyModels = Models(sprites.Of(true, &ItemList::shoeList), "Fantasy Shoe", shoe, false);
        content.jewelryModels = Models(sprites.Of(false, &ItemList::jewelryList), "Jewelry", jewelry, true);
        content.jewelryFantasyModels =
            Models(sprites.Of(true, &ItemList::jewelryList), "Fantasy Jewelry", jewelry, false);

        // The word "Color" in the kind keeps these materials apart from the models' own, such as
        // "Hair 1".
        content.hairColorMaterials = ColorMaterials(sprites.Of(false, &ItemList::hairColorList), "Hair Color");
        content.hairFantasyColorMaterials = ColorMaterials(sprites.Of(true, &ItemList::hairColorList), "Fantasy Hair Color");
        content.topColorMaterials = ColorMaterials(sprites.Of(false, &ItemList::topColorList), "Top Color");
        content.topFantasyColorMaterials = ColorMaterials(sprites.Of(true, &ItemList::topColorList), "Fantasy Top Color");

        // Regular models go in first, so a fantasy model's item index is offset by their number:
        // with 12 regular hairs, fantasy hair 0 is object 12. Swapping the order would change what
        // each index selects.
        for (const auto* list : {&content.hairModels, &content.hairFantasyModels})
            for (const auto& model : *list) ItemAt(DollNew::kWig).objects.push_back(model);
        for (const auto* list : {&content.topModels, &content.topFantasyModels})
            for (const auto& model : *list) ItemAt(DollNew::kCloth).objects.push_back(model);
    }

    GameObject* stage;
    SpriteLists sprites;
    // Filled step by step and returned by value from Run, so it outlives this builder.
    DollContent content;
    Ref<Engine::Renderer> underwearTop;
    Ref<Engine::Renderer> underwearBottom;
};

}  // namespace

// The layout object is gone once this returns; what lasts is the scene objects, the shared assets
// and the returned content.
DollContent DollBuilder::Build(GameObject* stage) { return DollLayout(stage).Run(); }

}  // namespace Glimmora::Scenes
