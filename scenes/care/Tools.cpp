/*
 * Builds three reusable pieces for the touch-driven care steps: a bare object carrying a
 * MoveRaycaster, a two-image radial gauge, and a full-panel drag area wired to a pivot turner. The
 * functions share nothing but the constants for the ring's look; each hangs its new objects under
 * a parent the caller passes in and links components by plain pointer. The gauge and the orbiting
 * tool must exist beforehand, because their fields are written here.
 */
#include "scenes/care/Tools.h"

#include "core/DragInput_UI.h"
#include "core/Utility.h"
#include "core/WaitForFill.h"
#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "engine/UIImage.h"
#include "minigames/MoveRaycaster.h"
#include "minigames/RaycasterRotateAround.h"
#include "scenes/SceneKit.h"

namespace Glimmora::Scenes {

namespace {

constexpr Engine::Vector2 kRingSize{140.0f, 140.0f};
constexpr float kRingInset = 16.0f;
const Engine::Color kRingFrame{1.0f, 1.0f, 1.0f, 0.6f};
const Engine::Color kRingFill{1.0f, 0.55f, 0.75f, 1.0f};

}  // namespace

MoveRaycaster* FingerTool(const std::string& name, Engine::GameObject* parent, const Engine::Vector3& position) {
    Engine::GameObject* object = Object(name, parent);
    object->GetTransform()->SetPosition(position);
    return object->AddComponent<MoveRaycaster>();
}

void FillRing(WaitForFill& gauge, Engine::GameObject* stepUI, const Engine::Vector2& position) {
    Engine::UI::Image* frame = Image("FillBorder", stepUI, position, kRingSize, kRingFrame);
    frame->raycastTarget = false;
    // The fill is a child of the frame, so switching the frame on or off carries both images. Its
    // size is 140 - 16 = 124 each way, which leaves part of the frame showing as a rim.
    Engine::UI::Image* fill = Image("Fill", frame->GetGameObject(), {0.0f, 0.0f},
                                    kRingSize - Engine::Vector2(kRingInset), kRingFill);
    fill->raycastTarget = false;
    fill->type = Engine::UI::Image::Type::Filled;
    fill->fillMethod = Engine::UI::Image::FillMethod::Radial360;
    fill->SetFillAmount(0.0f);
    frame->GetGameObject()->SetActive(false);
    gauge.fillBorder = frame->GetGameObject();
    gauge.fillImage = fill;
}

RaycasterRotateAround* OrbitRig(Engine::GameObject* owner, Engine::Transform* pivot, Engine::GameObject* stepUI,
                                MoveRaycaster& tool) {
    Engine::GameObject* area = FullPanel("OrbitDragArea", stepUI);
    // Clear but hit: the drags land on it, and the tag lets the same press hold the tool.
    area->AddComponent<Engine::UI::Image>()->color = Engine::Color(1.0f, 1.0f, 1.0f, 0.0f);
    area->SetTag(Utility::kIgnoreRaycastTag);
    auto* drag = area->AddComponent<DragInput_UI>();
    auto* orbit = owner->AddComponent<RaycasterRotateAround>();
    orbit->targetLook = pivot;
    orbit->input = drag;
    tool.rotateAroundObj = true;
    tool.rotateAroundScriptRef = orbit;
    return orbit;
}

}  // namespace Glimmora::Scenes
