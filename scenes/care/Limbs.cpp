/*
 * Builds the steps that straighten the doll's badly posed limbs with a drag slider, and the steps
 * that take a limb off and put another variant on. Limbs::Build makes the repair steps, stores
 * them in the step loader's stages and lists them as optional, then adds the swap steps to the
 * optional list alone. The swaps share loose and new limb templates through a service of the
 * current runtime, while the sockets on the bones are made anew by every build. PrepareBrokenPose
 * finds the repair scripts through the loader's stages, so it has to run after Build.
 */
#include "scenes/care/Limbs.h"

#include "core/StepLoader.h"
#include "doll/DollNew.h"
#include "doll/LimbVariant.h"
#include "engine/BoxCollider.h"
#include "engine/Mesh.h"
#include "engine/MeshFilter.h"
#include "engine/MeshRenderer.h"
#include "engine/ParticleSystem.h"
#include "engine/Runtime.h"
#include "engine/UIButton.h"
#include "minigames/LimbSwap.h"
#include "minigames/LimbsDetection.h"
#include "minigames/MoveRaycaster.h"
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

#include <fmt/format.h>

#include <algorithm>
#include <map>
#include <optional>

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

// Plain pointers into one slider's hierarchy, which owns the objects. `components` is the root
// that is shown or hidden as a whole; `start` carries the slider and its area, so moving or
// turning it takes the track along, while `end` is its sibling and stays where it is.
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
    // MakeSlider has already hidden the hint when it calls this, so inactive children are asked
    // for too; otherwise the hint would still catch presses once it is shown.
    for (auto* graphic : root->GetComponentsInChildren<Engine::UI::Graphic>(true)) graphic->raycastTarget = false;
}

// `start` and `end` are in hundreds of pixels from the centre. Just the distance between them
// shapes the track, which runs along SliderParent's own +X whatever the direction to `end`. From
// (-1.2, 6.3) to (1.2, 6.3) the length is 2.4, so the track's middle lies 1.2 from the start and
// it is 240 pixels long.
SliderParts MakeSlider(GameObject* ui, const Vector2& start, const Vector2& end) {
    SliderParts parts;
    parts.components = Panel("SliderComponents", ui, {0.0f, 0.0f}, {0.0f, 0.0f});
    // Scaling the root lets everything below it use profile units: a child at x = -1.2 lands 120
    // pixels left of the centre.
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
    // Undoes the root's scale of 100, so the text is drawn at its normal pixel size instead of a
    // hundred times larger.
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
T* WholeLimb(const StepSlotMaker& make, const char* name, const DollContent& doll, const Ref<Transform>& first,
             const Ref<Transform>& second) {
    // T has to offer the fields set below, those of a two-bone repair: `first` is the limb's upper
    // bone and `second` the one below it.
    const StepSlot made = make(name);
    T* step = made.step->AddComponent<T>();
    step->logMiniLevel = true;
    step->targetRig = first;
    step->secondRig = second;
    step->dollRefAnim = doll.animator;
    // A provisional layout, 180 pixels long from the centre. The step gets the start's transform
    // and the area image as well as the end point, which is what it takes to lay the track out
    // again for a pose.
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
T* SingleBone(const StepSlotMaker& make, const char* name, const DollContent& doll, const Ref<Transform>& bone,
              Axis axis, const Vector2& start, const Vector2& end) {
    const StepSlot made = make(name);
    T* step = made.step->AddComponent<T>();
    step->logMiniLevel = true;
    step->targetRig = bone;
    step->dollRefAnim = doll.animator;
    // Exactly one of the three flags ends up true, since they are all compared with the same
    // `axis`.
    step->rotateOnXAxis = axis == Axis::X;
    step->rotateOnYAxis = axis == Axis::Y;
    step->rotateOnZAxis = axis == Axis::Z;
    // One entry, to match the single slider of this step.
    step->sliderStates = {false};
    const SliderParts parts = MakeSlider(made.ui, start, end);
    step->sliderComponents = parts.components;
    step->slider = parts.slider;
    step->endPoint = parts.end;
    step->tutorialParent = parts.hint;
    // The same object as `endPoint`: moving the end point also moves the point to face.
    step->facePoint = parts.end;
    step->fixTheDollLabel = Label(made.ui);
    return step;
}


// ---- limb swaps ------------------------------------------------------------------------------------------

// One swappable limb of the doll: its pieces' items, from the top bone down, and the bones they hang on.
struct SwapLimb {
    // Also the key of the limb's cached templates and part of its socket's name, so it has to
    // differ from limb to limb.
    const char* name;
    // Runs parallel to `bones`: items[i] hangs on bones[i]. The top-down order matters, because
    // StillLimb adds up the bones' offsets in this order and Socket hangs itself on the first
    // bone.
    std::vector<int> items;  // DollNew items, one per bone
    std::vector<Ref<Transform>> bones;
    Vector3 sensorAt;        // world point the new limb is brought to: inside the limb tool's reach
};

// BuildSwaps picks the limbs by position (0 left arm, 1 right arm, 2 left leg, 3 right leg), so a
// change of order here must be made there too.
std::vector<SwapLimb> SwapLimbs(const DollRig& rig) {
    // The doll faces the camera, so its right side is on the screen's left (negative world x). The arm sensors
    // sit by the hands, the highest a limb held in the hand can be brought.
    return {
        {"LeftArm", {6, 7, 8}, {rig.upperArmLeft, rig.foreArmLeft, rig.handLeft}, {0.32f, 1.3f, 0.0f}},
        {"RightArm", {9, 10, 11}, {rig.upperArmRight, rig.foreArmRight, rig.handRight}, {-0.32f, 1.3f, 0.0f}},
        {"LeftLeg", {12, 13}, {rig.thighLeft, rig.shinLeft}, {0.1f, 0.9f, 0.0f}},
        {"RightLeg", {14, 15}, {rig.thighRight, rig.shinRight}, {-0.1f, 0.9f, 0.0f}},
    };
}

// A variant counts when every item of the limb has it, hence the smallest list decides: items with
// 4, 4 and 3 objects give 3 variants. SIZE_MAX marks that no item was looked at, and a limb
// without items gives 0.
int VariantCount(const DollNew& doll, const SwapLimb& limb) {
    size_t count = SIZE_MAX;
    for (int item : limb.items) count = std::min(count, doll.GetObjects(item).size());
    return count == SIZE_MAX ? 0 : static_cast<int>(count);
}

// A still model of variant `variant` of the whole limb in its rest pose, from the doll's own pieces.
void StillLimb(GameObject* parent, const DollNew& doll, const SwapLimb& limb, int variant) {
    // Where the current piece goes, measured from the top bone, whose own offset is left out so
    // the model starts at its parent's origin. If the forearm sits 0.25 below the upper arm and
    // the hand 0.2 below the forearm, the hand's piece goes 0.45 down. Offsets alone are summed;
    // the bones' rotations are not applied.
    Vector3 at{0.0f};
    for (size_t b = 0; b < limb.items.size(); ++b) {
        if (b > 0) at += limb.bones[b]->LocalPosition();
        const GameObject* piece = doll.GetPart(limb.items[b], variant);
        // The offset was added before this check, so a missing piece leaves a gap and the pieces
        // below it keep their places.
        if (!piece) continue;
        GameObject* copy = GameObject::Create(piece->GetName(), parent);
        copy->GetTransform()->SetLocalPosition(at);
        // The copy uses the doll piece's own mesh and materials, not duplicates, so a change made
        // to those assets shows on both. A piece must carry a mesh filter and a renderer.
        copy->AddComponent<Engine::MeshFilter>()->SetSharedMesh(piece->GetComponent<Engine::MeshFilter>()->GetSharedMesh());
        const std::vector<Engine::Material*> slots = piece->GetComponent<Engine::Renderer>()->SharedMaterials();
        copy->AddComponent<Engine::MeshRenderer>()->SetSharedMaterials(slots);
    }
}

/// The loose and new limb templates of the run, made once from the first doll built and kept outside the scenes.
class LimbTemplates : public Engine::EngineService {
public:
    explicit LimbTemplates(Engine::Runtime&) {}

    // `loose` is one template holding all variants, while `added` has one template per variant, at
    // the variant's index.
    struct ForLimb {
        Ref<GameObject> loose;
        std::vector<Ref<GameObject>> added;
    };

    /// The templates of `limb`, its new limbs tagged `tag` for the sensor that is to meet them.
    const ForLimb& Of(const DollNew& doll, const SwapLimb& limb, const std::string& tag) {
        // The reference stays valid while other limbs are added, because map nodes don't move;
        // BuildSwaps relies on this when it hands the templates to its steps. The limb's name
        // alone is the key: once made, the templates are returned as they are, whatever doll or
        // tag is passed.
        ForLimb& made = made_[limb.name];
        if (made.loose) return made;
        const int variants = VariantCount(doll, limb);
        // Each variant child is its own still limb: the loose copy shows the one the doll wore, a new limb its own.
        auto variantsUnder = [&](GameObject* root, int shown, const Engine::Quaternion& turn) {
            // Every root gets a child for each variant and just the one at `shown` is active, so
            // switching variants means toggling children by index.
            for (int i = 0; i < variants; ++i) {
                GameObject* child = GameObject::Create(fmt::format("Variant {}", i), root);
                child->GetTransform()->SetLocalRotation(turn);
                StillLimb(child, doll, limb, i);
                child->SetActive(i == shown);
            }
        };
        GameObject* loose = GameObject::CreatePrefab(fmt::format("Loose {}", limb.name));
        // -1 matches no index, so all variants of the loose limb start hidden until the one to
        // show is switched on.
        variantsUnder(loose, -1, Engine::Rotations::Identity());
        made.loose = loose;
        // The swap holds a new limb at a fixed world rotation; its models are turned back so it faces the camera
        // as the doll's limbs do.
        const Engine::Quaternion facing = glm::inverse(Engine::Rotations::Euler(LimbSwap::kLimbRotation)) *
                                          Engine::Rotations::Euler({0.0f, 180.0f, 0.0f});
        // With 3 variants this makes 3 templates of 3 children each, template i showing child i.
        for (int i = 0; i < variants; ++i) {
            GameObject* limbObject = GameObject::CreatePrefab(fmt::format("New {} {}", limb.name, i));
            limbObject->SetTag(tag);
            // The turn sits on the children, so the root's rotation stays free for the swap to
            // set. With the root at kLimbRotation, that rotation and its inverse cancel and a half
            // turn about Y remains.
            variantsUnder(limbObject, i, facing);
            auto* box = limbObject->AddComponent<Engine::BoxCollider>();
            box->size = {0.25f, 0.25f, 0.25f};
            auto* follow = limbObject->AddComponent<MoveRaycaster>();
            follow->forLimbs = true;
            made.added.push_back(limbObject);
        }
        return made;
    }

private:
    std::map<std::string, ForLimb> made_;
};

template <class T>
T* SwapStep(const StepSlotMaker& make, const char* name, const DollContent& doll, const SwapLimb& limb,
            GameObject* socket, LimbsDetection::Limbs sensorLimb, const LimbTemplates::ForLimb& templates) {
    const StepSlot made = make(name);
    T* step = made.step->AddComponent<T>();
    step->logMiniLevel = true;
    // Fields named after the right arm serve whichever limb this step swaps: rightArmParent,
    // rightCollider and addLimbsRightArm are used for left limbs and legs as well.
    step->rightArmParent = socket;
    step->characterParent = doll.character->GetTransform();
    step->arm = socket;
    step->dollAnim = doll.animator;
    step->camera = made.camera;
    // A second camera position, 0.3 lower and 0.6 further along world +Z: a camera at (0, 1.5, -3)
    // gives (0, 1.2, -2.4). Without a camera the field keeps its default.
    if (made.camera) step->camPos = made.camera->GetTransform()->Position() + Vector3(0.0f, -0.3f, 0.6f);
    // The templates' fields name sides as the swap class reads them.
    LimbSwapTemplates& t = step->templates;
    (t.*step->Settings().looseTemplate) = templates.loose;
    (t.*step->Settings().newLimbTemplates) = templates.added;

    GameObject* ring = Panel("RemoveRing", made.ui, {0.0f, -500.0f}, {220.0f, 220.0f});
    step->fill = Image("Fill", ring, {0.0f, 0.0f}, {220.0f, 220.0f}, kTrack);
    step->fill->type = Engine::UI::Image::Type::Filled;
    step->fill->SetFillAmount(0.0f);
    ring->SetActive(false);
    step->fillParent = ring;
    step->fillParent2 = InactiveObject("AttachRing", made.ui);
    step->removeTutorial = Text("RemoveTutorial", made.ui, {0.0f, 700.0f}, "Hold the limb to take it off")->GetGameObject();
    step->removeTutorial->SetActive(false);

    GameObject* list = Panel("LimbSelection", made.ui, {0.0f, -700.0f}, {1000.0f, 200.0f});
    // Counted from the templates rather than from the doll, so button i has a template i behind
    // it.
    const int count = static_cast<int>(templates.added.size());
    for (int i = 0; i < count; ++i) {
        // Centres the row at a spacing of 240: three buttons stand at -240, 0 and 240. Four reach
        // from -460 to 460 with their width of 200, which still fits the list's 1000.
        const float x = (static_cast<float>(i) - 0.5f * static_cast<float>(count - 1)) * 240.0f;
        Engine::UI::Button* button = Button(fmt::format("Limb {}", i), list, {x, 0.0f}, fmt::format("{}", i + 1),
                                            {200.0f, 160.0f});
        // `i` is captured by value, so each button keeps its own index. The index counts from 0,
        // though the label shows i + 1.
        button->onClick.Add(step, [step, i] { step->addLimbsRightArm(i); });
    }
    list->SetActive(false);
    step->UISelection = list;

    GameObject* hold = Object("TempHold", made.step);
    // A world position, although the object is a child of the step; the sensor and the particles
    // below are placed the same way.
    hold->GetTransform()->SetPosition({0.55f, 0.8f, -0.4f});
    step->tempHold = hold->GetTransform();
    GameObject* sensor = Object("LimbSensor", made.step);
    sensor->GetTransform()->SetPosition(limb.sensorAt);
    auto* trigger = sensor->AddComponent<Engine::BoxCollider>();
    trigger->isTrigger = true;
    // Deep along z, so a limb held in front of the doll still meets it: around a sensor at z = 0
    // the box reaches from -0.4 to 0.4.
    trigger->size = {0.3f, 0.35f, 0.8f};
    sensor->AddComponent<LimbsDetection>()->limbs = sensorLimb;
    // Starts switched off, so a limb passing through sets nothing off until the sensor is
    // activated through `rightCollider`.
    sensor->SetActive(false);
    step->rightCollider = sensor;

    auto particles = [&](const char* particleName) {
        GameObject* effect = Object(particleName, made.step);
        effect->GetTransform()->SetPosition(limb.sensorAt);
        return effect->AddComponent<Engine::ParticleSystem>();
    };
    step->attach1 = particles("AttachParticles");
    step->EmojiTriggerParticle = particles("EmojiParticles");
    // Switches off the whole object of this effect, so it has to be activated before it can play;
    // the object of `attach1` stays active.
    step->EmojiTriggerParticle->GetGameObject()->SetActive(false);
    return step;
}

// The socket of a limb on the doll: under the limb's top bone, one child per variant standing for its pieces, and
// a box around the worn pieces (a little larger), so a press on the limb finds the socket before the pieces.
GameObject* Socket(const DollNew& doll, const SwapLimb& limb) {
    // The limb needs at least one bone, and the first must be set, as it is used unchecked.
    Transform* top = limb.bones.front().Get();
    GameObject* socket = Object(fmt::format("{} Socket", limb.name), top->GetGameObject());
    // Empty until the first mesh is found. Starting from a default box instead would stretch the
    // result to take in the bone's origin.
    std::optional<Engine::Bounds> around;
    for (int item : limb.items) {
        // The box is measured on variant 0 whichever variant is worn, and it keeps that size when
        // the limb is swapped.
        const GameObject* piece = doll.GetPart(item, 0);
        const auto* filter = piece ? piece->GetComponent<Engine::MeshFilter>() : nullptr;
        const Engine::Mesh* mesh = filter ? filter->GetSharedMesh() : nullptr;
        if (!mesh) continue;
        // Takes the mesh's bounds from the piece's space through the world into the top bone's
        // space, where the socket's collider lies. The result depends on the doll's pose at this
        // moment.
        const Engine::Bounds inTop =
            mesh->GetBounds().Transformed(top->WorldToLocalMatrix() * piece->GetTransform()->LocalToWorldMatrix());
        if (around) around->Encapsulate(inTop);
        else around = inTop;
    }
    auto* box = socket->AddComponent<Engine::BoxCollider>();
    // With no mesh found, the collider keeps its default centre and size.
    if (around) {
        box->center = around->center;
        // Adds 0.04 to the full size, that is 0.02 on each side: a limb 0.10 thick gets a box of
        // 0.14.
        box->size = around->Size() + Vector3(0.04f);
    }
    // Child i stands for variant i, the same numbering and names as in the limb templates, so an
    // index means the same limb in both.
    for (int i = 0; i < VariantCount(doll, limb); ++i) {
        GameObject* variant = Object(fmt::format("Variant {}", i), socket);
        auto* pieces = variant->AddComponent<LimbVariant>();
        for (int item : limb.items) pieces->pieces.emplace_back(doll.GetPart(item, i));
        // The limb's top piece decides for the whole limb: if its variant i is active, child i
        // starts active, whatever the lower pieces show.
        const GameObject* worn = doll.GetPart(limb.items.front(), i);
        variant->SetActive(worn && worn->ActiveSelf());
    }
    return socket;
}

void BuildSwaps(const StepSlotMaker& make, const DollContent& doll, std::vector<GameObject*>& optional) {
    // A doll without this component gets no swap steps; the repair steps are already built by
    // then.
    const DollNew* dollNew = doll.dollNew.Get();
    if (!dollNew) return;
    LimbTemplates& templates = Engine::Runtime::Current().Service<LimbTemplates>();
    const std::vector<SwapLimb> limbs = SwapLimbs(doll.rig);
    std::vector<GameObject*> sockets;
    // One socket per limb, in the order of `limbs`, so both lists can be indexed alike below.
    for (const SwapLimb& limb : limbs) sockets.push_back(Socket(*dollNew, limb));
    using Limbs = LimbsDetection::Limbs;
    // The entries of a braced list are evaluated from left to right, so the steps are created in
    // the order written, and they join `optional` in that order too.
    const Step* swaps[] = {
        SwapStep<AddDollPart>(make, "AddDollPart", doll, limbs[0], sockets[0], Limbs::leftArm,
                              templates.Of(*dollNew, limbs[0], "LeftArm")),
        SwapStep<RightArmRemoveAdd>(make, "RightArmRemoveAdd", doll, limbs[1], sockets[1], Limbs::rightArm,
                                    templates.Of(*dollNew, limbs[1], "RightArm")),
        // A leg sensor reacts to the other leg's tag, so a new leg is tagged for the sensor it is to meet.
        SwapStep<LeftLegRemoveAdd>(make, "LeftLegRemoveAdd", doll, limbs[2], sockets[2], Limbs::leftLeg,
                                   templates.Of(*dollNew, limbs[2], "RightLeg")),
        SwapStep<RightLegRemoveAdd>(make, "RightLegRemoveAdd", doll, limbs[3], sockets[3], Limbs::rightLeg,
                                    templates.Of(*dollNew, limbs[3], "LeftLeg")),
    };
    for (const Step* step : swaps) optional.push_back(step->GetGameObject());
}

}  // namespace

// Appends to `optional` without clearing it: first the 13 repair steps, then the 4 swap steps if
// the doll allows them.
void Limbs::Build(const StepSlotMaker& make, StepLoader& loader, const DollContent& doll,
                  std::vector<GameObject*>& optional) {
    const DollRig& rig = doll.rig;
    // The doll faces the camera, so its right limbs are drawn on the screen's left.
    auto* head = SingleBone<HeadFixing>(make, "FixHead", doll, rig.head, Axis::Y, {-1.2f, 6.3f}, {1.2f, 6.3f});
    auto* rightArm = WholeLimb<FixingRightArm>(make, "FixRightArm", doll, rig.upperArmRight, rig.foreArmRight);
    auto* leftArm = WholeLimb<FixingLeftArm>(make, "FixLeftArm", doll, rig.upperArmLeft, rig.foreArmLeft);
    auto* rightLeg = WholeLimb<FixingRightLeg>(make, "FixRightLeg", doll, rig.thighRight, rig.shinRight);
    auto* leftLeg = WholeLimb<FixingLeftLeg>(make, "FixLeftLeg", doll, rig.thighLeft, rig.shinLeft);
    // The single-bone sliders of the arms and legs start at the outer side and end nearer the
    // middle, 1.8 units (180 pixels) apart. The left limbs mirror the right ones: -3.2 to -1.4
    // here becomes 3.2 to 1.4 there.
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

    // Does two jobs in one call: it lists the step as optional and wraps it as a stage of a single
    // object. Calling it twice for one step would list the step twice.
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
    BuildSwaps(make, doll, optional);
}

// Hands the pose setup the script of each repair step. Whole-limb steps are looked up as drag
// scripts, the head and the single bones as rotate scripts. A stage that is empty or lacks the
// script gives null instead of failing.
void Limbs::PrepareBrokenPose(SetBodyPart& setup, const StepLoader& loader) {
    // Build puts one object in each repair stage, so the front one is the step itself.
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
