/*
 * Builds a fixed picture to render: a camera aimed into a 512x512 texture, one light, and seven
 * simple shapes that make up a doll. One local helper makes every shape, giving it a mesh and a
 * material of its own and adding its triangles to the total. The returned struct holds plain
 * pointers to the camera and the texture, so they must not be used once the runtime that owns them
 * is gone.
 */
#include "bench/DollScene.h"

#include "engine/Camera.h"
#include "engine/GameObject.h"
#include "engine/Light.h"
#include "engine/Material.h"
#include "engine/Mesh.h"
#include "engine/MeshFilter.h"
#include "engine/MeshRenderer.h"
#include "engine/Primitives.h"
#include "engine/RenderTexture.h"
#include "engine/Runtime.h"
#include "engine/Texture2D.h"
#include "engine/Transform.h"

namespace GlimmoraBench {

using namespace Engine;

DollScene BuildDollScene(Runtime& runtime) {
    DollScene scene;
    scene.target = runtime.CreateOwned<RenderTexture>(512, 512, 24);
    GameObject* eye = GameObject::Create("Photo Camera");
    eye->GetTransform()->SetPosition({0.0f, 1.2f, -3.2f});
    scene.camera = eye->AddComponent<Camera>();
    scene.camera->SetTargetTexture(scene.target);
    GameObject* sun = GameObject::Create("Sun");
    sun->GetTransform()->SetEulerAngles({40.0f, 30.0f, 0.0f});
    sun->AddComponent<Light>();

    Texture2D* fabric = Texture2D::CreatePattern(Color(0.9f, 0.3f, 0.5f), "checker", 256, 256);
    // Takes the segment counts first, then the shape, placement and look. A null texture leaves
    // the part with its plain colour.
    auto part = [&](int longitude, int latitude, bool capsule, const Vector3& position, const Vector3& scale,
                    const Color& color, Texture* texture) {
        auto* mesh = runtime.CreateOwned<Mesh>();
        if (capsule) {
            Primitives::BuildCapsule(*mesh, longitude, latitude);
        } else {
            Primitives::BuildSphere(*mesh, longitude, latitude);
        }
        // Counted from the finished mesh, so the total follows the segment counts passed below.
        scene.triangles += mesh->TriangleCount();
        GameObject* object = GameObject::Create("Part");
        object->GetTransform()->SetPosition(position);
        object->GetTransform()->SetLocalScale(scale);
        object->AddComponent<MeshFilter>()->SetSharedMesh(mesh);
        auto* material = runtime.CreateOwned<Material>("Lit");
        material->SetMainColor(color);
        material->SetMainTexture(texture);
        object->AddComponent<MeshRenderer>()->SetSharedMaterial(material);
    };
    const Color skin(1.0f, 0.8f, 0.7f);
    part(40, 30, false, {0.0f, 2.1f, 0.0f}, {0.6f, 0.65f, 0.6f}, skin, nullptr);                    // head
    // Wider than the head (0.66 against 0.6) and 0.05 farther from the camera, which stands at z =
    // -3.2.
    part(32, 24, false, {0.0f, 2.25f, 0.05f}, {0.66f, 0.6f, 0.66f}, {0.4f, 0.2f, 0.1f}, nullptr);  // hair
    part(32, 24, true, {0.0f, 1.25f, 0.0f}, {0.55f, 0.6f, 0.4f}, Color::White(), fabric);          // dress
    // Mirrors the limbs about x = 0: the legs stand at -0.2 and 0.2, the arms at -0.42 and 0.42.
    for (float side : {-1.0f, 1.0f}) {
        part(16, 12, true, {0.2f * side, 0.4f, 0.0f}, {0.16f, 0.42f, 0.16f}, skin, nullptr);    // legs
        part(16, 12, true, {0.42f * side, 1.35f, 0.0f}, {0.12f, 0.36f, 0.12f}, skin, nullptr);  // arms
    }
    return scene;
}

}  // namespace GlimmoraBench
