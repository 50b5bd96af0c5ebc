/*
 * Boots the real game at a chosen level, steps it by frames and lays paint on a doll's head
 * without simulated input. Rows supplies texture coordinates, and Stroke turns each one into a
 * short ray whose hit goes straight to the tool's brush. Launch has to run first, because Frames
 * steps the runtime it boots and Stroke needs objects from the loaded scene.
 */
#include "tests/minigames/MakeUpSceneFixture.h"

#include "engine/GameObject.h"
#include "engine/PaintHitBetween.h"
#include "engine/PaintSphere.h"
#include "engine/Physics.h"
#include "engine/Transform.h"
#include "minigames/MakeUpPainting.h"
#include "scenes/DollMeshes.h"
#include "services/AdManager.h"

namespace Glimmora::Testing {

void MakeUpSceneTest::Launch(int levelIndex, bool adsOff, Harvane::QeltPlugins::SdkAdsMode ads) {
    FreshRuntime();
    Harvane::QeltPlugins::SdkSimulatorSettings sdk;
    sdk.adsMode = ads;
    Boot(levelIndex, sdk);
    // Set after Boot, so it does not cover anything the boot itself does with ads; without a
    // manager the flag is skipped.
    if (AdManager* ads = AdManager::instance.Get()) ads->disableAds = adsOff;
}

void MakeUpSceneTest::Frames(int count) {
    for (int i = 0; i < count; ++i) runtime->Step();
}

int MakeUpSceneTest::Stroke(const Engine::GameObject* tool, const Engine::GameObject* head,
                            const std::vector<Engine::Vector2>& points) {
    const Engine::PaintSphere* brush = MakeUpPainting::BrushOf(tool);
    if (!brush || !head) return 0;
    // Aimed as the tool's own stream aims: what it cannot see (a hair over the brow) does not stop it.
    const auto* stream = brush->GetGameObject()->GetComponent<Engine::PaintHitBetween>();
    const int layers = stream ? stream->layers : Engine::Physics::kDefaultRaycastLayers;
    int painted = 0;
    for (const Engine::Vector2& uv : points) {
        Engine::Vector3 p, n;
        Scenes::DollMeshes::HeadSurface(uv.x, uv.y, p, n);
        const Engine::Transform* t = head->GetTransform();
        const Engine::Vector3 point = t->TransformPoint(p);
        const Engine::Vector3 out = glm::normalize(t->TransformDirection(n));
        Engine::RaycastHit hit;
        // The ray starts 0.05 outside the surface and ends 0.05 beneath it. The nearest hit must
        // be the head itself, so a point covered by another object on these layers lays nothing.
        if (Engine::Physics::Raycast(Engine::Ray(point + out * 0.05f, -out), hit, 0.1f, layers) && hit.GetGameObject() == head)
            painted += brush->HandleHit(hit) > 0 ? 1 : 0;
    }
    return painted;
}

std::vector<Engine::Vector2> MakeUpSceneTest::Rows(float u0, float v0, float u1, float v1, float du, float dv) {
    std::vector<Engine::Vector2> points;
    // The 1e-6 slack keeps the last row and column when repeated float addition lands just above
    // the end value. Both spacings must be positive for the loops to end.
    for (float v = v0; v <= v1 + 1e-6f; v += dv)
        for (float u = u0; u <= u1 + 1e-6f; u += du) points.emplace_back(u, v);
    return points;
}

}  // namespace Glimmora::Testing
