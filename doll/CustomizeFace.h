#pragma once
// The face step: each face item is a texture stamped onto the head with the face-drawing brush. Choosing one
// restores the plain face first (the restoring painter fires), then arms the brush with the chosen texture; the
// brush shows only for a face other than the plain one. No rewarded video, price, haptic or client feedback.
// The step loader places no face step in a main level.
//
// Not here yet: turning the head (its rest pose after a choice, and the turning switched on a second after the
// step starts) and putting the brush's ray follower back in place; both come with the head-turning and
// ray-follower components.
#include "core/Step.h"
#include "engine/GameObject.h"
#include "engine/Object.h"
#include "engine/TextureAsset.h"

#include <cstdint>
#include <vector>

namespace Engine {
class PaintableTexture;
class PaintChangeCounter;
class PaintHitBetween;
class PaintSphere;
}  // namespace Engine

namespace Glimmora {

class CustomizeFace : public Step {
public:
    std::vector<Engine::Ref<Engine::TextureAsset>> faceTextures;  // entry 0 is the plain face
    Engine::Ref<Engine::GameObject> customizeUI;                   // the item group panel
    Engine::Ref<Engine::PaintableTexture> paintableHeadOriginal;   // the head's paintable texture
    Engine::Ref<Engine::PaintSphere> drawScript;                   // the face-drawing brush
    Engine::Ref<Engine::PaintHitBetween> undoRef;                  // paints once on demand: restores the face
    Engine::Ref<Engine::PaintChangeCounter> changeCounter;         // the change counter on the head
    Engine::Ref<Engine::TextureAsset> currentFaceTexture;

    /// The plain face is current; the brush is hidden.
    void Awake() override;
    /// Shows the category bar.
    void OnStepStart() override;
    /// Shows or hides the brush.
    void ToggleTool(bool enable);
    /// The item row's selector reports a chosen face here.
    void ChangeFaceTexture(int32_t index);
    /// The restoring painter fires once.
    void UndoFace();
    /// The level's starting face: the head's second paintable texture shows face `faceTextureIndexForStart`
    /// while this step is enabled, and the change counter runs only while it is not.
    void SetStartFace(int32_t faceTextureIndexForStart);

private:
    void Restore();
    Engine::TextureAsset* FaceAt(int32_t index) const;
};

}  // namespace Glimmora
