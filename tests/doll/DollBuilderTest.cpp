#include "doll/DollNew.h"
#include "engine/Camera.h"
#include "engine/GameObject.h"
#include "engine/ImageConversion.h"
#include "engine/Light.h"
#include "engine/RenderTexture.h"
#include "engine/SoftwareRenderer.h"
#include "engine/Texture2D.h"
#include "engine/Transform.h"
#include "scenes/DollBuilder.h"
#include "tests/support/EngineFixture.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <string>

using namespace Engine;
using Glimmora::Scenes::DollBuilder;
using Glimmora::Scenes::DollContent;
using Glimmora::Testing::EngineTest;

namespace {

class DollBuilderTest : public EngineTest {
protected:
    DollContent doll;
    Ref<Camera> camera;
    RenderTexture* picture = nullptr;

    // The stage as the level's steps see it: the step cameras' pose and the scene's light.
    void BuildStage(int width = 270, int height = 480) {
        LoadScene("Main", [&] {
            GameObject* eye = GameObject::Create("Main Camera");
            eye->SetTag("MainCamera");
            eye->GetTransform()->SetPosition({0.0f, 1.2f, -3.0f});
            camera = eye->AddComponent<Camera>();
            GameObject* light = GameObject::Create("Directional Light");
            light->GetTransform()->SetEulerAngles({50.0f, -30.0f, 0.0f});
            light->AddComponent<Light>();
            doll = DollBuilder::Build(GameObject::Create("Stage"));
        });
        picture = runtime->CreateOwned<RenderTexture>(width, height);
        camera->SetTargetTexture(picture);
    }
    void Draw(const char* name) {
        camera->Render();
        Texture2D copy(picture->Width(), picture->Height());
        copy.SetPixels32(picture->ColorPixels());
        Save(copy, name);
    }
    // Pictures for a person to look at, when asked for.
    static void Save(const Texture2D& copy, const std::string& name) {
        const char* folder = std::getenv("GLIMMORA_DOLL_PICTURES");
        if (!folder) return;
        const std::vector<uint8_t> png = ImageConversion::EncodeToPNG(copy);
        std::ofstream(std::string(folder) + "/" + name + ".png", std::ios::binary)
            .write(reinterpret_cast<const char*>(png.data()), static_cast<std::streamsize>(png.size()));
    }
};

TEST_F(DollBuilderTest, Look) {
    BuildStage(540, 960);
    Draw("front");
    camera->GetTransform()->SetPosition({0.0f, 2.3f, -1.2f});
    Draw("face");
    camera->GetTransform()->SetPosition({0.0f, 0.6f, 3.0f});
    camera->GetTransform()->SetEulerAngles({0.0f, 180.0f, 0.0f});
    Draw("back");
    camera->GetTransform()->SetPosition({0.0f, 1.2f, -3.0f});
    camera->GetTransform()->SetEulerAngles({0.0f, 0.0f, 0.0f});
    Texture2D sheet(6 * 270, 480);
    Texture2D faces(6 * 270, 480);
    for (int k = 0; k < 6; ++k) {
        auto show = [&](const DollContent::Models& models) {
            for (size_t i = 0; i < models.size(); ++i) models[i]->SetActive(static_cast<int>(i) == k);
        };
        show(doll.hairModels);
        show(doll.topModels);
        show(doll.shoeModels);
        show(doll.jewelryModels);
        Frames(1);
        for (Texture2D* into : {&sheet, &faces}) {
            camera->GetTransform()->SetPosition(into == &sheet ? Vector3(0.0f, 1.2f, -3.0f) : Vector3(0.0f, 2.3f, -0.8f));
            camera->Render();
            const auto& pixels = picture->ColorPixels();
            for (int y = 0; y < 480; ++y)
                for (int x = 0; x < 270; ++x) {
                    const Color32 c = pixels[static_cast<size_t>(y * 540 * 2 + x * 2)];
                    into->SetPixel(k * 270 + x, y, Color(c.r / 255.0f, c.g / 255.0f, c.b / 255.0f, 1.0f));
                }
        }
    }
    Save(sheet, "variants");
    Save(faces, "faces");
}

}  // namespace
