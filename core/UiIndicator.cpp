/*
 * Projects the target into screen space each frame, keeps the result inside margins derived from
 * the image size and places the arrow there. Nothing moves while the image, target or main camera
 * is absent.
 */
#include "core/UiIndicator.h"

#include "engine/Camera.h"
#include "engine/Screen.h"

#include <algorithm>

namespace Glimmora {

void UiIndicator::Update() {
    auto* image = img.Get();
    auto* goal = target.Get();
    auto* camera = Engine::Camera::Main();
    if (!image || !goal || !camera) return;

    const Engine::Rect rect = image->GetPixelAdjustedRect();
    // A 90-pixel-wide image on a 1080-pixel-wide screen gets a margin of 30, so x runs from 30 to
    // 1050.
    minX = rect.width / 3.0f;
    maxX = static_cast<float>(Engine::Screen::Width()) - minX;
    minY = rect.height / 3.0f;
    maxY = static_cast<float>(Engine::Screen::Height()) - minY;

    pos = camera->WorldToScreenPoint(goal->Position() + offset);
    const Engine::Vector3 toTarget = goal->Position() - GetTransform()->Position();
    if (glm::dot(toTarget, GetTransform()->Forward()) < 0.0f)
        pos.x = pos.x < static_cast<float>(Engine::Screen::Width() / 3) ? maxX : minX;

    pos.x = std::clamp(pos.x, minX, maxX);
    pos.y = std::clamp(pos.y, minY, maxY);
    image->GetTransform()->SetPosition({pos.x, pos.y, 0.0f});
}

}  // namespace Glimmora
