#pragma once
// The body-paint step as content: the colour row, the spray can (drag moves it in front of the doll, holding
// charges it, then its front and back streams paint the doll's skin layer), the charge indicator, the undo and
// done controls and a fill watcher that shows the done control once enough of the skin is painted. Also the
// finishing sparkle after the make-up work, and face drawing with the horror ending it can lead to.
#include "engine/Object.h"

namespace Engine {
class GameObject;
class Transform;
}

namespace Glimmora {
class BodyPaint;
class DrawFace;
class Ending_Halloween;
class FinishMakeUp;
class Step;
}  // namespace Glimmora

namespace Glimmora::Scenes {

struct DollContent;

namespace CarePaint {

/// The layer of the doll's skin pieces: the spray's rays see only them, so clothes never catch the paint.
constexpr const char* kSkinLayer = "DollSkin";

/// Fills the body-paint step made under the steps manager, `ui` being its UI object.
void BuildBodyPaint(BodyPaint& step, Engine::GameObject* ui, const DollContent& doll);
/// Fills the face-drawing step: the designs, the confirm control, the pen (shown on confirmation) that draws on
/// the face's skin layer, the done control once enough of the design is drawn, and the step's `camera` following
/// the head.
void BuildDrawFace(DrawFace& step, Engine::GameObject* ui, Engine::Transform* camera, const DollContent& doll);
/// Fills the horror ending: its progress slider and the closing card whose button ends the level.
void BuildHalloweenEnding(Ending_Halloween& step, Engine::GameObject* ui);
/// Gives the face drawing its two endings; a level that draws a face gets the horror ending placed after its own.
void BindEndings(DrawFace& drawFace, Step& outro, Step* auction, Ending_Halloween& horror);
/// Fills the finishing sparkle step.
void BuildFinishMakeUp(FinishMakeUp& step, Engine::GameObject* ui);

}  // namespace CarePaint
}  // namespace Glimmora::Scenes
