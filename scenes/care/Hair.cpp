#include "scenes/care/Hair.h"

#include "core/Step.h"
#include "core/StepLoader.h"
#include "doll/Hair.h"
#include "engine/BoxCollider.h"
#include "engine/Cloth.h"
#include "engine/GameObject.h"
#include "engine/Material.h"
#include "engine/MeshFilter.h"
#include "engine/MeshRenderer.h"
#include "engine/ParticleSystem.h"
#include "engine/Physics.h"
#include "engine/Primitives.h"
#include "engine/Rigidbody.h"
#include "engine/SkinnedMeshRenderer.h"
#include "engine/SphereCollider.h"
#include "engine/Transform.h"
#include "engine/UISlider.h"
#include "engine/UIText.h"
#include "engine/VirtualCamera.h"
#include "minigames/CombHair.h"
#include "minigames/CombStepInfo.h"
#include "minigames/HairCutting.h"
#include "minigames/MoveRaycaster.h"
#include "minigames/RemoveHairTrigger.h"
#include "scenes/DollBuilder.h"
#include "scenes/SceneKit.h"
#include "scenes/care/CoveringHair.h"
#include "scenes/care/HairMeshes.h"

#include <fmt/format.h>

#include <cmath>
#include <random>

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
T* AddStep(const StepParents& parents, const std::string& name, const Vector3& cameraAt, const Vector3& lookAt,
           GameObject** uiOut) {
    GameObject* object = InactiveObject(name, parents.steps);
    T* step = object->AddComponent<T>();
    step->logMiniLevel = true;
    GameObject* camera = Object(name + " Camera", parents.cameras);
    camera->AddComponent<Engine::VirtualCamera>();
    camera->GetTransform()->SetPosition(cameraAt);
    camera->GetTransform()->LookAt(lookAt);
    GameObject* ui = FullPanel(name + " UI", parents.uis);
    if (uiOut) *uiOut = ui;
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

StepObjects BuildCutHair(const StepParents& parents, StepLoader& loader, const DollContent& doll) {
    const Vector3 head = HeadCentre(doll);
    GameObject* ui = nullptr;
    auto* cutting = AddStep<HairCutting>(parents, "CutHair", head + Vector3(0.0f, 0.05f, -1.05f), head, &ui);
    Text("Hint", ui, {0.0f, -620.0f}, "Trim the stray hair!");

    // The clipper floats in front of the doll and aims at the head's centre; its blade (the trigger) rides the
    // effect rig on the surface it aims at, so it shaves the strands growing there.
    GameObject* props = Props("CutHair Props");
    GameObject* clipper = Object("Clipper", props);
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
    GameObject* aim = Object("Clipper Aim", props);
    aim->GetTransform()->SetPosition(head);
    // Moved in the plane in front of the face (its local space is the world's), never past the head's sides.
    auto* follow = clipper->AddComponent<MoveRaycaster>();
    follow->changeAxes = true;
    follow->horizontalAffects = MoveRaycaster::Direction::Xaxis;
    follow->verticalAffects = MoveRaycaster::Direction::Yaxis;
    follow->clampXAxis = {head.x - kClipperReach, head.x + kClipperReach};
    follow->clampYAxis = {head.y - kClipperReach * 0.6f, head.y + kClipperReach};
    follow->clampZAxis = {head.z - kClipperStandOff, head.z - kClipperStandOff};
    follow->lookAtObj = aim->GetTransform();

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

StepObjects BuildCombHair(const StepParents& parents, StepLoader& loader, const DollContent& doll) {
    const Vector3 head = HeadCentre(doll);
    GameObject* ui = nullptr;
    const Vector3 frame = head + Vector3(0.0f, -0.12f, 0.0f);
    auto* comb = AddStep<CombHair>(parents, "CombHair", frame + Vector3(0.0f, 0.05f, -1.3f), frame, &ui);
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

}  // namespace Glimmora::Scenes::Care
