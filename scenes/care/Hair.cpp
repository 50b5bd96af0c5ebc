#include "scenes/care/Hair.h"

#include "core/Step.h"
#include "core/StepLoader.h"
#include "doll/Hair.h"
#include "core/ItemList.h"
#include "doll/FollowBoneMotion.h"
#include "doll/GroupSelector.h"
#include "engine/Assets.h"
#include "engine/BoxCollider.h"
#include "engine/Cloth.h"
#include "engine/GameObject.h"
#include "engine/Material.h"
#include "engine/MeshCollider.h"
#include "engine/MeshFilter.h"
#include "engine/MeshRenderer.h"
#include "engine/PaintChangeCounter.h"
#include "engine/PaintHitForward.h"
#include "engine/PaintSphere.h"
#include "engine/PaintableTexture.h"
#include "engine/ParticleSystem.h"
#include "engine/Physics.h"
#include "engine/Primitives.h"
#include "engine/Rigidbody.h"
#include "engine/SkinnedMeshRenderer.h"
#include "engine/Runtime.h"
#include "engine/SphereCollider.h"
#include "engine/Sprite.h"
#include "engine/Texture2D.h"
#include "engine/UIButton.h"
#include "engine/UIImage.h"
#include "engine/Transform.h"
#include "engine/UISlider.h"
#include "engine/UIText.h"
#include "engine/VirtualCamera.h"
#include "core/WaitForFill.h"
#include "minigames/ColorHair.h"
#include "minigames/CombHair.h"
#include "minigames/CombStepInfo.h"
#include "minigames/HairCutting.h"
#include "minigames/MoveRaycaster.h"
#include "minigames/RemoveHairTrigger.h"
#include "minigames/SelectColorStyle.h"
#include "scenes/DollBuilder.h"
#include "scenes/CustomizeUI.h"
#include "scenes/SceneKit.h"
#include "scenes/care/CoveringHair.h"
#include "scenes/care/HairMeshes.h"
#include "scenes/care/Tools.h"

#include <fmt/format.h>

#include <cmath>
#include <map>
#include <random>
#include <span>
#include <tuple>

namespace Glimmora::Scenes::Care {

namespace {

using Engine::Color;
using Engine::GameObject;
using Engine::Vector3;

constexpr int kCombBands = 3;
constexpr float kStrandLength = 0.1f;
constexpr float kClipperReach = 0.33f;     // how far the clipper may leave the head's centre, sideways and up
constexpr float kClipperStandOff = 0.3f;  // its distance in front of the head

/// A step object (inactive until the steps manager begins it) with its camera, framed on `lookAt`, and its UI.
template <class T>
T* AddStep(const StepSlotMaker& make, const std::string& name, const Vector3& cameraAt, const Vector3& lookAt,
           GameObject** uiOut) {
    const StepSlot slot = make(name);
    T* step = slot.step->AddComponent<T>();
    step->logMiniLevel = true;
    slot.camera->GetTransform()->SetPosition(cameraAt);
    slot.camera->GetTransform()->LookAt(lookAt);
    if (uiOut) *uiOut = slot.ui;
    return step;
}

Engine::Material* HairMaterial(const std::string& key, const Color& color) {
    return SharedMaterial(key, [color](Engine::Material& m) {
        m.SetColor("_BaseColor", color);
        m.SetFloat("_Smoothness", 0.35f);
        m.SetFloat("_Cull", 0.0f);  // thin sheets of hair are seen from both sides
    });
}

Engine::Material* PlainMaterial(const std::string& key, const Color& color) {
    return SharedMaterial(key, [color](Engine::Material& m) { m.SetColor("_BaseColor", color); });
}

/// A shape drawn without a collider, so it never stands in a ray's way.
GameObject* Shape(const std::string& name, GameObject* parent, Engine::PrimitiveType type, const Vector3& position,
                  const Vector3& scale, Engine::Material* material) {
    GameObject* object = Object(name, parent);
    object->GetTransform()->SetLocalPosition(position);
    object->GetTransform()->SetLocalScale(scale);
    object->AddComponent<Engine::MeshFilter>()->SetSharedMesh(Engine::Primitives::SharedMesh(type));
    object->AddComponent<Engine::MeshRenderer>()->SetSharedMaterial(material);
    return object;
}

Engine::ParticleSystem* Effect(const std::string& name, GameObject* parent, const Color& color, bool loop) {
    GameObject* object = Object(name, parent);
    auto* fx = object->AddComponent<Engine::ParticleSystem>();
    fx->main.playOnAwake = false;
    fx->main.loop = loop;
    fx->main.duration = loop ? 1.0f : 0.6f;
    fx->main.startLifetime = 0.6f;
    fx->main.startColor = color;
    return fx;
}

/// The step's props show while it is the current step.
void ShowWhileCurrent(Step& step, GameObject* props) {
    ToggleData toggle;
    toggle.name = "Props";
    toggle.objects = {props};
    toggle.onEnter = ActiveSelf::Active;
    toggle.onExit = ActiveSelf::Inactive;
    step.accessories.toggleObjects.toggleables.push_back(toggle);
}

/// A holder of a step's props beside the steps, in the scene's root.
GameObject* Props(const std::string& name) { return InactiveObject(name); }

/// The model replaces the doll's wig while it is shown.
void CoverTheWig(GameObject* model, const DollContent& doll) {
    auto* cover = model->AddComponent<CoveringHair>();
    for (const auto* list : {&doll.hairModels, &doll.hairFantasyModels})
        cover->wigs.insert(cover->wigs.end(), list->begin(), list->end());
}

Vector3 HeadCentre(const DollContent& doll) { return doll.rig.head->TransformPoint(HairMeshes::HeadCentre()); }

// ---- cutting --------------------------------------------------------------------------------------------------

struct MessyStyle {
    int strands;
    Color color;
    uint32_t seed;
};

constexpr MessyStyle kMessyStyles[] = {
    {14, {0.33f, 0.2f, 0.12f, 1.0f}, 7},
    {18, {0.18f, 0.12f, 0.09f, 1.0f}, 11},
    {22, {0.62f, 0.45f, 0.22f, 1.0f}, 23},
};

/// Stray strands along the hairline and at the temples: where a clipper held in front of the doll and aimed at
/// the head's centre reaches (within about 45 degrees of her front), never over the face.
GameObject* MessyHair(int index, const DollContent& doll) {
    const MessyStyle& style = kMessyStyles[index];
    GameObject* root = InactiveObject(fmt::format("Messy Hair {}", index), doll.rig.head->GetGameObject());
    Engine::Material* material = HairMaterial(fmt::format("Messy Hair {}", index), style.color);
    std::mt19937 generator(style.seed);  // the same strands every build
    auto range = [&generator](float low, float high) {
        return low + (high - low) * static_cast<float>(generator() % 10000u) / 9999.0f;
    };
    int placed = 0;
    while (placed < style.strands) {
        const float u = range(0.385f, 0.615f);
        const float t = range(0.56f, 0.76f);
        const bool onFace = std::abs(u - 0.5f) < 0.09f && t < 0.72f;
        if (onFace) continue;
        Vector3 point{};
        Vector3 normal{};
        HairMeshes::ScalpPoint(u, t, point, normal);
        const float length = kStrandLength * range(0.8f, 1.3f);
        GameObject* strand = Object(fmt::format("Strand {}", placed), root);
        strand->SetTag("HairStrand");
        strand->SetLayer(Engine::Physics::kIgnoreRaycastLayer);  // the clipper aims past strands at the head
        strand->GetTransform()->SetLocalPosition(point);
        const Vector3 tilt{range(-0.35f, 0.35f), 0.0f, range(-0.35f, 0.35f)};
        strand->GetTransform()->SetLocalRotation(
            Engine::Rotations::FromToRotation(Engine::Vectors::Up, glm::normalize(normal + tilt)));
        strand->AddComponent<Engine::MeshFilter>()->SetSharedMesh(HairMeshes::Strand(length));
        strand->AddComponent<Engine::MeshRenderer>()->SetSharedMaterial(material);
        auto* body = strand->AddComponent<Engine::Rigidbody>();
        body->isKinematic = true;
        auto* collider = strand->AddComponent<Engine::BoxCollider>();
        collider->size = {0.03f, length, 0.03f};
        collider->center = {0.0f, length * 0.5f, 0.0f};
        strand->AddComponent<Engine::Cloth>();
        strand->AddComponent<Hair>();
        ++placed;
    }
    return root;
}

}  // namespace

StepObjects BuildCutHair(const StepSlotMaker& make, StepLoader& loader, const DollContent& doll) {
    const Vector3 head = HeadCentre(doll);
    GameObject* ui = nullptr;
    auto* cutting = AddStep<HairCutting>(make, "CutHair", head + Vector3(0.0f, 0.05f, -1.05f), head, &ui);
    Text("Hint", ui, {0.0f, -620.0f}, "Trim the stray hair!");

    // The clipper floats in front of the doll and aims at the head's centre; its blade (the trigger) rides the
    // effect rig on the surface it aims at, so it shaves the strands growing there.
    GameObject* props = Props("CutHair Props");
    // The clipper and its aim turn with the head: a level may begin with the head turned (a pose to fix later),
    // and strands that face away from a frontal clipper would lie out of its reach.
    GameObject* headFrame = Object("Clipper Frame", props);
    GameObject* clipper = Object("Clipper", headFrame);
    clipper->GetTransform()->SetPosition(head + Vector3(kClipperReach * 0.7f, kClipperReach * 0.8f, -kClipperStandOff));
    clipper->GetTransform()->LookAt(head);
    Engine::Material* body = PlainMaterial("Clipper Body", {0.85f, 0.35f, 0.55f, 1.0f});
    Engine::Material* blade = PlainMaterial("Clipper Blade", {0.8f, 0.82f, 0.86f, 1.0f});
    GameObject* model = Object("Clipper Model", clipper);
    Shape("Handle", model, Engine::PrimitiveType::Box, {0.0f, 0.0f, -0.06f}, {0.05f, 0.03f, 0.14f}, body);
    Shape("Head", model, Engine::PrimitiveType::Box, {0.0f, 0.0f, 0.02f}, {0.07f, 0.02f, 0.03f}, blade);
    model->SetActive(false);
    cutting->tool = model;
    cutting->raycasterObj = clipper;
    GameObject* aim = Object("Clipper Aim", headFrame);
    aim->GetTransform()->SetPosition(head);
    auto* turning = headFrame->AddComponent<FollowBoneMotion>();
    turning->bone = doll.rig.head;
    turning->Capture();
    // Moved in the plane in front of the face (its frame is the world while the head faces the front), never past
    // the head's sides.
    auto* follow = clipper->AddComponent<MoveRaycaster>();
    follow->changeAxes = true;
    follow->horizontalAffects = MoveRaycaster::Direction::Xaxis;
    follow->verticalAffects = MoveRaycaster::Direction::Yaxis;
    follow->clampXAxis = {head.x - kClipperReach, head.x + kClipperReach};
    follow->clampYAxis = {head.y - kClipperReach * 0.6f, head.y + kClipperReach * 1.4f};  // up over the hairline
    follow->clampZAxis = {head.z - kClipperStandOff, head.z - kClipperStandOff};
    follow->lookAtObj = aim->GetTransform();
    follow->alwaysRaycast = true;  // its aim on the head is known before the first touch

    GameObject* rig = Object("Clipper Rig", props);
    rig->GetTransform()->SetPosition(head);
    cutting->particles = rig->GetTransform();
    cutting->normal = HairCutting::Normal::Z;
    cutting->negative = true;
    GameObject* trigger = Object("Blade", rig);
    auto* sphere = trigger->AddComponent<Engine::SphereCollider>();
    sphere->isTrigger = true;
    sphere->radius = 0.06f;
    trigger->SetLayer(Engine::Physics::kIgnoreRaycastLayer);
    trigger->AddComponent<RemoveHairTrigger>()->hairCuttingScript = cutting;
    // The blade cuts only while the finger holds the clipper: the clipper switches it on and off.
    sphere->SetEnabled(false);
    follow->collider = sphere;
    cutting->hairFX = Effect("Hair Bits", rig, kMessyStyles[0].color, false);
    cutting->endFX = Effect("Cut Sparkle", rig, {1.0f, 0.95f, 0.6f, 1.0f}, false);
    ShowWhileCurrent(*cutting, props);

    for (int i = 0; i < static_cast<int>(std::size(kMessyStyles)); ++i) loader.messyHairModels.push_back(MessyHair(i, doll));
    return {cutting->GetGameObject()};
}

// ---- combing --------------------------------------------------------------------------------------------------

namespace {

struct CombStyle {
    float length;
    Color color;
};

constexpr CombStyle kCombStyles[] = {
    {0.34f, {0.42f, 0.26f, 0.14f, 1.0f}},
    {0.42f, {0.86f, 0.7f, 0.38f, 1.0f}},
};

/// The tool's path down one side of the hair, in the head's space: from above the crown to the ends.
void SidePath(int side, float length, Vector3& from, Vector3& to) {
    const float x = side == 0 ? 0.13f : -0.13f;  // the doll's right, then its left
    from = {x, 0.27f, 0.06f};
    to = {x * 1.15f, 0.06f - length * 0.85f, 0.06f};
}

GameObject* CombModel(int index, const DollContent& doll, CombHair& comb) {
    const CombStyle& style = kCombStyles[index];
    GameObject* model = InactiveObject(fmt::format("Comb Hair {}", index), doll.rig.head->GetGameObject());
    auto* skinned = model->AddComponent<Engine::SkinnedMeshRenderer>();
    skinned->SetSharedMesh(HairMeshes::FrizzyHair(style.length, kCombBands));
    skinned->SetSharedMaterial(HairMaterial(fmt::format("Comb Hair {}", index), style.color));
    model->AddComponent<Engine::Cloth>();
    CoverTheWig(model, doll);
    auto* info = model->AddComponent<CombStepInfo>();
    const int bands = kCombBands;
    for (int side = 0; side < 2; ++side) {
        ResizeInfo part;
        Vector3 from{};
        Vector3 to{};
        SidePath(side, style.length, from, to);
        part.startPosForToolModel = doll.rig.head->TransformPoint(from);
        part.endPosForToolModel = doll.rig.head->TransformPoint(to);
        // The bands smooth from the crown down as the tool travels, overlapping so the hair settles evenly.
        for (int band = 0; band < bands; ++band) {
            Resizers resizer;
            resizer.clotheMesh = skinned;
            resizer.meshBlendShapeIndex = HairMeshes::FrizzShape(side, band, bands);
            resizer.direction = DataEnums::BlendShapeDirection::Negative;
            resizer.startAtSliderValue = 0.25f * static_cast<float>(band);
            resizer.endAtSliderValue = 0.5f + 0.25f * static_cast<float>(band);
            part.resizers.push_back(resizer);
        }
        info->resizeInfoList.push_back(part);
    }
    comb.hairCombModelList.push_back(model);
    return model;
}

}  // namespace

StepObjects BuildCombHair(const StepSlotMaker& make, StepLoader& loader, const DollContent& doll) {
    const Vector3 head = HeadCentre(doll);
    GameObject* ui = nullptr;
    const Vector3 frame = head + Vector3(0.0f, -0.12f, 0.0f);
    auto* comb = AddStep<CombHair>(make, "CombHair", frame + Vector3(0.0f, 0.05f, -1.3f), frame, &ui);
    Text("Hint", ui, {0.0f, -620.0f}, "Swipe down to straighten the hair!");
    auto* slider = Slider("CombProgress", ui, {0.0f, -760.0f});
    slider->SetInteractable(false);  // it shows the part's progress; only strokes fill it
    comb->slider = slider;

    GameObject* props = Props("CombHair Props");
    GameObject* tool = Object("Straightener", props);
    tool->GetTransform()->SetEulerAngles({0.0f, 0.0f, 90.0f});
    Engine::Material* shell = PlainMaterial("Straightener Shell", {0.25f, 0.22f, 0.3f, 1.0f});
    Engine::Material* plate = PlainMaterial("Straightener Plate", {0.95f, 0.55f, 0.7f, 1.0f});
    Shape("Arm Front", tool, Engine::PrimitiveType::Box, {0.0f, 0.0f, -0.02f}, {0.2f, 0.035f, 0.015f}, shell);
    Shape("Arm Back", tool, Engine::PrimitiveType::Box, {0.0f, 0.0f, 0.02f}, {0.2f, 0.035f, 0.015f}, shell);
    Shape("Plate", tool, Engine::PrimitiveType::Box, {0.05f, 0.0f, 0.0f}, {0.1f, 0.03f, 0.025f}, plate);
    comb->combModel = tool;
    comb->smokeParticle = Effect("Steam", tool, {1.0f, 1.0f, 1.0f, 0.6f}, true);
    comb->sparkleFX = Effect("Comb Sparkle", props, {1.0f, 0.95f, 0.6f, 1.0f}, false);
    comb->headRig = doll.rig.head->GetGameObject();
    ShowWhileCurrent(*comb, props);

    for (int i = 0; i < static_cast<int>(std::size(kCombStyles)); ++i)
        loader.combHairModels.push_back(CombModel(i, doll, *comb));
    // The tool waits at the first part's start.
    if (!comb->hairCombModelList.empty())
        if (auto* info = comb->hairCombModelList.front()->GetComponent<CombStepInfo>())
            tool->GetTransform()->SetPosition(info->resizeInfoList.front().startPosForToolModel);
    return {comb->GetGameObject()};
}

// ---- dyeing ---------------------------------------------------------------------------------------------------

namespace {

using HairPart = DyeClamps::HairPart;

constexpr float kBrushStandOff = 0.32f;  // the brush's plane in front of the head's centre
// The dyeable hair's own layer: the brush's rays meet only the hair, never the face's make-up underneath.
constexpr int kDyeHairLayer = 12;
constexpr int kMaskSize = 128;
constexpr float kFacingFront = 0.3f;  // the hair counted faces the front at least this much (cosine)
constexpr float kBrushReach = 0.3f;     // the brush's bounds around the head's centre: sideways,
constexpr float kBrushLowest = -0.62f;  // down to the ends of the longest hair
constexpr float kBrushHighest = 0.3f;   // and over the crown
constexpr float kTopBottomCut = 0.02f;   // world height over the head's centre where the top part ends

struct DyeStyle {
    float length;
};

constexpr DyeStyle kDyeStyles[] = {{0.3f}, {0.38f}, {0.22f}};
// Bleached before dyeing: every dye shows on it.
constexpr Color kUndyed{0.93f, 0.88f, 0.76f, 1.0f};

struct ColouringPart {
    const char* name;  // the step's object, and its outline under the outline canvas
    HairPart part;
};

constexpr ColouringPart kLeftRight[] = {{"Left", HairPart::Left}, {"Right", HairPart::Right}};
constexpr ColouringPart kTopBottom[] = {{"Top", HairPart::Top}, {"Bottom", HairPart::Bottom}};
constexpr ColouringPart kAll[] = {{"All", HairPart::All}};

/// The brush's bounds of a part, in the brush plane's space (world axes, the head's centre in front).
DyeClamps ClampsOf(HairPart part) {
    DyeClamps clamps;
    clamps.hairPart = part;
    clamps.clampXAxis = {-kBrushReach, kBrushReach};
    clamps.clampYAxis = {kBrushLowest, kBrushHighest};
    if (part == HairPart::Left) clamps.clampXAxis = {-kBrushReach, 0.0f};
    if (part == HairPart::Right) clamps.clampXAxis = {0.0f, kBrushReach};
    if (part == HairPart::Top) clamps.clampYAxis = {kTopBottomCut, kBrushHighest};
    if (part == HairPart::Bottom) clamps.clampYAxis = {kBrushLowest, kTopBottomCut};
    return clamps;
}

/// Where a part's dye counts: its texels on the hair that faces the brush (the brush paints straight ahead at
/// the doll's front). The doll faces the camera, so her right (+x in the head's space) shows on the screen's left.
Engine::Texture2D* MakePartMask(float length, HairPart part, float headScale) {
    // Drawn when first used: most levels dye no hair.
    return Engine::Runtime::Current().CreateOwned<Engine::Texture2D>(
        kMaskSize, kMaskSize, Engine::TextureFormat::RGBA32, Engine::Texture2D::Drawing{[length, part, headScale] {
            const float cut = HairMeshes::HeadCentre().y + kTopBottomCut / headScale;
            const Engine::Color32 white = Engine::Color32::From(Color::White());
            const Engine::Color32 clear = Engine::Color32::From(Color::Clear());
            std::vector<Engine::Color32> pixels(static_cast<size_t>(kMaskSize) * static_cast<size_t>(kMaskSize));
            for (int y = 0; y < kMaskSize; ++y) {
                for (int x = 0; x < kMaskSize; ++x) {
                    const Engine::Vector2 uv{(static_cast<float>(x) + 0.5f) / kMaskSize,
                                             (static_cast<float>(y) + 0.5f) / kMaskSize};
                    const auto [p, out] = HairMeshes::SurfaceAt(length, uv);
                    bool in = glm::length(out) > 1e-5f && glm::normalize(out).z > kFacingFront;
                    if (part == HairPart::Left) in = in && p.x >= 0.0f;
                    if (part == HairPart::Right) in = in && p.x < 0.0f;
                    if (part == HairPart::Top) in = in && p.y >= cut;
                    if (part == HairPart::Bottom) in = in && p.y < cut;
                    pixels[static_cast<size_t>(y * kMaskSize + x)] = in ? white : clear;
                }
            }
            return pixels;
        }});
}

/// The masks are plain numbers of their inputs and never written after they are made, so every build of the
/// step (and every counter) shares one per input for the runtime.
class DyeMasks : public Engine::EngineService {
public:
    explicit DyeMasks(Engine::Runtime&) {}
    std::map<std::tuple<float, HairPart, float>, Engine::Ref<Engine::Texture2D>> byInputs;
};

Engine::Texture2D* PartMask(float length, HairPart part, float headScale) {
    Engine::Ref<Engine::Texture2D>& slot =
        Engine::Runtime::Current().Service<DyeMasks>().byInputs[{length, part, headScale}];
    if (!slot) slot = MakePartMask(length, part, headScale);
    return slot.Get();
}

const char* PartName(HairPart part) {
    switch (part) {
        case HairPart::All: return "All";
        case HairPart::Left: return "Left";
        case HairPart::Right: return "Right";
        case HairPart::Bottom: return "Bottom";
        case HairPart::Top: return "Top";
    }
    return "All";
}

/// A frame of four thin bars that lets touches through.
void Frame(const std::string& name, GameObject* parent, Engine::Vector2 centre, Engine::Vector2 size) {
    GameObject* frame = Panel(name, parent, centre, size);
    const Color color{1.0f, 1.0f, 1.0f, 0.85f};
    constexpr float kBar = 8.0f;
    const Engine::Vector2 bars[][2] = {{{0.0f, size.y * 0.5f}, {size.x, kBar}},
                                       {{0.0f, -size.y * 0.5f}, {size.x, kBar}},
                                       {{-size.x * 0.5f, 0.0f}, {kBar, size.y}},
                                       {{size.x * 0.5f, 0.0f}, {kBar, size.y}}};
    for (const auto& bar : bars) Image("Bar", frame, bar[0], bar[1], color)->raycastTarget = false;
    frame->SetActive(false);
}

/// The client's wish while she asked for a colour: her order's picture and a tick once it is painted.
GameObject* DyeModel(int index, const DollContent& doll) {
    const DyeStyle& style = kDyeStyles[index];
    GameObject* model = InactiveObject(fmt::format("Dye Hair {}", index), doll.rig.head->GetGameObject());
    Engine::Mesh* mesh = HairMeshes::FullHair(style.length);
    model->AddComponent<Engine::MeshFilter>()->SetSharedMesh(mesh);
    model->AddComponent<Engine::MeshRenderer>()->SetSharedMaterial(HairMaterial("Dye Hair", Color::White()));
    model->AddComponent<Engine::MeshCollider>()->SetSharedMesh(mesh);
    model->SetLayer(kDyeHairLayer);
    model->AddComponent<Engine::Cloth>();
    auto* texture = model->AddComponent<Engine::PaintableTexture>();
    texture->startColor = kUndyed;
    CoverTheWig(model, doll);
    auto* info = model->AddComponent<HairDyeInfo>();
    for (HairPart part : {HairPart::All, HairPart::Left, HairPart::Right, HairPart::Bottom, HairPart::Top}) {
        info->clampInfo.push_back(ClampsOf(part));
        GameObject* counterObject = Object(fmt::format("Coverage {}", PartName(part)), model);
        auto* counter = counterObject->AddComponent<Engine::PaintChangeCounter>();
        counter->paintableTexture = texture;
        counter->SetMask(PartMask(style.length, part, doll.rig.head->LossyScale().y));
    }
    // The outline previews of the styles, over the hair as the dye camera shows it.
    GameObject* canvas = Canvas("OutlineCanvas", 5, model);
    Frame("Left", canvas, {-150.0f, 60.0f}, {300.0f, 900.0f});
    Frame("Right", canvas, {150.0f, 60.0f}, {300.0f, 900.0f});
    Frame("Top", canvas, {0.0f, 350.0f}, {620.0f, 320.0f});
    Frame("Bottom", canvas, {0.0f, -100.0f}, {620.0f, 600.0f});
    Frame("All", canvas, {0.0f, 60.0f}, {620.0f, 900.0f});
    return model;
}

/// The brush of one colouring step: it moves in a plane in front of the hair and paints straight ahead, on the
/// hair under it as the camera sees it.
struct Brush {
    GameObject* rig = nullptr;
    MoveRaycaster* follow = nullptr;
    Engine::PaintSphere* painter = nullptr;
    WaitForFill* gauge = nullptr;
    GameObject* tip = nullptr;
};

Brush MakeBrush(const std::string& name, GameObject* props, const Vector3& head) {
    Brush brush;
    brush.rig = Object(name + " Brush Rig", props);
    brush.rig->GetTransform()->SetPosition(head + Vector3(0.0f, 0.0f, -kBrushStandOff));
    GameObject* tool = Object("Dye Brush", brush.rig);
    brush.follow = tool->AddComponent<MoveRaycaster>();
    brush.follow->changeAxes = true;
    brush.follow->horizontalAffects = MoveRaycaster::Direction::Xaxis;
    brush.follow->verticalAffects = MoveRaycaster::Direction::Yaxis;
    brush.follow->layerMaskToDetect = 1 << kDyeHairLayer;
    brush.painter = tool->AddComponent<Engine::PaintSphere>();
    brush.painter->radius = 0.045f;
    auto* hit = tool->AddComponent<Engine::PaintHitForward>();
    hit->layers = 1 << kDyeHairLayer;
    hit->SetEnabled(false);  // the fill gauge switches it on
    brush.gauge = tool->AddComponent<WaitForFill>();
    brush.gauge->fillRate = 2.0f;
    brush.gauge->hitBetween = hit;
    Engine::Material* handle = PlainMaterial("Dye Brush Handle", {0.95f, 0.95f, 0.98f, 1.0f});
    Shape("Handle", tool, Engine::PrimitiveType::Box, {0.0f, 0.0f, -0.09f}, {0.025f, 0.025f, 0.16f}, handle);
    brush.tip = Shape("Tip", tool, Engine::PrimitiveType::Box, {0.0f, 0.0f, 0.0f}, {0.05f, 0.02f, 0.04f},
                      PlainMaterial("Dye Brush Tip", Color::White()));
    return brush;
}

}  // namespace

StepObjects BuildHairDye(const StepSlotMaker& make, StepLoader& loader, const DollContent& doll) {
    const Vector3 head = HeadCentre(doll);
    const Vector3 frame = head + Vector3(0.0f, -0.16f, 0.0f);  // the whole hair, down to its ends
    const Vector3 cameraAt = frame + Vector3(0.0f, 0.03f, -1.45f);
    GameObject* styleUI = nullptr;
    auto* style = AddStep<SelectColorStyle>(make, "HairDye", cameraAt, frame, &styleUI);
    Text("Hint", styleUI, {0.0f, -520.0f}, "Choose how to dye the hair");
    const char* styleNames[] = {"Halves", "Top & Bottom", "All Over"};
    Engine::Ref<SelectColorStyle> styleRef(style);
    for (int i = 0; i < 3; ++i) {
        auto* button = Button(fmt::format("Style {}", i), styleUI, {-360.0f + 360.0f * static_cast<float>(i), -660.0f},
                              styleNames[i], {330.0f, 120.0f});
        button->onClick.Add(style, [styleRef, i] {
            if (SelectColorStyle* target = styleRef.Get()) target->SelectStyle(i);
        });
    }
    auto* confirm = Button("ConfirmStyle", styleUI, {0.0f, -820.0f}, "Dye it!");
    Engine::Ref<Engine::UI::Button> confirmRef(confirm);
    confirm->onClick.Add(style, [styleRef, confirmRef] {
        if (auto* button = confirmRef.Get()) button->SetInteractable(false);  // one confirmation per visit
        if (SelectColorStyle* target = styleRef.Get()) target->FinishSelection();
    });

    // The dye colours, index-aligned with the palette's pictures.
    std::vector<Engine::Ref<Engine::Material>> colours;
    const auto* pictures = Engine::Resources::Load<ItemList>("Items/ItemSprites");
    if (pictures) {
        for (size_t i = 0; i < pictures->hairDyeColorList.size(); ++i) {
            const Engine::Sprite* sprite = pictures->hairDyeColorList[i].Get();
            colours.emplace_back(PlainMaterial(fmt::format("Hair Dye {}", i + 1), sprite ? sprite->tint : Color::White()));
        }
    }

    StepObjects objects{style->GetGameObject()};
    auto colouring = [&](const ColouringPart& part) {
        GameObject* ui = nullptr;
        auto* step = AddStep<ColorHair>(make, std::string("ColorHair") + part.name, cameraAt, frame, &ui);
        step->outlineName = part.name;
        step->hairPartForThisStep = part.part;
        step->selectScript = style;
        step->colorMatList = colours;
        const CustomizeCategoryUI palette =
            BuildItemCategory(DataEnums::CustomizeTypes::HairDye, RVType::HairDye, "HairDye", ui);
        step->parentUI = palette.customizeUI;
        if (auto* selector = palette.itemSelector.Get()) selector->_onIndexChange.Add(step, &ColorHair::SelectPaint);
        step->goalParent = palette.goalParent;
        step->goalSprite = palette.goalSprite;
        step->checkmark = palette.checkmark;
        auto* done = Button("Done", palette.customizeUI.Get(), {380.0f, 220.0f}, "Done", {240.0f, 110.0f});
        Engine::Ref<ColorHair> stepRef(step);
        Engine::Ref<Engine::UI::Button> doneRef(done);
        done->onClick.Add(step, [stepRef, doneRef] {
            if (auto* button = doneRef.Get()) button->SetInteractable(false);  // one finish per visit
            if (ColorHair* target = stepRef.Get()) target->FinishColoringButton();
        });
        GameObject* props = Props(std::string("ColorHair") + part.name + " Props");
        Brush brush = MakeBrush(part.name, props, head);
        step->raycasterScript = brush.follow;
        step->waitForFillScript = brush.gauge;
        brush.gauge->colorHairScript = step;
        FillRing(*brush.gauge, ui, {380.0f, 420.0f});
        // The brush waits in the middle of its part.
        const DyeClamps clamps = ClampsOf(part.part);
        brush.follow->GetTransform()->SetLocalPosition(
            {(clamps.clampXAxis.x + clamps.clampXAxis.y) * 0.5f, (clamps.clampYAxis.x + clamps.clampYAxis.y) * 0.5f, 0.0f});
        step->paintTool = brush.painter;
        step->brushTip = brush.tip;
        step->sparkleFX = Effect("Dye Sparkle", props, {1.0f, 0.95f, 0.6f, 1.0f}, false);
        step->splashFX = Effect("Dye Splash", brush.tip, Color::White(), false);
        ShowWhileCurrent(*step, props);
        objects.emplace_back(step->GetGameObject());
        return Engine::Ref<Step>(step);
    };
    for (const auto& part : kLeftRight) style->verticalLeftRight.push_back(colouring(part));
    for (const auto& part : kTopBottom) style->horizontalTopDown.push_back(colouring(part));
    for (const auto& part : kAll) style->freeColor.push_back(colouring(part));

    for (int i = 0; i < static_cast<int>(std::size(kDyeStyles)); ++i) loader.hairDyeModels.push_back(DyeModel(i, doll));
    return objects;
}

}  // namespace Glimmora::Scenes::Care
