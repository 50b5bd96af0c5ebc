#include "scenes/care/Limbs.h"

#include "core/StepLoader.h"
#include "doll/SetBodyPart.h"
#include "engine/GameObject.h"
#include "engine/RectTransform.h"
#include "engine/Transform.h"
#include "engine/UIGraphic.h"
#include "engine/UIImage.h"
#include "engine/UIText.h"
#include "minigames/FixingBodyPart_DragPoint.h"
#include "minigames/FixingBodyPart_Rotate.h"
#include "scenes/DollBuilder.h"
#include "scenes/SceneKit.h"

namespace Glimmora::Scenes {

using Engine::Color;
using Engine::GameObject;
using Engine::Ref;
using Engine::Transform;
using Engine::Vector2;
using Engine::Vector3;

namespace {

// The slider layouts are in units of a hundred pixels around the screen's centre, as the pose profiles give them.
constexpr float kUnit = 100.0f;
constexpr Color kTrack{1.0f, 0.75f, 0.85f, 0.8f};

struct SliderParts {
    GameObject* components = nullptr;
    Engine::RectTransform* start = nullptr;
    Engine::RectTransform* end = nullptr;
    Engine::UI::Slider* slider = nullptr;
    Engine::UI::Image* area = nullptr;
    GameObject* hint = nullptr;
};

// The finger drags anywhere over the doll; the track and its handle are drawn, not pressed.
void DrawOnly(GameObject* root) {
    for (auto* graphic : root->GetComponentsInChildren<Engine::UI::Graphic>(true)) graphic->raycastTarget = false;
}

SliderParts MakeSlider(GameObject* ui, const Vector2& start, const Vector2& end) {
    SliderParts parts;
    parts.components = Panel("SliderComponents", ui, {0.0f, 0.0f}, {0.0f, 0.0f});
    parts.components->GetTransform()->SetLocalScale({kUnit, kUnit, 1.0f});
    GameObject* from = Panel("SliderParent", parts.components, start, {0.0f, 0.0f});
    GameObject* to = Panel("EndPoint", parts.components, end, {0.0f, 0.0f});
    const float length = glm::length(end - start);
    parts.slider = Slider("Slider", from, {length * 0.5f, 0.0f}, {length, 0.3f});
    parts.area = Image("SliderArea", from, {length * 0.5f, 0.0f}, {length, 0.3f}, kTrack);
    parts.area->type = Engine::UI::Image::Type::Filled;
    parts.area->fillMethod = Engine::UI::Image::FillMethod::Horizontal;
    GameObject* hint = Text("Tutorial", parts.components, {(start.x + end.x) * 0.5f, start.y - 0.5f},
                            "Drag along the line")
                           ->GetGameObject();
    hint->GetTransform()->SetLocalScale({0.01f, 0.01f, 1.0f});
    hint->SetActive(false);
    parts.hint = hint;
    DrawOnly(parts.components);
    parts.components->SetActive(false);
    parts.start = RectOf(from);
    parts.end = RectOf(to);
    return parts;
}

GameObject* Label(GameObject* ui) {
    GameObject* label = Text("FixTheDoll", ui, {0.0f, 760.0f}, "Fix the doll!")->GetGameObject();
    label->SetActive(false);
    return label;
}

// The whole-limb repairs: the pose profile lays each slider out at its start.
template <class T>
T* WholeLimb(const MakeStepObjects& make, const char* name, const DollContent& doll, const Ref<Transform>& first,
             const Ref<Transform>& second) {
    const StepObjectsMade made = make(name);
    T* step = made.step->AddComponent<T>();
    step->logMiniLevel = true;
    step->targetRig = first;
    step->secondRig = second;
    step->dollRefAnim = doll.animator;
    const SliderParts parts = MakeSlider(made.ui, {0.0f, 0.0f}, {1.8f, 0.0f});
    step->sliderComponents = parts.components;
    step->sliderParent = parts.start;
    step->endPoint = parts.end;
    step->slider = parts.slider;
    step->sliderAreaImage = parts.area;
    step->tutorialParent = parts.hint;
    step->fixTheDollLabel = Label(made.ui);
    return step;
}

enum class Axis { X, Y, Z };

// A single-bone repair: one slider over the bone, turning it about the axis its broken pose twists.
template <class T>
T* SingleBone(const MakeStepObjects& make, const char* name, const DollContent& doll, const Ref<Transform>& bone,
              Axis axis, const Vector2& start, const Vector2& end) {
    const StepObjectsMade made = make(name);
    T* step = made.step->AddComponent<T>();
    step->logMiniLevel = true;
    step->targetRig = bone;
    step->dollRefAnim = doll.animator;
    step->rotateOnXAxis = axis == Axis::X;
    step->rotateOnYAxis = axis == Axis::Y;
    step->rotateOnZAxis = axis == Axis::Z;
    step->sliderStates = {false};
    const SliderParts parts = MakeSlider(made.ui, start, end);
    step->sliderComponents = parts.components;
    step->slider = parts.slider;
    step->endPoint = parts.end;
    step->tutorialParent = parts.hint;
    step->facePoint = parts.end;
    step->fixTheDollLabel = Label(made.ui);
    return step;
}

}  // namespace

void Limbs::Build(const MakeStepObjects& make, StepLoader& loader, const DollContent& doll,
                  std::vector<GameObject*>& optional) {
    const DollRig& rig = doll.rig;
    // The doll faces the camera, so its right limbs are drawn on the screen's left.
    auto* head = SingleBone<HeadFixing>(make, "FixHead", doll, rig.head, Axis::Y, {-1.2f, 6.3f}, {1.2f, 6.3f});
    auto* rightArm = WholeLimb<FixingRightArm>(make, "FixRightArm", doll, rig.upperArmRight, rig.foreArmRight);
    auto* leftArm = WholeLimb<FixingLeftArm>(make, "FixLeftArm", doll, rig.upperArmLeft, rig.foreArmLeft);
    auto* rightLeg = WholeLimb<FixingRightLeg>(make, "FixRightLeg", doll, rig.thighRight, rig.shinRight);
    auto* leftLeg = WholeLimb<FixingLeftLeg>(make, "FixLeftLeg", doll, rig.thighLeft, rig.shinLeft);
    auto* rightUpperArm = SingleBone<FixingRightUpperArm>(make, "FixRightUpperArm", doll, rig.upperArmRight, Axis::X,
                                                          {-3.2f, 3.9f}, {-1.4f, 3.9f});
    auto* rightForeArm = SingleBone<FixingRightForeArm>(make, "FixRightForeArm", doll, rig.foreArmRight, Axis::Z,
                                                        {-3.2f, 2.4f}, {-1.4f, 2.4f});
    auto* leftUpperArm = SingleBone<FixingLeftUpperArm>(make, "FixLeftUpperArm", doll, rig.upperArmLeft, Axis::X,
                                                        {3.2f, 3.9f}, {1.4f, 3.9f});
    auto* leftForeArm = SingleBone<FixingLeftForeArm>(make, "FixLeftForeArm", doll, rig.foreArmLeft, Axis::Z,
                                                      {3.2f, 2.4f}, {1.4f, 2.4f});
    auto* rightUpperLeg = SingleBone<FixingRightUpperLeg>(make, "FixRightUpperLeg", doll, rig.thighRight, Axis::Y,
                                                          {-2.6f, -0.2f}, {-0.8f, -0.2f});
    auto* rightLowerLeg = SingleBone<FixingRightLowerLeg>(make, "FixRightLowerLeg", doll, rig.shinRight, Axis::Y,
                                                          {-2.6f, -2.7f}, {-0.8f, -2.7f});
    auto* leftUpperLeg = SingleBone<FixingLeftUpperLeg>(make, "FixLeftUpperLeg", doll, rig.thighLeft, Axis::Y,
                                                        {2.6f, -0.2f}, {0.8f, -0.2f});
    auto* leftLowerLeg = SingleBone<FixingLeftLowerLeg>(make, "FixLeftLowerLeg", doll, rig.shinLeft, Axis::Y,
                                                        {2.6f, -2.7f}, {0.8f, -2.7f});

    auto stage = [&](Step* step) {
        optional.push_back(step->GetGameObject());
        return StepLoader::StepObjects{step->GetGameObject()};
    };
    loader.fixHeadEntreeSteps = stage(head);
    loader.fixRightArmEntreeSteps = stage(rightArm);
    loader.fixLeftArmEntreeSteps = stage(leftArm);
    loader.fixRightLegEntreeSteps = stage(rightLeg);
    loader.fixLeftLegEntreeSteps = stage(leftLeg);
    loader.fixRightUpperArmEntreeSteps = stage(rightUpperArm);
    loader.fixRightForeArmEntreeSteps = stage(rightForeArm);
    loader.fixLeftUpperArmEntreeSteps = stage(leftUpperArm);
    loader.fixLeftForeArmEntreeSteps = stage(leftForeArm);
    loader.fixRightUpperLegEntreeSteps = stage(rightUpperLeg);
    loader.fixRightLowerLegEntreeSteps = stage(rightLowerLeg);
    loader.fixLeftUpperLegEntreeSteps = stage(leftUpperLeg);
    loader.fixLeftLowerLegEntreeSteps = stage(leftLowerLeg);
}

void Limbs::PrepareBrokenPose(SetBodyPart& setup, const StepLoader& loader) {
    auto first = [](const StepLoader::StepObjects& stage) -> GameObject* {
        return stage.empty() ? nullptr : stage.front().Get();
    };
    auto rotate = [&](const StepLoader::StepObjects& stage) -> FixingBodyPart_Rotate* {
        GameObject* object = first(stage);
        return object ? object->GetComponent<FixingBodyPart_Rotate>() : nullptr;
    };
    auto drag = [&](const StepLoader::StepObjects& stage) -> FixingBodyPart_DragPoint* {
        GameObject* object = first(stage);
        return object ? object->GetComponent<FixingBodyPart_DragPoint>() : nullptr;
    };
    setup.headFixingScript = rotate(loader.fixHeadEntreeSteps);
    setup.fixingRightArmScript = drag(loader.fixRightArmEntreeSteps);
    setup.fixingLeftArmScript = drag(loader.fixLeftArmEntreeSteps);
    setup.fixingRightLegScript = drag(loader.fixRightLegEntreeSteps);
    setup.fixingLeftLegScript = drag(loader.fixLeftLegEntreeSteps);
    setup.fixingRightUpperArmScript = rotate(loader.fixRightUpperArmEntreeSteps);
    setup.fixingRightForeArmScript = rotate(loader.fixRightForeArmEntreeSteps);
    setup.fixingLeftUpperArmScript = rotate(loader.fixLeftUpperArmEntreeSteps);
    setup.fixingLeftForeArmScript = rotate(loader.fixLeftForeArmEntreeSteps);
    setup.fixingRightUpperLegScript = rotate(loader.fixRightUpperLegEntreeSteps);
    setup.fixingRightLowerLegScript = rotate(loader.fixRightLowerLegEntreeSteps);
    setup.fixingLeftUpperLegScript = rotate(loader.fixLeftUpperLegEntreeSteps);
    setup.fixingLeftLowerLegScript = rotate(loader.fixLeftLowerLegEntreeSteps);
}

}  // namespace Glimmora::Scenes
