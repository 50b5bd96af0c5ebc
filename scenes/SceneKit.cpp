/*
 * Builds scene objects in layers: Panel makes a rectangle on the UI layer, Image and Text put a
 * graphic on one, and Button and Slider combine these into controls. The helpers attach what they
 * make to the given parent and return the object or the component that the caller goes on to wire
 * up. Materials work differently: SharedMaterial keeps them in a service of the current runtime
 * and hands out the same one again.
 */
#include "scenes/SceneKit.h"

#include "engine/Canvas.h"
#include "engine/CanvasScaler.h"
#include "engine/GameObject.h"
#include "engine/Material.h"
#include "engine/RectTransform.h"
#include "engine/Runtime.h"
#include "engine/UIButton.h"
#include "engine/UIImage.h"
#include "engine/UISlider.h"
#include "engine/UIText.h"
#include "services/ButtonSFX.h"

#include <map>

namespace Glimmora::Scenes {

using Engine::GameObject;
using Engine::RectTransform;
using Engine::Vector2;

GameObject* Object(const std::string& name, GameObject* parent) { return GameObject::Create(name, parent); }

GameObject* InactiveObject(const std::string& name, GameObject* parent) {
    GameObject* object = GameObject::Create(name, parent);
    object->SetActive(false);
    return object;
}

// The cast is unchecked, so pass only objects created with a RectTransform, such as those from
// Canvas, FullPanel or Panel.
RectTransform* RectOf(GameObject* object) { return static_cast<RectTransform*>(object->GetTransform()); }

namespace {

/// The builders' materials for the run, by key.
class SharedMaterials : public Engine::EngineService {
public:
    explicit SharedMaterials(Engine::Runtime&) {}
    std::map<std::string, Engine::Ref<Engine::Material>> byKey;
};

}  // namespace

Engine::Material* SharedMaterial(const std::string& key, const std::function<void(Engine::Material&)>& make,
                                 const char* shader) {
    Engine::Runtime& runtime = Engine::Runtime::Current();
    // Indexing adds an empty slot for a new key. References into a std::map survive later
    // insertions, so `make` may itself request materials under other keys.
    Engine::Ref<Engine::Material>& slot = runtime.Service<SharedMaterials>().byKey[key];
    // The first caller of a key decides its look: for a filled slot, a later call's `make` and
    // `shader` are ignored, so different looks need different keys.
    if (!slot) {
        auto* material = runtime.CreateOwned<Engine::Material>(shader);
        material->SetName(key);
        make(*material);
        // The slot is filled only after `make` has run, so `make` must not request its own key: it
        // would find the slot still empty and start again.
        slot = material;
    }
    return slot.Get();
}

GameObject* Canvas(const std::string& name, int sortingOrder, GameObject* parent) {
    GameObject* object = GameObject::CreateWithTransform<RectTransform>(name, parent);
    auto* canvas = object->AddComponent<Engine::Canvas>();
    canvas->sortingOrder = sortingOrder;
    auto* scaler = object->AddComponent<Engine::CanvasScaler>();
    scaler->uiScaleMode = Engine::CanvasScaler::ScaleMode::ScaleWithScreenSize;
    scaler->referenceResolution = {1080.0f, 1920.0f};
    scaler->matchWidthOrHeight = 0.5f;
    object->SetLayer(5);  // "UI"
    return object;
}

GameObject* FullPanel(const std::string& name, GameObject* parent) {
    GameObject* object = GameObject::CreateWithTransform<RectTransform>(name, parent);
    RectTransform* rect = RectOf(object);
    // The anchors sit on the parent's corners, so a zero size delta means exactly the parent's
    // size, even when that changes.
    rect->SetAnchors({0.0f, 0.0f}, {1.0f, 1.0f});
    rect->SetSizeDelta({0.0f, 0.0f});
    rect->SetAnchoredPosition({0.0f, 0.0f});
    object->SetLayer(5);
    return object;
}

GameObject* Panel(const std::string& name, GameObject* parent, const Vector2& position, const Vector2& size) {
    GameObject* object = GameObject::CreateWithTransform<RectTransform>(name, parent);
    RectTransform* rect = RectOf(object);
    rect->SetSizeDelta(size);
    rect->SetAnchoredPosition(position);
    object->SetLayer(5);
    return object;
}

Engine::UI::Image* Image(const std::string& name, GameObject* parent, const Vector2& position, const Vector2& size,
                         const Engine::Color& color) {
    auto* image = Panel(name, parent, position, size)->AddComponent<Engine::UI::Image>();
    image->color = color;
    return image;
}

Engine::UI::Text* Text(const std::string& name, GameObject* parent, const Vector2& position, const std::string& text,
                       const Vector2& size) {
    auto* label = Panel(name, parent, position, size)->AddComponent<Engine::UI::Text>();
    label->SetText(text);
    // Touches pass through the text to whatever lies beneath it, such as the background of a
    // Button.
    label->raycastTarget = false;
    return label;
}

Engine::UI::Button* Button(const std::string& name, GameObject* parent, const Vector2& position,
                           const std::string& label, const Vector2& size) {
    GameObject* object = Panel(name, parent, position, size);
    auto* background = object->AddComponent<Engine::UI::Image>();
    auto* button = object->AddComponent<Engine::UI::Button>();
    button->targetGraphic = background;
    // The label takes the button's full size, so a caption is laid out within the whole face.
    Text("Text", object, {0.0f, 0.0f}, label, size);
    return button;
}

void AddButtonSounds(GameObject* root) {
    for (Engine::UI::Button* button : root->GetComponentsInChildren<Engine::UI::Button>(true)) {
        GameObject* object = button->GetGameObject();
        // Buttons that already have the component are skipped, so overlapping roots or repeated
        // calls add no second one. Buttons created after the call get none, so call this once the
        // UI is built.
        if (!object->GetComponent<ButtonSFX>()) object->AddComponent<ButtonSFX>()->thisButton = button;
    }
}

Engine::UI::Slider* Slider(const std::string& name, GameObject* parent, const Vector2& position, const Vector2& size) {
    GameObject* object = Panel(name, parent, position, size);
    object->AddComponent<Engine::UI::Image>()->color = Engine::Color(0.2f, 0.2f, 0.2f, 1.0f);
    GameObject* fill = FullPanel("Fill", object);
    // The fill covers its parent, so it must let touches through to the slider's own background.
    fill->AddComponent<Engine::UI::Image>()->raycastTarget = false;
    auto* slider = object->AddComponent<Engine::UI::Slider>();
    slider->fillRect = RectOf(fill);
    return slider;
}

}  // namespace Glimmora::Scenes
