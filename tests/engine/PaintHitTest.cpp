/*
 * Tests the components that decide where a brush paints: from the pointer, straight ahead, along a
 * segment between two transforms, and along a stored stroke. Each test builds a 64 x 64 quad at
 * the origin, puts a hard red brush and one hit component on a tool object, then runs frames or
 * calls the component directly. Results are read back from the painting, as single texels or as a
 * row of text in which gaps show up as dots.
 */
#include "engine/Camera.h"
#include "engine/InputDriver.h"
#include "engine/PaintHitBetween.h"
#include "engine/PaintHitForward.h"
#include "engine/PaintHitScreen.h"
#include "engine/PaintStroke.h"
#include "tests/engine/PaintFixture.h"

#include <string>
#include <vector>

using namespace Engine;
using Glimmora::Testing::PaintTest;

namespace {

// Compared exactly, which works because the tool's brush is hard-edged and replaces: a texel is
// either pure red or untouched.
constexpr Color32 kRed{255, 0, 0, 255};
constexpr Color32 kWhite{255, 255, 255, 255};

class PaintHitTest : public PaintTest {
protected:
    /// A hard red brush with a hit component of type T on a tool at `position`, facing +z.
    template <class T>
    T* MakeTool(const Vector3& position, float radius = 0.05f) {
        GameObject* tool = GameObject::Create("Tool");
        tool->GetTransform()->SetPosition(position);
        auto* brush = tool->AddComponent<PaintSphere>();
        brush->color = Color::Red();
        brush->radius = radius;
        brush->blendMode.kind = PaintBlend::Replace;
        return tool->AddComponent<T>();
    }
    /// Whether the texel under world point (x, y) of the unit quad at the origin is painted.
    static bool PaintedAt(const Surface& s, float x, float y) {
        // The quad spans -0.5 to 0.5, so x = -0.4 on a 64 texel wide painting gives 0.1 * 64 =
        // 6.4, texel 6. Points must lie below 0.5, since 0.5 itself would give index 64, past the
        // row.
        const Texture2D& painted = *s.texture->Painting();
        const int tx = static_cast<int>((x + 0.5f) * static_cast<float>(painted.Width()));
        const int ty = static_cast<int>((y + 0.5f) * static_cast<float>(painted.Height()));
        return Texel(painted, tx, ty) == kRed;
    }
    /// The painted runs along the row at height y, left to right, as a text of '#' and '.'.
    static std::string Row(const Surface& s, float y) {
        const Texture2D& painted = *s.texture->Painting();
        const int ty = static_cast<int>((y + 0.5f) * static_cast<float>(painted.Height()));
        std::string row;
        for (int x = 0; x < painted.Width(); ++x) row += Texel(painted, x, ty) == kRed ? '#' : '.';
        return row;
    }
};

TEST_F(PaintHitTest, ThePointerPainterFillsInBetweenFramesSoAFastDragLeavesNoGaps) {
    struct Case {
        const char* name;
        float spacing;
        bool gaps;
    };
    for (const Case& c : std::vector<Case>{{"filled in", 0.5f, false}, {"nothing filled in", 0.0f, true}}) {
        SCOPED_TRACE(c.name);
        Surface s = MakeQuad(64);
        GameObject* eye = GameObject::Create("Eye");
        // The test does not hand this camera to the painter; the tag is what marks it as the main
        // one.
        eye->SetTag("MainCamera");
        eye->GetTransform()->SetPosition({0, 0, -3});
        auto* camera = eye->AddComponent<Camera>();
        auto* painter = MakeTool<PaintHitScreen>({0, 0, -10}, 0.03f);
        painter->spacing = c.spacing;

        // Across most of the quad in one frame's move.
        const Vector3 from = camera->WorldToScreenPoint({-0.4f, 0, 0});
        const Vector3 to = camera->WorldToScreenPoint({0.4f, 0, 0});
        // The move covers 0.8 of the quad, about 51 texels, while the brush radius is under 2
        // texels. Two stamps at the ends alone would leave a wide gap, which is what the case
        // without spacing expects.
        InputDriver::Current().Drag({from.x, from.y}, {to.x, to.y}, 1);
        Frames(4);
        EXPECT_TRUE(PaintedAt(s, -0.4f, 0));
        EXPECT_TRUE(PaintedAt(s, 0.4f, 0));
        const std::string row = Row(s, 0);
        // Cut from the first painted texel to the last, so a dot left in the text is a gap and not
        // the bare quad beside the stroke.
        const std::string stroke = row.substr(row.find('#'), row.rfind('#') - row.find('#') + 1);
        EXPECT_EQ(stroke.find('.') != std::string::npos, c.gaps) << row;

        // Without a press nothing is painted.
        const std::vector<Color32> before = s.texture->Painting()->RawPixels();
        Frames(2);
        EXPECT_EQ(s.texture->Painting()->RawPixels(), before);
        Destroy(s.object);
        Destroy(eye);
        // The eye and tool go too, so that the next case has one main camera and one pointer
        // painter; the frame after this lets the destruction take effect.
        Destroy(painter->GetGameObject());
        Frames(1);
    }
}

TEST_F(PaintHitTest, TheForwardPainterPaintsEachFrameWhileSwitchedOn) {
    Surface s = MakeQuad(64);
    auto* painter = MakeTool<PaintHitForward>({-0.3f, 0, -2});
    Frames(1);
    EXPECT_TRUE(PaintedAt(s, -0.3f, 0));

    // Moved fast within one stroke: the way is filled in.
    painter->GetTransform()->SetPosition({0.3f, 0, -2});
    Frames(1);
    // The first dot after the first '#' must come right after the last '#', which means one
    // unbroken run. In "..###.." the run starts at 2, the next dot is at 5 and the last '#' is at
    // 4.
    EXPECT_EQ(Row(s, 0).find('.', Row(s, 0).find('#')), Row(s, 0).rfind('#') + 1) << Row(s, 0);

    // Switched off it paints nothing; switched on again it starts a new stroke.
    painter->SetEnabled(false);
    painter->GetTransform()->SetPosition({0.3f, 0.3f, -2});
    Frames(1);
    EXPECT_FALSE(PaintedAt(s, 0.3f, 0.3f));
    painter->SetEnabled(true);
    // A fill from (0.3, 0.3), where the tool stood while it was off, would cross (0, 0.3), the
    // point checked below.
    painter->GetTransform()->SetPosition({-0.3f, 0.3f, -2});
    Frames(1);
    EXPECT_TRUE(PaintedAt(s, -0.3f, 0.3f));
    EXPECT_FALSE(PaintedAt(s, 0.0f, 0.3f)) << "nothing filled in from before it was switched off";

    // Turned away from the quad it paints nothing.
    painter->GetTransform()->SetEulerAngles({0, 180, 0});
    // Taken after the turn: at z = -2 and rotated by 180 degrees about y, the tool looks along -z,
    // away from the quad.
    const std::vector<Color32> before = s.texture->Painting()->RawPixels();
    Frames(1);
    EXPECT_EQ(s.texture->Painting()->RawPixels(), before);
}

TEST_F(PaintHitTest, TheBetweenPainterPaintsAlongItsSegmentAndOnceOnDemand) {
    Surface s = MakeQuad(64);
    auto* between = MakeTool<PaintHitBetween>({0.2f, 0.2f, -2});
    // Kept off so that paint in the cases below comes from ManuallyHitNow and not from a frame.
    between->SetEnabled(false);
    GameObject* end = GameObject::Create("End");
    between->pointB = end->GetTransform();

    struct Case {
        const char* name;
        Vector3 start;
        Vector3 end;
        bool paints;
    };
    const std::vector<Case> cases = {
        {"through the quad", {0.2f, 0.2f, -2}, {0.2f, 0.2f, 2}, true},
        {"slanted through it", {-0.4f, -0.4f, -1}, {0.0f, -0.2f, 1}, true},
        {"ending short of it", {0.3f, -0.3f, -2}, {0.3f, -0.3f, -0.5f}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        between->GetTransform()->SetPosition(c.start);
        end->GetTransform()->SetPosition(c.end);
        between->ManuallyHitNow();
        // Where the line meets the quad's plane z = 0. The slanted case runs from z -1 to 1, so
        // the factor is 0.5 and the crossing is (-0.2, -0.3). For the short segment the factor is
        // 2 / 1.5, past its end, and the point is where a longer one would have hit. Start and end
        // need different z.
        const Vector3 crossing = glm::mix(c.start, c.end, -c.start.z / (c.end.z - c.start.z));
        EXPECT_EQ(PaintedAt(s, crossing.x, crossing.y), c.paints);
    }

    // Switched on it paints every frame.
    between->GetTransform()->SetPosition({-0.2f, 0.3f, -2});
    end->GetTransform()->SetPosition({-0.2f, 0.3f, 2});
    // This frame runs with the segment already through the quad, so the missing paint can be put
    // down to the switch.
    Frames(1);
    EXPECT_FALSE(PaintedAt(s, -0.2f, 0.3f)) << "switched off";
    between->SetEnabled(true);
    Frames(1);
    EXPECT_TRUE(PaintedAt(s, -0.2f, 0.3f));
}

TEST_F(PaintHitTest, AStrokeRepaintsWhatItCoversEachTimeItIsApplied) {
    Surface s = MakeQuad(64);
    auto* stroke = MakeTool<PaintStroke>({0, 0, -2});
    stroke->points = {{-0.3f, 0.1f, 0}, {0.3f, 0.1f, 0}};
    stroke->Apply();
    const std::vector<Color32> first = s.texture->Painting()->RawPixels();
    EXPECT_TRUE(PaintedAt(s, -0.3f, 0.1f));
    EXPECT_TRUE(PaintedAt(s, 0.0f, 0.1f)) << "the way between its points";
    EXPECT_FALSE(PaintedAt(s, 0.0f, -0.2f));

    s.texture->Clear();
    // This texel lies on the stroke: y = 0.1 gives 0.6 * 64 = 38.4, row 38. White here shows that
    // the second Apply starts from a bare quad, so equal pixels mean it painted the whole stroke
    // again.
    EXPECT_EQ(Texel(*s.texture->Painting(), 32, 38), kWhite);
    stroke->Apply();
    EXPECT_EQ(s.texture->Painting()->RawPixels(), first);
    EXPECT_EQ(stroke->applyCount, 2);
}

}  // namespace
