/*
 * Pins two transforms to their targets in Update and eases their scales in LateUpdate toward sizes
 * that OnProgressUpdate only stores; the bottle's fill level is eased separately, one step per
 * UpdateFillAmount call.
 */
#include "minigames/LiquidSoap.h"

#include "engine/Material.h"
#include "engine/Renderer.h"
#include "engine/Transform.h"

#include <algorithm>

namespace Glimmora {

namespace {

Engine::Vector3 Uniform(float scale) { return {scale, scale, scale}; }

}  // namespace

Smoother1D LiquidSoap::FullFill() {
    Smoother1D smoother(0.35f);
    // Starting at 1 matches the level for a value of 0, so the first call does not ease up from
    // empty.
    smoother.SetCurrent(1.0f);
    return smoother;
}

void LiquidSoap::Update() {
    if (Engine::Transform* end = bottom.Get(); end && bottomTarget)
        end->SetPositionAndRotation(bottomTarget->Position(), bottomTarget->Rotation());
    if (Engine::Transform* end = tail.Get(); end && tailTarget)
        end->SetPositionAndRotation(tailTarget->Position(), tailTarget->Rotation());
}

void LiquidSoap::LateUpdate() {
    if (Engine::Transform* end = bottom.Get()) end->SetLocalScale(bottomSmoother.Dampen(botTargetScale));
    if (Engine::Transform* end = tail.Get()) end->SetLocalScale(tailSmoother.Dampen(tailTargetScale));
}

void LiquidSoap::OnProgressUpdate(float lerp) {
    botTargetScale = Uniform(std::clamp(bottomCurve.Evaluate(lerp), 0.0f, 1.0f));
    tailTargetScale = Uniform(std::clamp(tailCurve.Evaluate(lerp), 0.0f, 1.0f));
}

void LiquidSoap::UpdateFillAmount(float value) {
    // The level is the inverse of the value: 0.25 aims at 0.75, and 1.2 is clamped to aim at 0.
    const float level = fillSmooth.Dampen(std::clamp(1.0f - value, 0.0f, 1.0f));
    if (Engine::Renderer* bottle = fill.Get())
        if (Engine::Material* material = bottle->GetMaterial()) material->SetFloat(liquidFillParameter, level);
}

}  // namespace Glimmora
