#include "minigames/LimbRepair.h"

#include "core/Utility.h"
#include "engine/GameObject.h"
#include "engine/Input.h"
#include "engine/Mathf.h"
#include "engine/Time.h"
#include "engine/UISlider.h"
#include "minigames/FixingBodyPart_DragPoint.h"
#include "minigames/FixingBodyPart_Rotate.h"

namespace Glimmora::LimbRepair {

namespace {

bool PointerOverUI() {
    Utility* utility = Utility::instance.Get();
    return utility && utility->CustomIsFingerOverUI();
}

}  // namespace

void DragReader::Read(const Direction& way, Engine::UI::Slider* slider, float speed) {
    if (PointerOverUI()) return;
    const Engine::Vector3 mouse = Engine::Input::MousePosition();
    const Engine::Vector2 pointer{mouse.x, mouse.y};
    if (Engine::Input::GetMouseButtonDown(0)) {
        lastMousePos = pointer;
        isActicated = true;
    }
    if (!isActicated) return;
    if (Engine::Input::GetMouseButton(0) && way.Any()) {
        delta = pointer - lastMousePos;
        if (way.Matches(delta) && slider) slider->SetValue(slider->Value() + speed * Engine::Time::DeltaTime());
        lastMousePos = pointer;
    }
    if (Engine::Input::GetMouseButtonUp(0)) isActicated = false;
}

float Bend(float broken, float good, float t) { return Engine::Mathf::LerpAngle(broken, good, t); }

bool IsRepairStep(const Step* step) {
    return dynamic_cast<const FixingBodyPart_DragPoint*>(step) || dynamic_cast<const FixingBodyPart_Rotate*>(step);
}

void SetShown(const Engine::Ref<Engine::GameObject>& object, bool shown) {
    if (Engine::GameObject* o = object.Get()) o->SetActive(shown);
}

}  // namespace Glimmora::LimbRepair
