#pragma once
// A screen-space canvas with an event system on the engine test runtime, and helpers that place widgets on it
// and play pointer gestures through the input driver.
#include "engine/Canvas.h"
#include "engine/EventSystem.h"
#include "engine/GameObject.h"
#include "engine/InputDriver.h"
#include "engine/RectTransform.h"
#include "engine/Screen.h"
#include "engine/UIImage.h"
#include "engine/UISelectable.h"
#include "tests/support/EngineFixture.h"

#include <string>
#include <type_traits>

namespace Glimmora::Testing {

class UITest : public EngineTest {
protected:
    UITest() {
        Engine::Screen::SetResolution(1080, 1920);
        canvasObject = Engine::GameObject::CreateWithTransform<Engine::RectTransform>("Canvas");
        canvas = canvasObject->AddComponent<Engine::Canvas>();
        events = Engine::GameObject::Create("EventSystem")->AddComponent<Engine::EventSystem>();
    }

public:
    /// A rectangle of `size` centred `offset` pixels from its parent's centre.
    static Engine::RectTransform* Place(const std::string& name, Engine::GameObject* parent, Engine::Vector2 offset,
                                        Engine::Vector2 size) {
        auto* rect = static_cast<Engine::RectTransform*>(
            Engine::GameObject::CreateWithTransform<Engine::RectTransform>(name, parent)->GetTransform());
        rect->SetSizeDelta(size);
        rect->SetAnchoredPosition(offset);
        return rect;
    }

    /// A widget of type W on a new rectangle.
    template <class W>
    W* Add(const std::string& name, Engine::GameObject* parent, Engine::Vector2 offset, Engine::Vector2 size) {
        return Place(name, parent, offset, size)->GetGameObject()->template AddComponent<W>();
    }

    /// A widget of type W on a new rectangle that shows an image (what pointer hits land on).
    template <class W>
    W* AddOnImage(const std::string& name, Engine::GameObject* parent, Engine::Vector2 offset, Engine::Vector2 size) {
        auto* image = Add<Engine::UI::Image>(name, parent, offset, size);
        W* widget = image->GetGameObject()->template AddComponent<W>();
        if constexpr (std::is_base_of_v<Engine::UI::Selectable, W>) widget->targetGraphic = image;
        return widget;
    }

protected:
    /// Steps frames until frame `last` has run.
    void RunThrough(int64_t last) {
        while (runtime->frameCount < last) runtime->Step();
    }

    void Click(Engine::Vector2 screenPoint) { RunThrough(Driver().Click(screenPoint)); }
    void Click(const Engine::Component* widget) {
        RunThrough(Driver().Click(*static_cast<Engine::RectTransform*>(widget->GetTransform())));
    }

    Engine::InputDriver& Driver() { return runtime->Service<Engine::InputDriver>(); }

    /// The screen centre (540, 960).
    static constexpr Engine::Vector2 kCentre{540.0f, 960.0f};

    Engine::GameObject* canvasObject = nullptr;
    Engine::Canvas* canvas = nullptr;
    Engine::EventSystem* events = nullptr;
};

}  // namespace Glimmora::Testing
