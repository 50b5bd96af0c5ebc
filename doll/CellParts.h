#pragma once
// The parts of an item cell found by child position, the layout every cell template keeps (a template with a
// SelectorInfo too, since unlocking a cell always works by position):
//   child 0  the item picture (an image); its child 0 is the checkmark image
//   child 1  the lock holder; its child 0's child 0 is the cost text
//   child 2  the new-item marker
// Each answer is null when the cell lacks the part.
namespace Engine {
class GameObject;
namespace UI {
class Image;
class Text;
}  // namespace UI
}  // namespace Engine

namespace Glimmora {

struct CellParts {
    /// Child `index` of `object`, or null (also for a null object).
    static Engine::GameObject* Child(Engine::GameObject* object, int index);
    static Engine::UI::Image* Picture(Engine::GameObject* cell);
    static Engine::UI::Image* Checkmark(Engine::GameObject* cell);
    static Engine::GameObject* Lock(Engine::GameObject* cell);
    static Engine::UI::Text* CostText(Engine::GameObject* cell);
    static Engine::GameObject* NewMarker(Engine::GameObject* cell);
};

}  // namespace Glimmora
