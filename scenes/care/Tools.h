#pragma once
// Shared props of the hands-on steps' tools: a finger-following tool object, the fill ring of a tool that charges
// before it paints, and the orbit rig of a tool that circles the doll.
#include "engine/Math.h"

#include <string>

namespace Engine {
class GameObject;
class Transform;
}  // namespace Engine

namespace Glimmora {
class MoveRaycaster;
class RaycasterRotateAround;
class WaitForFill;
}  // namespace Glimmora

namespace Glimmora::Scenes {

/// A finger-following tool at `position` (world) under `parent`, in the plain mode until its settings say
/// otherwise; the caller adds its model, brushes and collider.
MoveRaycaster* FingerTool(const std::string& name, Engine::GameObject* parent, const Engine::Vector3& position);

/// The ring of `gauge` on `stepUI` at `position`: a hidden frame with a radial fill inside, neither taking touches.
void FillRing(WaitForFill& gauge, Engine::GameObject* stepUI, const Engine::Vector2& position);

/// Over the whole of `stepUI`, a drag area that lets touches through to the tools; horizontal drags on it turn
/// `pivot` through a pivot turner on `owner`, and `tool` (put in the orbit mode) takes its vertical drags.
RaycasterRotateAround* OrbitRig(Engine::GameObject* owner, Engine::Transform* pivot, Engine::GameObject* stepUI,
                                MoveRaycaster& tool);

}  // namespace Glimmora::Scenes
