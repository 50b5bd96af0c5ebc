#pragma once
// Sits on the main camera and makes it show the live virtual camera: the highest-priority enabled one. When
// the live one changes, the camera blends from where it is to the new view over `defaultBlend` seconds of game
// time (ease in and out); with no earlier view, or a blend of 0, it cuts. Stepped after late update.
#include "engine/Component.h"
#include "engine/VirtualCamera.h"

namespace Engine {

class CameraBrain : public Component {
public:
    /// Length of a blend between views, in seconds.
    float defaultBlend = 2.0f;

    /// True while the camera is on its way from one view to another.
    bool IsBlending() const { return blending; }
    /// The view shown (or being blended to), or null.
    VirtualCamera* ActiveVirtualCamera() const { return live.Get(); }
    /// How far the running blend is, 0..1 (1 when none runs).
    float BlendProgress() const;

    /// Picks the live view and moves the camera `seconds` further (the frame calls it; tests may too).
    void ManualUpdate(float seconds);

    void OnEnable() override;

private:
    void Apply(const CameraPose& pose);
    CameraPose CurrentPose() const;

    Ref<VirtualCamera> live;
    bool hadLive = false;
    bool blending = false;
    CameraPose from;
    float elapsed = 0.0f;
    float duration = 0.0f;
};

}  // namespace Engine
