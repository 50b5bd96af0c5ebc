#pragma once
// Small paintable scenes for the mesh-painting tests: a mesh with a renderer, a mesh collider and a paintable
// texture, a sphere brush, and pictures with known texels.
#include "engine/GameObject.h"
#include "engine/Material.h"
#include "engine/Mesh.h"
#include "engine/MeshCollider.h"
#include "engine/MeshFilter.h"
#include "engine/MeshRenderer.h"
#include "engine/PaintSphere.h"
#include "engine/Paintable.h"
#include "engine/PaintableTexture.h"
#include "engine/Physics.h"
#include "engine/Primitives.h"
#include "engine/Texture2D.h"
#include "engine/Transform.h"
#include "tests/support/EngineFixture.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace Glimmora::Testing {

class PaintTest : public EngineTest {
protected:
    struct Surface {
        Engine::GameObject* object = nullptr;
        Engine::MeshRenderer* renderer = nullptr;
        Engine::PaintableTexture* texture = nullptr;
    };

    /// `mesh` at the origin scaled by `scale`, drawn with one white unlit material per slot (`slots` of them),
    /// with a mesh collider and a paintable texture of size x size on `slot` starting from `start` (white when
    /// null).
    Surface MakeSurface(Engine::Mesh* mesh, int size, int slot = 0, Engine::Texture2D* start = nullptr,
                        const Engine::Vector3& scale = {1.0f, 1.0f, 1.0f}, int slots = 1) {
        using namespace Engine;
        Surface s;
        s.object = GameObject::Create("Surface");
        s.object->GetTransform()->SetLocalScale(scale);
        s.object->AddComponent<MeshFilter>()->SetSharedMesh(mesh);
        s.renderer = s.object->AddComponent<MeshRenderer>();
        std::vector<Material*> materials;
        for (int i = 0; i < slots; ++i) {
            auto* material = runtime->CreateOwned<Material>("Unlit");
            material->SetName("Slot " + std::to_string(i));
            materials.push_back(material);
        }
        s.renderer->SetSharedMaterials(materials);
        s.object->AddComponent<MeshCollider>()->SetSharedMesh(mesh);
        s.object->SetActive(false);  // the texture is set up before it activates, as a scene builder does
        s.texture = s.object->AddComponent<PaintableTexture>();
        s.texture->materialSlot = slot;
        s.texture->width = size;
        s.texture->height = size;
        if (start) s.texture->SetTexture(start);
        s.object->SetActive(true);
        return s;
    }
    Surface MakeQuad(int size, const Engine::Vector3& scale = {1.0f, 1.0f, 1.0f}) {
        return MakeSurface(Engine::Primitives::SharedMesh(Engine::PrimitiveType::Quad), size, 0, nullptr, scale);
    }

    /// A sphere brush of `color` on an object of its own, hard-edged and replacing.
    Engine::PaintSphere* MakeBrush(const Engine::Color& color, float radius,
                                   Engine::PaintBlend kind = Engine::PaintBlend::Replace) {
        auto* brush = Engine::GameObject::Create("Brush")->AddComponent<Engine::PaintSphere>();
        brush->color = color;
        brush->radius = radius;
        brush->blendMode.kind = kind;
        return brush;
    }

    /// One stamp of `brush` where the ray from `origin` along `direction` hits; how many textures it painted.
    static int StampAt(const Engine::PaintSphere& brush, const Engine::Vector3& origin,
                       const Engine::Vector3& direction = {0.0f, 0.0f, 1.0f}) {
        Engine::RaycastHit hit;
        if (!Engine::Physics::Raycast(Engine::Ray(origin, direction), hit)) return 0;
        return brush.HandleHit(hit);
    }

    Engine::Texture2D* Solid(int width, int height, const Engine::Color& color) {
        auto* texture = runtime->CreateOwned<Engine::Texture2D>(width, height);
        std::vector<Engine::Color> colors(static_cast<size_t>(width) * static_cast<size_t>(height), color);
        texture->SetPixels(colors);
        return texture;
    }
    /// Every texel different: red along x, green along y, blue from both.
    Engine::Texture2D* Gradient(int width, int height) {
        auto* texture = runtime->CreateOwned<Engine::Texture2D>(width, height);
        for (int y = 0; y < height; ++y)
            for (int x = 0; x < width; ++x)
                texture->SetPixel(x, y, Engine::Color32{static_cast<uint8_t>(x * 255 / (width - 1)),
                                                        static_cast<uint8_t>(y * 255 / (height - 1)),
                                                        static_cast<uint8_t>((x * 7 + y * 3) % 256), 255}
                                            .ToColor());
        return texture;
    }

    static Engine::Color32 Texel(const Engine::Texture2D& texture, int x, int y) {
        return texture.RawPixels()[static_cast<size_t>(y) * static_cast<size_t>(texture.Width()) +
                                   static_cast<size_t>(x)];
    }
};

}  // namespace Glimmora::Testing
