/*
 * Checks that copied paintable objects and cloned materials stay separate from their originals. A
 * copy gets its own picture and material at once, but the pixels are shared until one side is
 * painted. Stamps go through a brush whose return value is the number of surfaces hit, so 0 means
 * that nothing took the paint. Further tests cover a copy that has been unregistered from painting
 * and a component that replaces one material slot for as long as it lives.
 */
#include "engine/MaterialCloner.h"
#include "engine/PaintChangeCounter.h"
#include "tests/engine/PaintFixture.h"

#include <vector>

using namespace Engine;
using Glimmora::Testing::PaintTest;

namespace {

constexpr Color32 kRed{255, 0, 0, 255};

class PaintCopyTest : public PaintTest {
protected:
    /// A copy of `original` standing at x = `x`, away from the original's rays.
    GameObject* CopyAt(const Surface& original, float x) {
        GameObject* copy = Instantiate(original.object);
        copy->GetTransform()->SetPosition({x, 0, 0});
        return copy;
    }
    // Reads the shared list on purpose: asking a renderer for its own material can create a copy,
    // which would change the very thing under test. The slot must exist, as it is not checked.
    static Material* SlotMaterial(const GameObject& object, int slot) {
        return object.GetComponent<Renderer>()->SharedMaterials()[static_cast<size_t>(slot)];
    }
};

TEST_F(PaintCopyTest, ACopyPaintsOnItsOwnPicturesWhichShareTheOriginalsUntilPainted) {
    Texture2D* start = Gradient(32, 32);
    Surface original = MakeSurface(Primitives::SharedMesh(PrimitiveType::Quad), 32, 0, start);
    PaintSphere* brush = MakeBrush(Color::Red(), 0.1f);
    // Painted before copying, so that the copies start from a picture that already differs from
    // the start picture.
    ASSERT_EQ(StampAt(*brush, {-0.2f, 0, -5}), 1);

    std::vector<GameObject*> copies;
    // The copies stand at x = 3, 6, 9 and 12, far enough apart for a stamp to reach one of them
    // alone.
    for (int i = 1; i <= 4; ++i) copies.push_back(CopyAt(original, 3.0f * static_cast<float>(i)));
    for (GameObject* copy : copies) {
        auto* texture = copy->GetComponent<PaintableTexture>();
        ASSERT_NE(texture->Painting(), original.texture->Painting());
        EXPECT_TRUE(texture->Painting()->SharesPixelsWith(*original.texture->Painting())) << "no pixels of its own yet";
        EXPECT_TRUE(texture->StartPicture()->SharesPixelsWith(*start));
        EXPECT_NE(SlotMaterial(*copy, 0), SlotMaterial(*original.object, 0)) << "a material of its own";
        EXPECT_EQ(SlotMaterial(*copy, 0)->GetMainTexture(), texture->Painting());
    }
    EXPECT_EQ(SlotMaterial(*original.object, 0)->GetMainTexture(), original.texture->Painting());

    // Painting the copy leaves the original as it was, and the other way round.
    const std::vector<Color32> originalBefore = original.texture->Painting()->RawPixels();
    auto* first = copies[0]->GetComponent<PaintableTexture>();
    // The first copy stands at x = 3, so this hits its own point (0.2, 0.2). On a quad one unit
    // wide with 32 texels that is (0.2 + 0.5) * 32 = 22.4, hence texel 22 on both axes. The stamp
    // made before copying, at -0.2 and 0, falls on 9.6 and 16, hence texel (9, 16).
    ASSERT_EQ(StampAt(*brush, {3.2f, 0.2f, -5}), 1);
    EXPECT_FALSE(first->Painting()->SharesPixelsWith(*original.texture->Painting()));
    EXPECT_EQ(original.texture->Painting()->RawPixels(), originalBefore);
    EXPECT_EQ(Texel(*first->Painting(), 22, 22), kRed);
    EXPECT_EQ(Texel(*first->Painting(), 9, 16), kRed) << "it started from the original's paint";

    const std::vector<Color32> copyBefore = first->Painting()->RawPixels();
    ASSERT_EQ(StampAt(*brush, {0.2f, -0.2f, -5}), 1);
    EXPECT_EQ(first->Painting()->RawPixels(), copyBefore);
    // Copies that were not painted still share pixels with each other, even though the original
    // has been painted since.
    EXPECT_TRUE(copies[1]->GetComponent<PaintableTexture>()->Painting()->SharesPixelsWith(
        *copies[2]->GetComponent<PaintableTexture>()->Painting()));

    // Clearing goes back to the start picture, not to the painted state the copy was made from.
    first->Clear();
    EXPECT_EQ(first->Painting()->RawPixels(), start->RawPixels()) << "a copy clears to the shared start";
}

TEST_F(PaintCopyTest, UnregisteringACopysPaintablesLeavesTheOriginalUntouched) {
    Surface original = MakeSurface(Primitives::SharedMesh(PrimitiveType::Quad), 16, 0, Gradient(16, 16));
    auto* originalCounter = original.object->AddComponent<PaintChangeCounter>();
    GameObject* copy = CopyAt(original, 3.0f);
    const auto strip = [&] {
        // What a copy's clean-up does: each paintable's counter goes, its textures are unregistered.
        for (auto* paintable : copy->GetComponentsInChildren<Paintable>()) {
            if (auto* counter = paintable->GetComponent<PaintChangeCounter>()) Destroy(counter);
            for (auto* texture : paintable->GetGameObject()->GetComponents<PaintableTexture>()) paintable->Unregister(texture);
        }
        // Inside the helper, so that the destroyed counters are gone before a second run or the
        // checks look for them.
        runtime->FlushDestroyed();
    };
    strip();
    strip();  // a second raise finds nothing left to do

    // The texture component itself was not destroyed, only unregistered, so it can still be asked
    // for its picture.
    auto* copyTexture = copy->GetComponent<PaintableTexture>();
    EXPECT_EQ(copy->GetComponent<PaintChangeCounter>(), nullptr);
    EXPECT_EQ(copyTexture->GetPaintable(), nullptr);
    const std::vector<Color32> copyBefore = copyTexture->Painting()->RawPixels();
    PaintSphere* brush = MakeBrush(Color::Red(), 0.2f);
    EXPECT_EQ(StampAt(*brush, {3.0f, 0, -5}), 0);
    // Switching off and on is the point where a component might register itself again and undo the
    // clean-up.
    copy->SetActive(false);
    copy->SetActive(true);
    EXPECT_EQ(StampAt(*brush, {3.0f, 0, -5}), 0) << "switching the copy on again does not register it again";
    EXPECT_EQ(copyTexture->Painting()->RawPixels(), copyBefore);
    EXPECT_EQ(SlotMaterial(*copy, 0)->GetMainTexture(), copyTexture->Painting()) << "the copy still shows its picture";

    // From here on the original is tested: it must still be registered, take paint and count the
    // change, while the copy's pixels stay as they were.
    EXPECT_EQ(original.texture->GetPaintable(), original.object->GetComponent<Paintable>());
    EXPECT_EQ(StampAt(*brush, {0, 0, -5}), 1);
    EXPECT_GT(originalCounter->Ratio(), 0.0f);
    EXPECT_EQ(SlotMaterial(*original.object, 0)->GetMainTexture(), original.texture->Painting());
    EXPECT_EQ(copyTexture->Painting()->RawPixels(), copyBefore);
}

TEST_F(PaintCopyTest, AMaterialClonerGivesItsRendererAnOwnCopyOfOneSlot) {
    auto* shared = runtime->CreateOwned<Material>("Unlit");
    shared->SetName("Skin");
    auto* other = runtime->CreateOwned<Material>("Unlit");
    GameObject* object = Primitives::CreateObject(PrimitiveType::Quad);
    auto* renderer = object->GetComponent<MeshRenderer>();
    renderer->SetSharedMaterials(std::vector<Material*>{other, shared});
    // The argument is the slot to clone. Slot 1 is used so that slot 0 can show that its neighbour
    // is left alone.
    auto* cloner = object->AddComponent<MaterialCloner>(1);
    ASSERT_TRUE(cloner->Activated());
    Material* clone = renderer->SharedMaterials()[1];
    EXPECT_NE(clone, shared);
    EXPECT_EQ(clone->GetName(), "Skin (Clone)");
    EXPECT_EQ(renderer->SharedMaterials()[0], other) << "other slots stay shared";
    clone->SetMainColor(Color::Red());
    EXPECT_EQ(shared->GetMainColor(), Color::White());
    EXPECT_EQ(cloner->Activate(), clone) << "activating again keeps the clone";

    Destroy(cloner);
    // The slot is given back when the component is destroyed, so the flush must come before the
    // check. The clone pointer is not used after this.
    runtime->FlushDestroyed();
    EXPECT_EQ(renderer->SharedMaterials()[1], shared) << "the slot gets back what the clone was made from";
}

}  // namespace
