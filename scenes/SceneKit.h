#pragma once
// Building blocks for the scene builders: plain objects, UI canvases, panels, buttons, texts, images and
// sliders laid out in the reference resolution of a portrait phone (1080 x 1920). Builders use these the way
// an editor's menus would be used; everything returned is a fresh object of the scene being built.
#include "engine/Math.h"

#include <functional>
#include <string>

namespace Engine {
class GameObject;
class Material;
class RectTransform;
class Sprite;
namespace UI {
class Button;
class Image;
class Slider;
class Text;
}  // namespace UI
}  // namespace Engine

namespace Glimmora::Scenes {

/// A plain object, under `parent` when given.
Engine::GameObject* Object(const std::string& name, Engine::GameObject* parent = nullptr);
/// A plain object, inactive.
Engine::GameObject* InactiveObject(const std::string& name, Engine::GameObject* parent = nullptr);

/// A screen-space canvas scaled from the phone's reference resolution, drawn at `sortingOrder`.
Engine::GameObject* Canvas(const std::string& name, int sortingOrder = 0, Engine::GameObject* parent = nullptr);
/// A rectangle that fills its parent.
Engine::GameObject* FullPanel(const std::string& name, Engine::GameObject* parent);
/// A rectangle of `size` whose centre sits at `position` from the parent's centre.
Engine::GameObject* Panel(const std::string& name, Engine::GameObject* parent, const Engine::Vector2& position,
                          const Engine::Vector2& size);
Engine::RectTransform* RectOf(Engine::GameObject* object);

/// An image on a new rectangle.
Engine::UI::Image* Image(const std::string& name, Engine::GameObject* parent, const Engine::Vector2& position,
                         const Engine::Vector2& size, const Engine::Color& color = Engine::Color::White());
/// A text on a new rectangle.
Engine::UI::Text* Text(const std::string& name, Engine::GameObject* parent, const Engine::Vector2& position,
                       const std::string& text, const Engine::Vector2& size = {600.0f, 80.0f});
/// A button with a background image and a label.
Engine::UI::Button* Button(const std::string& name, Engine::GameObject* parent, const Engine::Vector2& position,
                           const std::string& label, const Engine::Vector2& size = {360.0f, 140.0f});
/// Every button under `root` (inactive ones too) plays the button sound when clicked.
void AddButtonSounds(Engine::GameObject* root);
/// The material of `key`, made the first time with `shader` and filled by `make`, then shared by every scene the
/// current runtime builds (the keys of all builders share one table).
Engine::Material* SharedMaterial(const std::string& key, const std::function<void(Engine::Material&)>& make,
                                 const char* shader = "Lit");
/// A horizontal slider from 0 to 1 with a fill.
Engine::UI::Slider* Slider(const std::string& name, Engine::GameObject* parent, const Engine::Vector2& position,
                           const Engine::Vector2& size = {800.0f, 60.0f});

}  // namespace Glimmora::Scenes
