/*
 * Builds the objects, components and links of six washing steps: soaping and wiping the face,
 * preparing the soap, soaping and rinsing the body, and cutting off the dress. Build first puts
 * paintable dirt layers on the doll, because the face steps need the face's position, change
 * counter and repaint stroke from that work. Each stage builder then asks the slot maker for its
 * step and fills it with tools, targets and UI. The two face steps share one set of bubbles, and
 * so do the two body steps. The step objects end up in the loader's lists and in the returned
 * list.
 */
#include "scenes/care/Washing.h"

#include "core/Bubble.h"
#include "core/DragInput_UI.h"
#include "core/Kestrova/Utility/Tweener.h"
#include "core/SetOrientation.h"
#include "core/StepLoader.h"
#include "doll/PickBlendShapeForCutting.h"
#include "engine/Animator.h"
#include "engine/AnimatorController.h"
#include "engine/Assets.h"
#include "engine/BoxCollider.h"
#include "engine/GameObject.h"
#include "engine/Material.h"
#include "engine/Mesh.h"
#include "engine/MeshFilter.h"
#include "engine/MeshRenderer.h"
#include "engine/PaintChangeCounter.h"
#include "engine/PaintHitBetween.h"
#include "engine/PaintSphere.h"
#include "engine/PaintStroke.h"
#include "engine/PaintableTexture.h"
#include "engine/Physics.h"
#include "engine/ParticleSystem.h"
#include "engine/Primitives.h"
#include "engine/Runtime.h"
#include "engine/SkinnedMeshRenderer.h"
#include "engine/SphereCollider.h"
#include "engine/Texture2D.h"
#include "engine/TextureAsset.h"
#include "engine/Transform.h"
#include "engine/UIButton.h"
#include "engine/UIImage.h"
#include "engine/UIText.h"
#include "minigames/Cleaning.h"
#include "minigames/LiquidSoap.h"
#include "minigames/MoveRaycaster.h"
#include "minigames/OverlayController.h"
#include "minigames/RemovingCloth.h"
#include "minigames/Rinsing.h"
#include "minigames/SoapFace.h"
#include "minigames/SoapPrepare.h"
#include "minigames/SoapPress.h"
#include "minigames/Soaping.h"
#include "minigames/ToolSelector.h"
#include "minigames/WipeFace.h"
#include "scenes/DollBuilder.h"
#include "scenes/DollMeshes.h"
#include "scenes/SceneKit.h"

#include <fmt/format.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>

namespace Glimmora::Scenes {

using Engine::Color;
using Engine::GameObject;
using Engine::Ref;
using Engine::Transform;
using Engine::Vector2;
using Engine::Vector3;
using Tweener = Kestrova::Utility::Tweener;

/// The foam of a bubble: shown by its "in" animation, gone with its "out".
class SoapFoam : public Engine::Component {
public:
    Ref<Engine::Renderer> foam;

    // Answers two message names and returns false for the rest, so other receivers' messages are
    // not claimed. The comparison with "ShowFoam" doubles as the new enabled state. With no
    // renderer behind `foam` the message still counts as handled.
    bool ReceiveMessage(std::string_view method, const Engine::MessageArgs&) override {
        if (method != "ShowFoam" && method != "HideFoam") return false;
        if (Engine::Renderer* shown = foam.Get()) shown->SetEnabled(method == "ShowFoam");
        return true;
    }
};

namespace {

// Also sizes the colour table in DirtyDresses, so a higher count needs a further colour there.
constexpr int kDirtyDresses = 3;
constexpr int kDirtLayerSlot = 1;  // the painted-skin slot of every paintable doll piece
constexpr int kLayerSize = 128;
constexpr const char* kCleanLayer = "Textures/Body/Clean Layer";
constexpr float kFaceDepth = 0.24f;  // how far in front of the face the face tools hover
// Bubbles and the tools' touch volumes stay out of the painting rays' way.
constexpr int kTouchLayer = Engine::Physics::kIgnoreRaycastLayer;

// The key names the shared material. Code that reuses a key, as both requests for "Glove" do,
// passes the same colour, so the look does not depend on which step is built first.
Engine::Material* Plain(const std::string& key, const Color& color) {
    return SharedMaterial(key, [&](Engine::Material& m) { m.SetMainColor(color); });
}

/// A shape made of the given primitive, without a collider: props never get in the way of the tools' rays.
GameObject* Prop(Engine::PrimitiveType type, const std::string& name, GameObject* parent, const Vector3& position,
                 const Vector3& scale, Engine::Material* material) {
    // `position` is in world space but `scale` is local, so under a scaled parent the caller
    // divides by the parent's scale. A null material leaves the primitive's own in place, which
    // the soap bottle uses to set its look afterwards.
    GameObject* object = Engine::Primitives::CreateObject(type, name, parent);
    if (auto* collider = object->GetComponent<Engine::Collider>()) Engine::Destroy(collider);
    object->GetTransform()->SetPosition(position);
    object->GetTransform()->SetLocalScale(scale);
    if (material) object->GetComponent<Engine::Renderer>()->SetSharedMaterial(material);
    return object;
}

// An empty marker at a world position, whatever the parent's own placement. The stages use these
// as tween targets and as parents for tools that move inside a rig.
GameObject* Point(const std::string& name, GameObject* parent, const Vector3& position) {
    GameObject* point = Object(name, parent);
    point->GetTransform()->SetPosition(position);
    return point;
}

// Rotation and scaling are switched off, leaving position as the tween's subject. Targets can
// therefore be bare points whose rotation and scale mean nothing.
Tweener* AddTweener(GameObject* object, float speed = 6.0f) {
    auto* tweener = object->AddComponent<Tweener>();
    tweener->speed = speed;
    tweener->rotation = false;
    tweener->scaling = false;
    return tweener;
}

// A one-shot effect that neither loops nor starts by itself, so it stays silent until the script
// holding it plays it. A particle born at the end of the 0.5 duration lives 0.6 more, so the burst
// needs about 1.1 to clear.
Engine::ParticleSystem* Burst(const std::string& name, GameObject* parent, const Vector3& position, const Color& color) {
    GameObject* object = Point(name, parent, position);
    auto* burst = object->AddComponent<Engine::ParticleSystem>();
    burst->main.loop = false;
    burst->main.duration = 0.5f;
    burst->main.startLifetime = 0.6f;
    burst->main.playOnAwake = false;
    burst->main.startColor = color;
    return burst;
}

/// A progress slider at the top of a step's UI (the steps manager hands it to the step).
void ProgressBar(GameObject* ui) { Slider("Progress", ui, {0.0f, 760.0f}, {700.0f, 50.0f}); }

// Returns the object so that a step can keep hold of its hint, as the dress cutting does with its
// swipe tutorial; the other steps drop the result.
GameObject* Hint(GameObject* ui, const char* text) {
    return Text("Hint", ui, {0.0f, -520.0f}, text)->GetGameObject();
}

// ---- the dirt layer ------------------------------------------------------------------------------------

/// The layer's material: white, so the layer's picture shows as painted (its clear texels show the skin).
Engine::Material* LayerMaterial() {
    return SharedMaterial("Washable Layer", [](Engine::Material& m) { m.SetMainColor(Color::White()); },
                          "Transparent");
}

/// The paintable dirt layer on `renderer`'s painted-skin slot: clear until the loader gives it dirt.
Engine::PaintableTexture* DirtLayer(Engine::Renderer* renderer) {
    // Slot 1 exists only on a renderer with at least two materials; a missing renderer or a
    // single-material one gives null. BuildFace stops early on that null, and BuildBodyDirt simply
    // moves on to the next piece.
    if (!renderer || renderer->MaterialCount() <= kDirtLayerSlot) return nullptr;
    GameObject* piece = renderer->GetGameObject();
    // A layer already on this slot is returned untouched, so asking twice for the same piece does
    // not stack a second layer or reset the first.
    for (auto* existing : piece->GetComponents<Engine::PaintableTexture>())
        if (existing->materialSlot == kDirtLayerSlot) return existing;
    // The list is copied, changed in one place and set back whole, so the piece's other slots keep
    // their materials.
    std::vector<Engine::Material*> slots = renderer->SharedMaterials();
    slots[kDirtLayerSlot] = LayerMaterial();
    renderer->SetSharedMaterials(slots);
    auto* layer = piece->AddComponent<Engine::PaintableTexture>();
    layer->materialSlot = kDirtLayerSlot;
    layer->width = kLayerSize;
    layer->height = kLayerSize;
    layer->startTexture = Engine::Resources::Load<Engine::TextureAsset>(kCleanLayer);
    // One overlay controller per piece is enough, so an existing one is kept.
    if (!piece->GetComponent<OverlayController>()) piece->AddComponent<OverlayController>();
    return layer;
}

/// Light over the front of the face in the head's texture layout (u around the head, 0.5 at the front; v from
/// the chin up): only the part the wiping tool can reach counts.
Engine::Texture2D* FaceMask() {
    // Made once, as the dirty dress is: every "Main" build asks for it, and the runtime keeps what it owns.
    static Ref<Engine::Texture2D> made;
    if (Engine::Texture2D* mask = made.Get()) return mask;
    constexpr int kSize = 64;
    auto* mask = Engine::Runtime::Current().CreateOwned<Engine::Texture2D>(kSize, kSize);
    made = mask;
    mask->SetName("Face Counter Mask");
    // Everything starts black, meaning not counted, and the loop below only turns on the face's
    // window.
    std::vector<Color> texels(static_cast<size_t>(kSize * kSize), Color::Black());
    for (int y = 0; y < kSize; ++y)
        for (int x = 0; x < kSize; ++x) {
            // The half texel puts the test at the texel's centre. Column 23 gives 23.5 / 64 =
            // 0.367 and stays black, column 24 gives 0.383 and turns white. The window comes to
            // columns 24 to 39 and rows 14 to 45, so 16 x 32 = 512 of the 4096 texels count.
            const float u = (static_cast<float>(x) + 0.5f) / kSize;
            const float v = (static_cast<float>(y) + 0.5f) / kSize;
            if (u > 0.38f && u < 0.62f && v > 0.22f && v < 0.72f)
                texels[static_cast<size_t>(y * kSize + x)] = Color::White();
        }
    mask->SetPixels(texels);
    mask->Apply();
    return mask;
}

// What the face steps take over from the face's set-up. `front` is filled in every case; the other
// three stay null when the head has no slot for a layer.
struct FaceContent {
    Ref<Engine::PaintableTexture> face;
    Ref<Engine::PaintChangeCounter> counter;
    Ref<Engine::PaintStroke> repaint;
    Vector3 front{0.0f};  // the middle of the face, world
};

// Needs the rig's head bone, since the face's position is worked out from it before the layer is
// tried. When no layer can be made, only `front` is returned and the loader's head and undo fields
// are left as they were.
FaceContent BuildFace(const DollContent& doll, StepLoader& loader) {
    FaceContent made;
    Engine::Renderer* head = doll.head.Get();
    Transform* headBone = doll.rig.head.Get();
    Vector3 point{0.0f};
    Vector3 normal{0.0f};
    // Asks for the surface point at the front of the head (0.5 around), a little under half way
    // up. The answer is in the head bone's space, so the bone turns it into a world position for
    // the cameras and tools.
    DollMeshes::HeadSurface(0.5f, 0.47f, point, normal);
    made.front = headBone->TransformPoint(point);
    made.face = DirtLayer(head);
    if (!made.face) return made;
    GameObject* headObject = head->GetGameObject();
    auto* counter = headObject->AddComponent<Engine::PaintChangeCounter>();
    counter->paintableTexture = made.face;
    counter->SetMask(FaceMask());
    made.counter = counter;

    // One stroke over the whole front of the face with an erasing brush: the face back to its starting picture.
    GameObject* stroke = Point("Face Repaint", doll.character.Get(), made.front - Vector3(0.0f, 0.0f, 0.4f));
    auto* eraser = stroke->AddComponent<Engine::PaintSphere>();
    eraser->radius = 0.045f;
    eraser->blendMode.kind = Engine::PaintBlend::Erase;
    auto* repaint = stroke->AddComponent<Engine::PaintStroke>();
    // A grid of 5 x 5 points, 0.04 apart. The limit is 0.081 rather than 0.08 so that rounding in
    // the repeated additions cannot drop the last row or column. The point farthest from its
    // neighbours, the middle of a grid cell, is about 0.028 from each corner, well inside the
    // eraser's 0.045 radius, so the stroke leaves no gaps.
    for (float y = -0.08f; y <= 0.081f; y += 0.04f)
        for (float x = -0.08f; x <= 0.081f; x += 0.04f) repaint->points.push_back({x, y, 0.0f});
    // The stroke stands 0.4 in front of the face, so a reach of 1 gets to the skin with room to
    // spare. Moving the stroke farther out must keep it below this value.
    repaint->maxDistance = 1.0f;
    made.repaint = repaint;

    loader.paintableHead = made.face;
    loader.undoRef = repaint;
    return made;
}

/// Every paintable skin piece carries the dirt layer. The doll's set-up hands the same layers to the body
/// texture handler, which dirties and cleans them, so they are made here only where a piece lacks one.
void BuildBodyDirt(const DollContent& doll) {
    DirtLayer(doll.body.Get());
    for (const auto& limb : doll.paintableLimbs) DirtLayer(limb.Get());
}

// ---- bubbles -------------------------------------------------------------------------------------------

Engine::AnimatorController* BubbleController() {
    return Engine::Resources::Load<Engine::AnimatorController>("Animations/SoapBubble");
}

/// One bubble at `localPoint` of `parent`, its foam hidden until soaped.
void AddBubble(GameObject* parent, int index, const Vector3& localPoint, float radius) {
    // `index` only serves the name; the place comes from `localPoint`, which must be in the
    // parent's space. The body and face callers pick parents whose space matches the surface they
    // sampled.
    GameObject* object = Object(fmt::format("Bubble {}", index), parent);
    object->SetLayer(kTouchLayer);
    object->GetTransform()->SetLocalPosition(localPoint);
    // Solid, not a trigger: the tools' touch volumes are the triggers, so a bubble resting on the doll's mesh
    // collider costs no contact test against it.
    object->AddComponent<Engine::SphereCollider>()->radius = radius;
    object->AddComponent<Engine::Animator>()->SetController(BubbleController());
    object->AddComponent<Bubble>();
    // The foam is scaled to 2.2 radii against a collider 2 radii across, so it covers the touch
    // volume: a radius of 0.024 gives 0.0528 against 0.048. Prop strips its collider, leaving the
    // bubble's own sphere as the one that is touched.
    GameObject* foam = Prop(Engine::PrimitiveType::Sphere, "Foam", object, object->GetTransform()->Position(),
                            Vector3(radius * 2.2f), Plain("Soap Foam", Color(0.97f, 0.98f, 1.0f, 1.0f)));
    auto* look = object->AddComponent<SoapFoam>();
    look->foam = foam->GetComponent<Engine::Renderer>();
    look->foam->SetEnabled(false);
}

/// Where a ray from the front (local +Z) toward -Z at (x, y) first meets the mesh, with that triangle's normal.
bool FrontHit(const Engine::Mesh& mesh, float x, float y, Vector3& point, Vector3& normal) {
    const std::vector<Vector3>& v = mesh.Vertices();
    const std::vector<int> triangles = mesh.Triangles();
    const Vector3 origin{x, y, 1.0f};
    const Vector3 direction{0.0f, 0.0f, -1.0f};
    float nearest = std::numeric_limits<float>::max();
    for (size_t t = 0; t + 2 < triangles.size(); t += 3) {
        const Vector3& a = v[static_cast<size_t>(triangles[t])];
        const Vector3 e1 = v[static_cast<size_t>(triangles[t + 1])] - a;
        const Vector3 e2 = v[static_cast<size_t>(triangles[t + 2])] - a;
        const Vector3 p = glm::cross(direction, e2);
        const float det = glm::dot(e1, p);
        // A determinant near zero means the triangle is edge-on to the ray or has no area;
        // dividing by it would give useless numbers. Only the size is checked, not the sign, so
        // triangles of either winding are accepted.
        if (std::fabs(det) < 1e-9f) continue;
        const Vector3 s = origin - a;
        // `u` and `w` are the hit's weights along the two edges. The point lies inside the
        // triangle when neither is negative and their sum is at most 1; u = 0.7 with w = 0.5
        // passes each test alone but fails on the sum.
        const float u = glm::dot(s, p) / det;
        if (u < 0.0f || u > 1.0f) continue;
        const Vector3 q = glm::cross(s, e1);
        const float w = glm::dot(direction, q) / det;
        if (w < 0.0f || u + w > 1.0f) continue;
        const float distance = glm::dot(e2, q) / det;
        // Drops hits behind the start and those farther than the best so far. A chest surface at z
        // = 0.1 is met at distance 0.9, so the back at z = -0.1, distance 1.1, is ignored
        // whichever triangle comes first.
        if (distance <= 0.0f || distance >= nearest) continue;
        nearest = distance;
        point = origin + direction * distance;
        normal = glm::normalize(glm::cross(e1, e2));
        // The winding decides which way the cross product points, so it is flipped to face the
        // ray. Callers push bubbles out along this normal and would otherwise bury some in the
        // body.
        if (normal.z < 0.0f) normal = -normal;
    }
    return nearest < std::numeric_limits<float>::max();
}

// World heights the plain following mode keeps its tools within, less the tools' own reach.
constexpr float kReachLow = 0.85f;
constexpr float kReachHigh = 1.78f;

/// 20 bubbles over the front of the torso, in rows from the waist to the chest, standing out far enough to show
/// over a dress.
GameObject* BodyBubbles(const DollContent& doll) {
    // The torso renderer must exist. Without a mesh, or with no vertex in the reachable band, the
    // result is an empty parent, so the steps still get an object to refer to.
    Engine::Renderer* torso = doll.body.Get();
    GameObject* parent = Object("Body Bubbles", torso->GetGameObject());
    const auto* filter = torso->GetComponent<Engine::MeshFilter>();
    const Engine::Mesh* mesh = filter ? filter->GetSharedMesh() : nullptr;
    if (!mesh) return parent;
    const Transform* space = torso->GetTransform();
    // The torso's height in its own space, kept where the tools reach.
    float low = std::numeric_limits<float>::max();
    float high = std::numeric_limits<float>::lowest();
    for (const Vector3& v : mesh->Vertices()) {
        // The band is tested in world height, since that is how the tools' limits are given, but
        // the minimum and maximum are kept in the torso's space, where the rays are cast.
        const float height = space->TransformPoint(v).y;
        if (height < kReachLow || height > kReachHigh) continue;
        low = std::min(low, v.y);
        high = std::max(high, v.y);
    }
    // Still the starting extremes, so no vertex fell within the band and there are no heights to
    // spread rows over.
    if (low > high) return parent;
    constexpr std::array<float, 4> kColumns = {-0.06f, -0.02f, 0.02f, 0.06f};
    constexpr int kRows = 5;
    int index = 0;
    for (int row = 0; row < kRows; ++row) {
        // Rows run from 15% to 70% of the usable height in steps of 13.75%. With low = 0 and high
        // = 0.4 the first row is at 0.06, the middle one at 0.17 and the last at 0.28.
        const float y = low + (high - low) * (0.15f + 0.55f * static_cast<float>(row) / (kRows - 1));
        for (float x : kColumns) {
            Vector3 point{0.0f};
            Vector3 normal{0.0f};
            // A column can miss a narrow torso; that bubble is left out, so 20 is the upper limit.
            // The index advances only on a hit, which keeps the names free of gaps.
            if (!FrontHit(*mesh, x, y, point, normal)) continue;
            // The centre stands 0.03 out along the normal with a radius of 0.024, so the collider
            // clears the sampled surface by 0.006.
            AddBubble(parent, index++, point + normal * 0.03f, 0.024f);
        }
    }
    return parent;
}

/// 12 bubbles over the cheeks, brow and chin, on the head's surface.
GameObject* FaceBubbles(const DollContent& doll) {
    // Hung on the head bone, not on the head's renderer, because HeadSurface gives its points in
    // the bone's space.
    GameObject* parent = Object("Face Bubbles", doll.rig.head->GetGameObject());
    constexpr std::array<float, 4> kAround = {0.43f, 0.475f, 0.525f, 0.57f};
    constexpr std::array<float, 3> kUp = {0.3f, 0.45f, 0.62f};
    int index = 0;
    for (float t : kUp)
        for (float u : kAround) {
            Vector3 point{0.0f};
            Vector3 normal{0.0f};
            DollMeshes::HeadSurface(u, t, point, normal);
            // No ray is needed here, as the surface is computed, so all 4 x 3 places get a bubble.
            // The offset of 0.008 is less than the 0.012 radius, so each collider sinks 0.004 into
            // the skin.
            AddBubble(parent, index++, point + normal * 0.008f, 0.012f);
        }
    parent->SetActive(false);
    return parent;
}

/// A finger-following tool in the axis-mapped mode: the finger's right moves it along world x, up along y,
/// within `reach` of where its rig stands.
MoveRaycaster* AxisTool(GameObject* tool, const Vector2& reachX, const Vector2& reachY) {
    auto* follow = tool->AddComponent<MoveRaycaster>();
    follow->changeAxes = true;
    follow->horizontalAffects = MoveRaycaster::Direction::Xaxis;
    follow->verticalAffects = MoveRaycaster::Direction::Yaxis;
    follow->clampXAxis = reachX;
    follow->clampYAxis = reachY;
    // An empty range on z keeps the tool at its rig's depth. The touch boxes and brush are sized
    // for that distance from the face.
    follow->clampZAxis = {0.0f, 0.0f};
    return follow;
}

// ---- the stages ----------------------------------------------------------------------------------------

/// A dress around the hips whose shape "Cut" opens it down the front.
Engine::Mesh* DirtyDressMesh() {
    // One mesh serves every dirty dress and is kept across builds; it is made again only if the
    // runtime no longer has it.
    static Ref<Engine::Mesh> made;
    if (Engine::Mesh* mesh = made.Get()) return mesh;
    auto* mesh = Engine::Runtime::Current().CreateOwned<Engine::Mesh>();
    DollMeshes::Dress(*mesh, 0);
    mesh->SetName("Dirty Dress");
    std::vector<Vector3> open;
    for (const Vector3& v : mesh->Vertices()) {
        // How far each vertex moves depends on how far forward it sits. At z = 0.04 the factor is
        // 0.5, so a vertex on the right shifts 0.045 sideways and 0.02 back; from z = 0.08 on it
        // gets the full 0.09 and 0.04. At z = 0 and behind nothing moves, so the back of the dress
        // holds still.
        const float frontness = std::clamp(v.z / 0.08f, 0.0f, 1.0f);
        // Vertices exactly on the centre line go to the right side, so each one has a direction
        // and the front parts there.
        const float side = v.x >= 0.0f ? 1.0f : -1.0f;
        open.push_back({side * 0.09f * frontness, 0.0f, -0.04f * frontness});
    }
    // The offsets must stay one per vertex and in vertex order. They describe the dress fully
    // open, at weight 100.
    mesh->AddBlendShapeFrame("Cut", 100.0f, std::move(open));
    made = mesh;
    return mesh;
}

// The dresses share a mesh and differ only in material. They hang on the hips bone and start
// inactive, so none shows until one is picked and switched on.
Washing::StepObjects DirtyDresses(const DollContent& doll) {
    static constexpr std::array<Color, kDirtyDresses> kColors = {
        Color(0.52f, 0.44f, 0.33f, 1.0f), Color(0.42f, 0.45f, 0.38f, 1.0f), Color(0.5f, 0.38f, 0.4f, 1.0f)};
    Washing::StepObjects dresses;
    for (int i = 0; i < kDirtyDresses; ++i) {
        GameObject* dress = InactiveObject(fmt::format("Dirty Dress {}", i), doll.rig.hips->GetGameObject());
        auto* skinned = dress->AddComponent<Engine::SkinnedMeshRenderer>();
        skinned->SetSharedMesh(DirtyDressMesh());
        skinned->SetSharedMaterial(Plain(fmt::format("Dirty Dress {}", i), kColors[static_cast<size_t>(i)]));
        // Index 0 takes the mesh's first blend shape, so a shape added ahead of "Cut" would be the
        // one driven instead.
        dress->AddComponent<PickBlendShapeForCutting>()->blendShapeIndexToUse = 0;
        AddTweener(dress, 3.0f);
        dresses.push_back(dress);
    }
    return dresses;
}

GameObject* BuildCutDress(const StepSlotMaker& makeStep, GameObject* stage) {
    const StepSlot slot = makeStep("CutDress");
    auto* cut = slot.step->AddComponent<RemovingCloth>();
    cut->logMiniLevel = true;
    // This target belongs to the stage and not to the step, so it does not move or switch off with
    // the step object.
    cut->dressCutDestination = Point("Dress Cut Destination", stage, {2.6f, 0.9f, 0.2f})->GetTransform();
    GameObject* scissors = Prop(Engine::PrimitiveType::Box, "Scissors", slot.step, {0.0f, 0.95f, -0.3f},
                                {0.03f, 0.12f, 0.02f}, Plain("Scissors", Color(0.75f, 0.78f, 0.82f, 1.0f)));
    cut->scissor = scissors->GetTransform();
    cut->scissionTweener = AddTweener(scissors, 4.0f);
    // Start and end differ only in height, 0.98 to 1.62, so the cut is a straight upward line of
    // 0.64 in front of the doll. It has to agree with the upward swipe the hint asks for.
    cut->scissorPosA = Point("Scissors Start", slot.step, {0.0f, 0.98f, -0.3f})->GetTransform();
    cut->scissorPosB = Point("Scissors End", slot.step, {0.0f, 1.62f, -0.3f})->GetTransform();
    cut->scissorDestination = Point("Scissors Away", slot.step, {1.6f, 2.4f, -0.6f})->GetTransform();
    cut->scissorPathFalloff = Engine::AnimationCurve::EaseInOut(0.0f, 0.0f, 1.0f, 1.0f);
    cut->EmojiTriggerPoints = InactiveObject("EmojiTriggerPoints", slot.step);

    ProgressBar(slot.ui);
    GameObject* area = FullPanel("ScissorCutUI", slot.ui);
    // The image gives the panel something for touches to land on, and is nearly clear so the doll
    // shows through. DragInput_UI sits on the same object to receive the drags.
    area->AddComponent<Engine::UI::Image>()->color = Color(1.0f, 1.0f, 1.0f, 0.01f);
    cut->input = area->AddComponent<DragInput_UI>();
    cut->scissorCutUI = area;
    cut->dotLines = Image("DotLines", slot.ui, {0.0f, 0.0f}, {12.0f, 700.0f}, Color(1.0f, 1.0f, 1.0f, 0.6f))
                        ->GetGameObject();
    // The dotted line is drawn over the drag area; as a touch target it would take the very swipes
    // that follow it.
    cut->dotLines->GetComponent<Engine::UI::Image>()->raycastTarget = false;
    cut->tutorialSwipe = Hint(slot.ui, "Swipe up to cut the dress");
    return slot.step;
}

GameObject* BuildSoapPrepare(const StepSlotMaker& makeStep) {
    const StepSlot slot = makeStep("SoapPrepare");
    auto* prepare = slot.step->AddComponent<SoapPrepare>();
    prepare->skipIndicator = true;  // a short scene before the soaping, not a task of its own
    GameObject* bottle = Prop(Engine::PrimitiveType::Cylinder, "Soap Bottle", slot.step, {0.45f, 1.62f, -0.45f},
                              {0.09f, 0.1f, 0.09f}, nullptr);
    auto* bottleLook = bottle->GetComponent<Engine::Renderer>();
    bottleLook->SetSharedMaterial(Plain("Soap Bottle", Color(0.55f, 0.8f, 0.95f, 1.0f)));
    // The pump is a child of the scaled bottle, hence the divisions: 0.03 / 0.09 times the
    // bottle's 0.09 gives a width of 0.03 in the world.
    GameObject* pump = Prop(Engine::PrimitiveType::Box, "Pump", bottle, {0.45f, 1.76f, -0.45f},
                            {0.03f / 0.09f, 0.04f / 0.1f, 0.03f / 0.09f},
                            Plain("Soap Pump", Color(0.95f, 0.95f, 0.95f, 1.0f)));
    auto* press = slot.step->AddComponent<SoapPress>();
    press->press = pump->GetTransform();
    // Read after the pump has been parented and placed, since both press positions are in the
    // bottle's space. The pump sits 0.14 above the bottle's centre, which at scale 0.1 is 1.4;
    // pressed, it is at 1.1, a stroke of only 0.03 in the world.
    press->offPosition = pump->GetTransform()->LocalPosition();
    press->onPosition = press->offPosition - Vector3(0.0f, 0.3f, 0.0f);

    auto* soap = slot.step->AddComponent<LiquidSoap>();
    Engine::Material* liquid = Plain("Liquid Soap", Color(0.6f, 0.95f, 0.7f, 1.0f));
    // Both ends of the soap start at zero scale, so no liquid shows before the pour. The two
    // curves below run opposite ways: half way along, the bottom's is at 0.04 on its way up to
    // 0.08 and the tail's at 0.03 on its way down from 0.04 to 0.02.
    soap->bottom = Prop(Engine::PrimitiveType::Sphere, "Soap Bottom", slot.step, {0.3f, 1.45f, -0.3f}, Vector3(0.0f),
                        liquid)->GetTransform();
    soap->tail = Prop(Engine::PrimitiveType::Sphere, "Soap Tail", slot.step, {0.42f, 1.58f, -0.42f}, Vector3(0.0f),
                      liquid)->GetTransform();
    soap->bottomTarget = Point("Soap Bottom Target", slot.step, {0.12f, 1.5f, -0.16f})->GetTransform();
    soap->tailTarget = Point("Soap Tail Target", slot.step, {0.4f, 1.56f, -0.42f})->GetTransform();
    soap->bottomCurve = Engine::AnimationCurve::Linear(0.0f, 0.0f, 1.0f, 0.08f);
    soap->tailCurve = Engine::AnimationCurve::Linear(0.0f, 0.04f, 1.0f, 0.02f);
    soap->fill = bottleLook;
    prepare->liquidSoap = soap;
    // The handler holds a Ref instead of the raw pointer and checks it on every event, so progress
    // reported after the soap is gone does nothing. One handler passes the same value to the
    // soap's shape and to the fill level, keeping them in step.
    Ref<LiquidSoap> soapRef(soap);
    prepare->accessories.events._onProgress.Add(soap, [soapRef](float value) {
        if (LiquidSoap* target = soapRef.Get()) {
            target->OnProgressUpdate(value);
            target->UpdateFillAmount(value);
        }
    });

    GameObject* hand = Prop(Engine::PrimitiveType::Sphere, "Soap Hand", slot.step, {0.62f, 1.62f, -0.45f},
                            {0.06f, 0.08f, 0.04f}, Plain("Glove", Color(0.95f, 0.55f, 0.65f, 1.0f)));
    // The hand's animator, the bottle's animator and the tilt below all start disabled, so none of
    // them moves anything until switched on. The step's script holds all three.
    prepare->handAnimator = hand->AddComponent<Engine::Animator>();
    prepare->handAnimator->SetEnabled(false);
    prepare->soapAnimator = bottle->AddComponent<Engine::Animator>();
    prepare->soapAnimator->SetEnabled(false);
    auto* tilt = slot.step->AddComponent<SetOrientation>();
    tilt->obj = bottle->GetTransform();
    // The pouring pose: 0.07 nearer the doll in x and tipped 35 degrees about z. The tilt takes
    // its target from this marker.
    GameObject* tilted = Point("Soap Bottle Pour", slot.step, {0.38f, 1.62f, -0.4f});
    tilted->GetTransform()->SetEulerAngles({0.0f, 0.0f, 35.0f});
    tilt->target = tilted->GetTransform();
    tilt->SetEnabled(false);
    prepare->setOrientationSoap = tilt;
    ProgressBar(slot.ui);
    return slot.step;
}

// Both body steps come from one builder because they use the same bubbles and the rinsing refers
// to the soaping script.
struct BodySteps {
    GameObject* soap = nullptr;
    GameObject* rinse = nullptr;
};

BodySteps BuildBodyWash(const StepSlotMaker& makeStep, GameObject* stage, const DollContent& doll) {
    // One set of bubbles for both steps, so those foamed by the soaping are the ones the shower
    // meets. BodyBubbles returns them active, unlike FaceBubbles, so they are hidden here.
    GameObject* bubbles = BodyBubbles(doll);
    bubbles->SetActive(false);
    BodySteps made;

    const StepSlot soapSlot = makeStep("SoapBody");
    auto* soaping = soapSlot.step->AddComponent<Soaping>();
    soaping->logMiniLevel = true;
    soaping->bubblesParent = bubbles->GetTransform();
    Engine::Material* glove = Plain("Glove", Color(0.95f, 0.55f, 0.65f, 1.0f));
    // The left hand follows the point under the finger; its first child, the sponge, scrubs.
    GameObject* follow = Point("Scrub Target", soapSlot.step, {0.18f, 1.5f, -0.11f});
    auto* finger = follow->AddComponent<MoveRaycaster>();
    finger->turnOffHaptic = false;
    AddTweener(follow);
    soaping->leftHandRaycastFollowTarget = follow->GetTransform();
    soaping->leftHandRaycastFollowTargetLastPos = Point("Scrub Hand Away", soapSlot.step, {1.4f, 1.1f, -0.4f})
                                                      ->GetTransform();
    GameObject* left = Prop(Engine::PrimitiveType::Sphere, "Left Hand", soapSlot.step, {1.4f, 1.1f, -0.11f},
                            {0.07f, 0.09f, 0.05f}, glove);
    left->SetTag("Hand");
    auto* scrub = left->AddComponent<Engine::BoxCollider>();
    scrub->isTrigger = true;
    // Multiplied by the hand's scale, the box measures about 0.112 x 0.126 x 0.12 in the world.
    // Changing the hand's scale changes the scrubbing reach with it.
    scrub->size = {1.6f, 1.4f, 2.4f};  // about the sponge's reach, in the hand's space
    left->SetLayer(kTouchLayer);
    soaping->leftHandTweener = AddTweener(left, 12.0f);
    // Sizes under a scaled parent are in its space.
    GameObject* sponge = Prop(Engine::PrimitiveType::Box, "Scrub Sponge", left, {1.4f, 1.1f, -0.13f},
                              {0.09f / 0.07f, 0.06f / 0.09f, 0.04f / 0.05f},
                              Plain("Sponge", Color(0.98f, 0.85f, 0.3f, 1.0f)));
    sponge->SetTag("Hand");
    sponge->SetActive(false);
    GameObject* right = Prop(Engine::PrimitiveType::Sphere, "Right Hand", soapSlot.step, {-1.4f, 1.3f, -0.3f},
                             {0.07f, 0.09f, 0.05f}, glove);
    soaping->righthandTweener = AddTweener(right);
    // Starts at the same spot as the right hand but is its sibling, not its parent, so the two
    // tweeners move them independently.
    GameObject* holder = Point("Hands", soapSlot.step, {-1.4f, 1.3f, -0.3f});
    soaping->handTweener = AddTweener(holder);
    soaping->handDestination = Point("Hands In", soapSlot.step, {-0.28f, 1.45f, -0.25f})->GetTransform();
    GameObject* dish = Prop(Engine::PrimitiveType::Cylinder, "Soap Dish", soapSlot.step, {-1.5f, 0.9f, -0.4f},
                            {0.12f, 0.015f, 0.08f}, Plain("Soap Dish", Color(0.85f, 0.9f, 0.95f, 1.0f)));
    // Despite their names, these two character fields move the soap dish, which slides in from x =
    // -1.5 to -0.42; the doll itself is not tweened here.
    soaping->characterTweener = AddTweener(dish);
    soaping->characterDestination = Point("Soap Dish In", soapSlot.step, {-0.42f, 0.95f, -0.4f})->GetTransform();
    soaping->soapFX = Burst("Soap Sparkle", soapSlot.step, {0.0f, 1.5f, -0.15f}, Color::White());
    soaping->endSoapFX = Burst("Soap Done", soapSlot.step, {0.0f, 1.55f, -0.2f}, Color(0.7f, 0.9f, 1.0f, 1.0f));
    ProgressBar(soapSlot.ui);
    Hint(soapSlot.ui, "Scrub the doll");
    made.soap = soapSlot.step;

    const StepSlot rinseSlot = makeStep("RinseBody");
    auto* rinsing = rinseSlot.step->AddComponent<Rinsing>();
    rinsing->logMiniLevel = true;
    rinsing->bubblesParent = bubbles->GetTransform();
    // The soaping component has to exist by now, which fixes the order of the two halves of this
    // function.
    rinsing->soapingScript = soaping;
    // The shower's rig flies in and out; the head under it follows the finger in between.
    GameObject* rig = Point("Shower", rinseSlot.step, {1.6f, 2.3f, -0.2f});
    // The tweener is on the rig and the MoveRaycaster on the head beneath it, so flying in and
    // following the finger write to different transforms and do not fight.
    AddTweener(rig, 5.0f);
    rinsing->shower = rig->GetTransform();
    rinsing->showerStartPosition = Point("Shower Start", rinseSlot.step, {0.3f, 1.78f, -0.12f})->GetTransform();
    rinsing->showerDestination = Point("Shower Away", rinseSlot.step, {1.6f, 2.3f, -0.2f})->GetTransform();
    GameObject* head = Point("Shower Head", rig, {1.6f, 2.3f, -0.2f});
    head->SetTag("Hand");
    head->SetLayer(kTouchLayer);
    auto* water = head->AddComponent<Engine::BoxCollider>();
    water->isTrigger = true;
    // The box hangs under the shower head, from 0.01 above it to 0.25 below, around the visible
    // water. The head is unscaled, so these are world sizes.
    water->center = {0.0f, -0.12f, 0.0f};
    water->size = {0.08f, 0.26f, 0.12f};
    Prop(Engine::PrimitiveType::Cylinder, "Shower Rose", head, {1.6f, 2.3f, -0.2f}, {0.11f, 0.02f, 0.11f},
         Plain("Chrome", Color(0.8f, 0.82f, 0.86f, 1.0f)));
    Prop(Engine::PrimitiveType::Cylinder, "Water", head, {1.6f, 2.18f, -0.2f}, {0.08f, 0.11f, 0.08f},
         SharedMaterial("Water", [](Engine::Material& m) { m.SetMainColor(Color(0.6f, 0.8f, 1.0f, 0.45f)); },
                        "Transparent"));
    auto* shower = head->AddComponent<MoveRaycaster>();
    rinsing->raycasterObj = shower;
    // Inactive, the head shows no water, touches no bubbles and follows no finger while the rig is
    // still away.
    head->SetActive(false);
    rinsing->bubbleFX = Burst("Rinse Splash", rinseSlot.step, {0.0f, 1.5f, -0.15f}, Color(0.7f, 0.85f, 1.0f, 1.0f));
    rinsing->sparkleFX = Burst("Clean Sparkle", rinseSlot.step, {0.0f, 1.55f, -0.2f}, Color(1.0f, 1.0f, 0.8f, 1.0f));
    rinsing->waterAnimator = rig->AddComponent<Engine::Animator>();
    rinsing->waterAnimator->SetController(
        Engine::Resources::Load<Engine::AnimatorController>("Animations/ShowerWater"));
    rinsing->mat = InactiveObject("Bath Mat", stage);
    rinsing->timeToPause = 0.5f;
    rinsing->EmojiTriggerPoints = InactiveObject("EmojiTriggerPoints", rinseSlot.step);
    // The body is clean once the rinsing is left.
    auto* cleaning = rinseSlot.step->AddComponent<Cleaning>();
    rinsing->accessories.events._onExit.Add(cleaning, &Cleaning::RemoveDirtyTextureOnMaterials);
    ProgressBar(rinseSlot.ui);
    Hint(rinseSlot.ui, "Rinse the soap off");
    made.rinse = rinseSlot.step;
    return made;
}

struct FaceSteps {
    GameObject* soap = nullptr;
    GameObject* wipe = nullptr;
};

/// The step's camera close to the face.
void FaceCamera(const StepSlot& slot, const Vector3& face) {
    // The doll faces toward negative z in the world, so 0.9 in front of the face means subtracting
    // from z. Only the position is set; the camera keeps its direction.
    slot.camera->GetTransform()->SetPosition(face + Vector3(0.0f, 0.0f, -0.9f));
}

FaceSteps BuildFaceWash(const StepSlotMaker& makeStep, const DollContent& doll, const FaceContent& face) {
    FaceSteps made;
    GameObject* bubbles = FaceBubbles(doll);
    // Both face tools work from this point, 0.24 in front of the face. Their rigs stand on it,
    // which makes the reach below a square of 0.24 a side centred on the face.
    const Vector3 hover = face.front - Vector3(0.0f, 0.0f, kFaceDepth);
    const Vector2 reach{-0.12f, 0.12f};

    const StepSlot soapSlot = makeStep("SoapFace");
    FaceCamera(soapSlot, face.front);
    auto* soapFace = soapSlot.step->AddComponent<SoapFace>();
    soapFace->logMiniLevel = true;
    soapFace->bubblesParent = bubbles;
    GameObject* sprayRig = Point("Spray Rig", soapSlot.step, hover);
    GameObject* spray = Point("Spray", sprayRig, hover + Vector3(0.06f, -0.05f, 0.0f));
    spray->SetTag("Spray");
    spray->SetLayer(kTouchLayer);
    auto* mist = spray->AddComponent<Engine::BoxCollider>();
    mist->isTrigger = true;
    // With a depth of 0.24 the box is centred 0.144 ahead and is 0.288 long, so it runs from the
    // tool to 0.048 past the face's front. Both numbers scale with kFaceDepth, so the box still
    // meets the bubbles if the hover distance changes.
    mist->center = {0.0f, 0.0f, kFaceDepth * 0.6f};
    mist->size = {0.05f, 0.05f, kFaceDepth * 1.2f};
    // Off at the start and handed to the bottle's MoveRaycaster below, so merely showing the spray
    // does not soap anything.
    mist->SetEnabled(false);
    Prop(Engine::PrimitiveType::Cylinder, "Spray Bottle", spray, hover + Vector3(0.12f, -0.1f, 0.02f),
         {0.04f, 0.06f, 0.04f}, Plain("Spray Bottle", Color(0.45f, 0.75f, 0.95f, 1.0f)));
    auto* bottle = AxisTool(spray, reach, reach);
    bottle->collider = mist;
    soapFace->raycaster = bottle;
    soapFace->bottleTween = AddTweener(spray, 4.0f);
    soapFace->outroEndPoint = Point("Spray Away", soapSlot.step, hover + Vector3(0.8f, 0.4f, 0.0f))->GetTransform();
    // The same effect goes to the step and to the bottle's MoveRaycaster, so either can run it. It
    // is a child of the spray and moves with it.
    soapFace->sprayParticle = Burst("Spray Mist", spray, hover + Vector3(0.0f, 0.0f, 0.1f), Color::White());
    bottle->particleFX = soapFace->sprayParticle;
    // Brows and lips are looked up by name and are optional; a head without them leaves the list
    // shorter.
    if (Transform* brows = doll.head->GetTransform()->Find("Brows")) soapFace->partList.push_back(brows->GetGameObject());
    if (Transform* lips = doll.head->GetTransform()->Find("Lips")) soapFace->partList.push_back(lips->GetGameObject());
    ProgressBar(soapSlot.ui);
    Hint(soapSlot.ui, "Spray soap on the face");
    made.soap = soapSlot.step;

    const StepSlot wipeSlot = makeStep("WipeFace");
    FaceCamera(wipeSlot, face.front);
    auto* wipe = wipeSlot.step->AddComponent<WipeFace>();
    wipe->logMiniLevel = true;
    wipe->bubblesParent = bubbles;
    // Counter and repaint stroke come from BuildFace and are null when the head got no dirt layer.
    wipe->changeCounter = face.counter;
    wipe->undoRef = face.repaint;
    wipe->endingValue = 0.85f;
    wipe->quickFinishPercent = 0.95f;
    GameObject* wipeRig = Point("Wipe Rig", wipeSlot.step, hover);
    // The sponge starts out at the same offset as the "Wipe Away" target, 0.6 to the side and so
    // beyond the 0.12 reach. It has to be brought to "Wipe Start", which lies within reach, before
    // it can follow the finger properly.
    GameObject* tool = Point("Wipe Sponge", wipeRig, hover + Vector3(0.6f, -0.3f, 0.0f));
    Prop(Engine::PrimitiveType::Box, "Sponge", tool, hover + Vector3(0.6f, -0.3f, 0.02f), {0.05f, 0.04f, 0.02f},
         Plain("Face Sponge", Color(0.55f, 0.85f, 0.6f, 1.0f)));
    // Wiping takes the dirt and the foam off where the sponge meets the face.
    tool->SetTag("Hand");
    tool->SetLayer(kTouchLayer);
    auto* touch = tool->AddComponent<Engine::BoxCollider>();
    touch->isTrigger = true;
    touch->center = {0.0f, 0.0f, kFaceDepth * 0.6f};
    touch->size = {0.05f, 0.05f, kFaceDepth * 1.2f};
    touch->SetEnabled(false);
    auto* brush = tool->AddComponent<Engine::PaintSphere>();
    brush->radius = 0.03f;
    // Clear colour with Replace wipes texels to transparent, so the skin beneath shows. The
    // repaint stroke uses Erase instead, because it has to bring back the starting picture.
    brush->color = Color::Clear();
    brush->blendMode.kind = Engine::PaintBlend::Replace;
    auto* painter = tool->AddComponent<Engine::PaintHitBetween>();
    // Longer than the 0.24 between sponge and face, so the painting ray reaches the skin from the
    // tool's hovering depth.
    painter->length = 1.0f;
    // Shown, the sponge switches the face's skin layer on (it is off between steps), so the wiping lands on it.
    tool->AddComponent<ToolSelector>()->thisTool = ToolSelector::ToolType::skinPainter;
    auto* sponge = AxisTool(tool, reach, reach);
    sponge->paintHitBetween = painter;
    sponge->collider = touch;
    wipe->raycastScript = sponge;
    wipe->toolTween = AddTweener(tool, 5.0f);
    wipe->tool = tool;
    wipe->startPos = Point("Wipe Start", wipeSlot.step, hover + Vector3(0.08f, -0.06f, 0.0f))->GetTransform();
    wipe->endPos = Point("Wipe Away", wipeSlot.step, hover + Vector3(0.6f, -0.3f, 0.0f))->GetTransform();
    wipe->endFX = Burst("Face Sparkle", wipeSlot.step, face.front - Vector3(0.0f, 0.0f, 0.05f),
                        Color(1.0f, 1.0f, 0.85f, 1.0f));
    wipe->endFXDuration = 1.0f;
    wipe->EmojiTriggerPoints = InactiveObject("EmojiTriggerPoints", wipeSlot.step);
    ProgressBar(wipeSlot.ui);
    Hint(wipeSlot.ui, "Wipe the face clean");
    Engine::UI::Button* next = Button("NextButton", wipeSlot.ui, {0.0f, -700.0f}, "Next");
    // Hidden at first but wired already, so whoever shows the button need not connect it; a click
    // goes straight to the wipe script.
    next->GetGameObject()->SetActive(false);
    next->onClick.Add(wipe, &WipeFace::NextButtonPress);
    wipe->nextButton = next;
    made.wipe = wipeSlot.step;
    return made;
}

}  // namespace

// Needs a finished doll, since the layers, bubbles and dresses attach to its head, body and bones.
// The stage is a root object for things that must not depend on a single step.
Washing::StepObjects Washing::Build(const StepSlotMaker& makeStep, StepLoader& loader, const DollContent& doll) {
    GameObject* stage = Object("Washing");
    const FaceContent face = BuildFace(doll, loader);
    BuildBodyDirt(doll);
    loader.dirtyDressModels = DirtyDresses(doll);

    // Each builder calls makeStep as it runs, so the order of these calls is the order of the
    // steps under the manager. Moving one changes the step numbers.
    const FaceSteps faceSteps = BuildFaceWash(makeStep, doll, face);
    loader.messyFaceEntreeSteps = {faceSteps.soap, faceSteps.wipe};
    GameObject* prepare = BuildSoapPrepare(makeStep);
    const BodySteps bodySteps = BuildBodyWash(makeStep, stage, doll);
    // The soap preparation comes from its own builder but is played as the first of the three body
    // steps, so it leads this list.
    loader.dirtyBodyEntreeSteps = {prepare, bodySteps.soap, bodySteps.rinse};
    GameObject* cut = BuildCutDress(makeStep, stage);
    loader.dirtyDressEntreeSteps = {cut};
    // Listed in the same order as the makeStep calls above; a step added or moved there needs the
    // same change here for positions to match.
    return {faceSteps.soap, faceSteps.wipe, prepare, bodySteps.soap, bodySteps.rinse, cut};
}

}  // namespace Glimmora::Scenes
