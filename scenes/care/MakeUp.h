#pragma once
// The make-up stages of "Main" as content: the combined make-up step ("MakeUp"), the single steps ("EyeShadow",
// "EyeLash", "EyeBrow", "EyeBall", "LipPaint") and the fake eyelashes ("FakeEyelash"), each with its camera
// close on the face, its UI (item rows, fill bar, undo and finish controls), its tools and the close-up heads it
// paints. The make-up pictures and their masks are drawn in the head's texture layout (u around the head, 0.5 at
// the front; v from the chin up), once per runtime.
#include "engine/Object.h"

#include <vector>
#include "scenes/care/StepSlot.h"

namespace Engine {
class GameObject;
class Texture2D;
}  // namespace Engine

namespace Glimmora {
class StepLoader;
}

namespace Glimmora::Scenes {

struct DollContent;

namespace Care {

/// The kinds of make-up drawn on the head.
enum class MakeUpKind { EyeShadow, EyeLash, EyeBrow, LipPaint, Blush };

/// Builds the make-up steps and fills the loader's make-up fields; the step objects are added to `optional`.
void BuildMakeUp(const StepSlotMaker& make, StepLoader& loader, std::vector<Engine::GameObject*>& optional,
                 const DollContent& doll);

/// The texels where make-up of `kind` belongs (light and opaque there, clear elsewhere), at the layers' size.
Engine::Texture2D* MakeUpMask(MakeUpKind kind);
/// Item `index` of `kind`: the make-up's colour where it belongs, clear elsewhere.
Engine::Texture2D* MakeUpPicture(MakeUpKind kind, int index);
/// The size of the make-up layers.
constexpr int kLayerSize = 512;

}  // namespace Care
}  // namespace Glimmora::Scenes
