/*
 * Checks how the cloth painter turns vertex heights into allowed movement, and how it saves those
 * values to a JSON file and reads them back. Each test builds a small scene holding a skirt with a
 * mesh, a cloth and a painter, sets known coefficients, calls the painter and compares the cloth's
 * coefficients before and after. The cloth is the shared state: painting, saving and loading all
 * go through its coefficient list, which runs in vertex order. The load tests also depend on one
 * file in the fixture's data folder, so its contents must be set before the painter reads it.
 */
#include "doll/ClothPainter.h"

#include "engine/Cloth.h"
#include "engine/Files.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Mesh.h"
#include "engine/SkinnedMeshRenderer.h"
#include "engine/Transform.h"
#include "tests/support/EngineFixture.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace Engine;
using Glimmora::ClothPainter;
using Glimmora::Testing::EngineTest;

namespace {

/// A cloth whose vertices stand at the given heights (in the object's space), under a parent raised by 10.
class ClothPainterTest : public EngineTest {
protected:
    // Can be called again within a test: each call loads a fresh scene and points the three
    // references at the new objects. The coefficients are set after the scene is loaded, one for
    // each height, so the list length matches the mesh.
    void Build(const std::vector<float>& heights) {
        LoadScene("Main", [&] {
            GameObject* parent = GameObject::Create("Doll");
            parent->GetTransform()->SetPosition({0.0f, 10.0f, 0.0f});
            GameObject* object = GameObject::Create("Skirt", parent);
            mesh = runtime->CreateOwned<Mesh>();
            std::vector<Vector3> vertices;
            for (float h : heights) vertices.push_back({0.0f, h, 0.0f});
            mesh->SetVertices(vertices);
            object->AddComponent<SkinnedMeshRenderer>()->SetSharedMesh(mesh.Get());
            cloth = object->AddComponent<Cloth>();
            painter = object->AddComponent<ClothPainter>();
            painter->fallOff = AnimationCurve::Linear(0.0f, 0.2f, 1.0f, 0.8f);
        });
        std::vector<ClothSkinningCoefficient> start(heights.size());
        // Both distances differ from zero and the second grows with the index: vertex 0 gets 0.5
        // and 0.25, vertex 1 gets 0.5 and 0.5. A painter that overwrote or reordered the collision
        // distances would be noticed.
        for (size_t i = 0; i < start.size(); ++i) start[i] = {0.5f, 0.25f * static_cast<float>(i + 1)};
        cloth->SetCoefficients(start);
    }

    std::vector<float> MaxDistances() const {
        std::vector<float> values;
        for (const auto& c : cloth->Coefficients()) values.push_back(c.maxDistance);
        return values;
    }

    Ref<Mesh> mesh;
    Ref<Cloth> cloth;
    Ref<ClothPainter> painter;
};

// The curve is read at a vertex's rank by height, not at the height itself. With heights 3, 3, 0
// the order is vertex 2, 0, 1, at curve times 0, 0.5 and 1; the values 0.2, 0.5 and 0.8 times 5
// give 1, 2.5 and 4. A single vertex has rank 0 and no span to divide by, so it takes time 0.
TEST_F(ClothPainterTest, PaintSpreadsTheAllowedMovementAlongTheCurveFromLowestToHighest) {
    // Minimum 0 and maximum 5: the curve's 0.2 at the lowest vertex gives 1, its 0.8 at the highest 4.
    struct Case {
        const char* name;
        std::vector<float> heights;
        std::vector<float> maxDistances;
    };
    const Case cases[] = {
        {"two vertices, the higher first", {1.0f, -1.0f}, {4.0f, 1.0f}},
        {"three in order", {0.0f, 1.0f, 2.0f}, {1.0f, 2.5f, 4.0f}},
        {"equal heights keep the vertex order", {3.0f, 3.0f, 0.0f}, {2.5f, 4.0f, 1.0f}},
        {"a single vertex takes the curve's start", {2.0f}, {1.0f}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Build(c.heights);
        // A copy taken before painting, because Paint changes the cloth's own list.
        const std::vector<ClothSkinningCoefficient> before = cloth->Coefficients();
        painter->Paint();
        const std::vector<float> got = MaxDistances();
        ASSERT_EQ(got.size(), c.maxDistances.size());
        for (size_t i = 0; i < got.size(); ++i) EXPECT_NEAR(got[i], c.maxDistances[i], 1e-4f) << "vertex " << i;
        for (size_t i = 0; i < got.size(); ++i)
            EXPECT_EQ(cloth->Coefficients()[i].collisionSphereDistance, before[i].collisionSphereDistance);
        EXPECT_TRUE(painter->weightInfo.empty());
    }
}

// Unclamped, the curve's ends would give -1 * 5 = -5 and 2 * 5 = 10. The results must stop exactly
// at the limits 0 and 5, hence the comparison without a tolerance.
TEST_F(ClothPainterTest, PaintKeepsTheCurveWithinTheRange) {
    Build({0.0f, 1.0f});
    painter->fallOff = AnimationCurve::Linear(0.0f, -1.0f, 1.0f, 2.0f);
    painter->Paint();
    EXPECT_EQ(MaxDistances(), (std::vector<float>{0.0f, 5.0f}));
}

// The floats are compared exactly, so the file must hold enough digits to rebuild values such as
// 1/3 and 1e-7.
TEST_F(ClothPainterTest, StoredWeightsComeBackUnchanged) {
    Build({0.0f, 1.0f, 2.0f});
    // {maximum distance, collision sphere distance}
    cloth->SetCoefficients(std::vector<ClothSkinningCoefficient>{{1.0f / 3.0f, 0.1f}, {2.5f, 1e-7f}, {0.0f, 4.75f}});
    const std::vector<ClothSkinningCoefficient> saved = cloth->Coefficients();
    LogCapture log;
    painter->GetWeightData();
    EXPECT_TRUE(log.Contains("SAVED: " + painter->dataPath()));
    EXPECT_EQ(painter->dataPath(), (dataDir.Path() / "clothData.json").string());
    const std::string text = *Files::Read("clothData.json");
    EXPECT_NE(text.find("\n    \"coefficients\""), std::string::npos) << "written indented";
    // Wipes the values with three default coefficients, so that what is read back can come only
    // from the file.
    cloth->SetCoefficients(std::vector<ClothSkinningCoefficient>(3));
    painter->SetWeightData();
    const std::vector<ClothSkinningCoefficient> read = cloth->Coefficients();
    for (size_t i = 0; i < read.size(); ++i) {
        EXPECT_EQ(read[i].maxDistance, saved[i].maxDistance);
        EXPECT_EQ(read[i].collisionSphereDistance, saved[i].collisionSphereDistance);
    }
    // x is the collision sphere distance, y the maximum distance.
    EXPECT_NE(text.find("\"y\": 2.5"), std::string::npos) << text;
}

// Loading is all or nothing. In several cases the second entry is valid while the first is not,
// and the list has as many entries as the cloth has vertices, so neither a partial update nor a
// wrong count can explain the result.
TEST_F(ClothPainterTest, AMissingOrMalformedFileLeavesTheClothAsItIs) {
    struct Case {
        const char* name;
        const char* text;  // null: no file
        const char* warning;
    };
    const Case cases[] = {
        {"no file", nullptr, "NOT FOUND! "},
        {"not JSON", "{\"coefficients\": [", "is malformed"},
        {"not an object", "[1, 2]", "is malformed"},
        {"no coefficient list", "{\"weights\": []}", "is malformed"},
        {"a coefficient without y", "{\"coefficients\": [{\"x\": 1}, {\"x\": 1, \"y\": 2}]}", "is malformed"},
        {"a coefficient that is a number", "{\"coefficients\": [1, 2]}", "is malformed"},
        {"a text value", "{\"coefficients\": [{\"x\": 1, \"y\": \"far\"}, {\"x\": 1, \"y\": 2}]}", "is malformed"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Build({0.0f, 1.0f});
        // The data folder outlives a single case, so a file written by the case before would
        // otherwise still be there when the painter is expected to find none.
        Files::DeleteFile("clothData.json");
        if (c.text) {
            ASSERT_TRUE(Files::Write("clothData.json", c.text));
        }
        const std::vector<float> before = MaxDistances();
        LogCapture log;
        painter->SetWeightData();
        EXPECT_EQ(MaxDistances(), before);
        EXPECT_TRUE(log.ContainsFragment(c.warning));
        if (!c.text) {
            EXPECT_TRUE(log.Contains("NOT FOUND! " + painter->dataPath()));
        }
    }
}

}  // namespace
