#include "scenes/care/Paint.h"

#include "core/ItemList.h"
#include "core/StepLoader.h"
#include "core/StepsManager.h"
#include "doll/PopulateGroupUI.h"
#include "modes/Ending_Halloween.h"
#include "doll/GroupSelector.h"
#include "engine/Assets.h"
#include "engine/GameObject.h"
#include "engine/LayerMask.h"
#include "engine/Material.h"
#include "engine/Mesh.h"
#include "engine/MeshFilter.h"
#include "engine/MeshRenderer.h"
#include "engine/PaintChangeCounter.h"
#include "engine/PaintHitBetween.h"
#include "engine/PaintHitScreen.h"
#include "engine/PaintSphere.h"
#include "engine/PaintableTexture.h"
#include "engine/ParticleSystem.h"
#include "engine/Primitives.h"
#include "engine/RectTransform.h"
#include "engine/Renderer.h"
#include "engine/Runtime.h"
#include "engine/Sprite.h"
#include "engine/Texture2D.h"
#include "engine/UIButton.h"
#include "engine/UIImage.h"
#include "engine/VirtualCamera.h"
#include "minigames/BodyPaint.h"
#include "minigames/DrawFace.h"
#include "minigames/FinishMakeUp.h"
#include "minigames/OverlayController.h"
#include "minigames/PainterControl.h"
#include "minigames/PaintFillWatcher.h"
#include "minigames/SprayControl.h"
#include "minigames/ToolSelector.h"
#include "scenes/CustomizeUI.h"
#include "scenes/DollBuilder.h"
#include "scenes/SceneKit.h"

#include <fmt/format.h>
#include <glm/geometric.hpp>

#include <algorithm>
#include <cmath>
#include <functional>
#include <map>
#include <string>

namespace Glimmora::Scenes::CarePaint {

using Engine::Color;
using Engine::GameObject;
using Engine::Ref;
using Engine::Vector2;
using Engine::Vector3;

namespace {

// The skin layer of a paintable piece: slot 1, transparent until sprayed.
constexpr int kSkinSlot = 1;
constexpr int kSkinTextureSize = 256;
// Where the can moves: in front of the doll (which stands at x 0, from about y 0.4 to 2.6, facing -z).
constexpr Vector3 kRigPosition{0.0f, 0.0f, -0.8f};
constexpr Vector3 kCanStart{0.35f, 1.75f, 0.0f};
constexpr Vector2 kCanRangeX{-0.75f, 0.75f};
constexpr Vector2 kCanRangeY{0.35f, 2.1f};  // below the face, which is the make-up's
constexpr float kBackSprayDistance = 1.6f;  // the back stream starts this far behind the can, past the doll
constexpr float kSprayRadius = 0.075f;
constexpr float kCanWidth = 0.12f;
constexpr float kDoneShare = 0.45f;       // of the torso's skin
constexpr float kFaceDrawnShare = 0.6f;  // of the design
// In the head bone's space: the head's centre, and where the face-drawing view looks from (in front of the face).
constexpr Vector3 kFaceCentre{0.0f, 0.13f, 0.0f};
constexpr Vector3 kFaceViewFrom{0.0f, 0.13f, 0.75f};
constexpr Color kCanColor{0.85f, 0.85f, 0.9f, 1.0f};

// Pictures the painting steps make in code, once per runtime (the masks and designs of every "Main" build).
class PaintPictures : public Engine::EngineService {
public:
    explicit PaintPictures(Engine::Runtime& owner) : runtime(owner) {}

    /// The picture of `key`, made by `draw` into clear texels the first time.
    Engine::Texture2D* Of(const std::string& key, int size, std::function<void(std::vector<Engine::Color32>&, int)> draw) {
        Ref<Engine::Texture2D>& slot = pictures[key];
        if (!slot) {
            // Drawn when first used: most levels draw no design.
            auto* picture = runtime.CreateOwned<Engine::Texture2D>(
                size, size, Engine::TextureFormat::RGBA32, Engine::Texture2D::Drawing{[size, draw = std::move(draw)] {
                    std::vector<Engine::Color32> texels(static_cast<size_t>(size) * static_cast<size_t>(size),
                                                        Engine::Color32{0, 0, 0, 0});
                    draw(texels, size);
                    return texels;
                }});
            picture->SetName(key);
            picture->Apply();
            slot = picture;
        }
        return slot.Get();
    }

private:
    Engine::Runtime& runtime;
    std::map<std::string, Ref<Engine::Texture2D>> pictures;
};

PaintPictures& Pictures() { return Engine::Runtime::Current().Service<PaintPictures>(); }

float Edge(const Vector2& a, const Vector2& b, const Vector2& p) {
    return (b.x - a.x) * (p.y - a.y) - (b.y - a.y) * (p.x - a.x);
}

// Texel centres inside the triangle (either winding) become white.
void FillTriangle(std::vector<Engine::Color32>& texels, int size, Vector2 a, Vector2 b, Vector2 c) {
    const float area = Edge(a, b, c);
    if (std::abs(area) < 1e-9f) return;
    const int x0 = std::max(0, static_cast<int>(std::floor(std::min({a.x, b.x, c.x}))));
    const int x1 = std::min(size - 1, static_cast<int>(std::ceil(std::max({a.x, b.x, c.x}))));
    const int y0 = std::max(0, static_cast<int>(std::floor(std::min({a.y, b.y, c.y}))));
    const int y1 = std::min(size - 1, static_cast<int>(std::ceil(std::max({a.y, b.y, c.y}))));
    for (int y = y0; y <= y1; ++y) {
        for (int x = x0; x <= x1; ++x) {
            const Vector2 p{static_cast<float>(x) + 0.5f, static_cast<float>(y) + 0.5f};
            const float w0 = Edge(b, c, p) / area, w1 = Edge(c, a, p) / area, w2 = Edge(a, b, p) / area;
            if (w0 < 0.0f || w1 < 0.0f || w2 < 0.0f) continue;
            texels[static_cast<size_t>(y) * static_cast<size_t>(size) + static_cast<size_t>(x)] =
                Engine::Color32{255, 255, 255, 255};
        }
    }
}

// The texels a mesh's texture layout covers, as a mask (white inside a triangle, clear outside): counters count
// only where paint can land.
Engine::Texture2D* CoverageMask(const Engine::Mesh& mesh, int size) {
    // Drawn when first used, perhaps after the mesh is gone: its layout is taken now.
    return Pictures().Of(fmt::format("{} coverage", mesh.GetName()), size,
                         [uv = mesh.Uv(), triangles = mesh.Triangles()](auto& texels, int n) {
        const float scale = static_cast<float>(n);
        for (size_t t = 0; t + 2 < triangles.size(); t += 3) {
            const size_t ia = static_cast<size_t>(triangles[t]), ib = static_cast<size_t>(triangles[t + 1]),
                         ic = static_cast<size_t>(triangles[t + 2]);
            if (ia >= uv.size() || ib >= uv.size() || ic >= uv.size()) continue;
            FillTriangle(texels, n, uv[ia] * scale, uv[ib] * scale, uv[ic] * scale);
        }
    });
}

// The skin layer of one paintable doll piece: its paintable texture on slot 1 (made when the piece has none) and
// the piece on the skin layer, so the spray sees it through any clothes.
Engine::PaintableTexture* SkinLayer(Engine::Renderer* renderer) {
    GameObject* piece = renderer->GetGameObject();
    piece->SetLayer(Engine::LayerMask::NameToLayer(kSkinLayer));
    for (Engine::PaintableTexture* texture : piece->GetComponents<Engine::PaintableTexture>())
        if (texture->materialSlot == kSkinSlot) return texture;
    auto* texture = piece->AddComponent<Engine::PaintableTexture>();
    texture->materialSlot = kSkinSlot;
    texture->width = kSkinTextureSize;
    texture->height = kSkinTextureSize;
    texture->startColor = Color::Clear();
    if (!piece->GetComponent<OverlayController>()) piece->AddComponent<OverlayController>();
    return texture;
}

Engine::PaintSphere* Brush(GameObject* object) {
    auto* brush = object->AddComponent<Engine::PaintSphere>();
    brush->radius = kSprayRadius;
    brush->hardness = 0.55f;
    brush->opacity = 1.0f;
    return brush;
}

// A paint stream along the object's forward axis that sees only the doll's skin.
Engine::PaintHitBetween* Stream(GameObject* object) {
    auto* stream = object->AddComponent<Engine::PaintHitBetween>();
    stream->length = 3.0f;
    stream->layers = Engine::LayerMask::GetMask({kSkinLayer});
    return stream;
}

GameObject* SprayCan(GameObject* parent) {
    GameObject* can = Engine::Primitives::CreateObject(Engine::PrimitiveType::Cylinder, "SprayCan", parent);
    can->GetTransform()->SetLocalScale({kCanWidth, 0.2f, kCanWidth});
    if (auto* renderer = can->GetComponent<Engine::Renderer>())
        renderer->SetSharedMaterial(SharedMaterial("Spray Can", [](Engine::Material& m) { m.SetMainColor(kCanColor); }));
    return can;
}

std::vector<Ref<Engine::Material>> ColorMaterials() {
    std::vector<Ref<Engine::Material>> materials;
    const auto* pictures = Engine::Resources::Load<ItemList>("Items/ItemSprites");
    if (!pictures) return materials;
    for (size_t i = 0; i < pictures->bodyPaintList.size(); ++i) {
        const Engine::Sprite* picture = pictures->bodyPaintList[i].Get();
        const Color tint = picture ? picture->tint : Color::White();
        materials.push_back(SharedMaterial(fmt::format("Body Paint {}", i + 1),
                                           [tint](Engine::Material& m) { m.SetColor(BodyPaint::kColorProperty, tint); }));
    }
    return materials;
}

// ---- face designs -------------------------------------------------------------------------------------
// Drawn in the head's texture layout: u around the head (0.5 the nose), v from the chin (0) to the crown (1).
// One unit of u spans about 1.7 times the surface of one unit of v, so round marks are narrower in u.
constexpr float kUAspect = 0.6f;
constexpr int kDesignSize = 256;

struct Mark {
    enum Kind { Disc, Line } kind;
    Vector2 a, b;  // centre (disc) or end points (line)
    float radius;  // in v units
    Color color;
};

struct Design {
    const char* name;
    std::vector<Mark> marks;
};

const std::vector<Design>& Designs() {
    static const std::vector<Design> designs = [] {
        const Color ink{0.08f, 0.06f, 0.08f, 1.0f};
        const Color red{0.8f, 0.08f, 0.12f, 1.0f};
        const Color pink{1.0f, 0.5f, 0.65f, 1.0f};
        const Color yellow{1.0f, 0.85f, 0.2f, 1.0f};
        const Color blue{0.2f, 0.45f, 0.95f, 1.0f};
        std::vector<Design> all;
        all.push_back({"Tears", {{Mark::Line, {0.445f, 0.47f}, {0.44f, 0.24f}, 0.012f, ink},
                                 {Mark::Line, {0.555f, 0.47f}, {0.56f, 0.24f}, 0.012f, ink},
                                 {Mark::Disc, {0.445f, 0.5f}, {}, 0.035f, ink},
                                 {Mark::Disc, {0.555f, 0.5f}, {}, 0.035f, ink}}});
        std::vector<Mark> stitches{{Mark::Disc, {0.41f, 0.37f}, {}, 0.04f, red},
                                   {Mark::Disc, {0.59f, 0.37f}, {}, 0.04f, red},
                                   {Mark::Line, {0.465f, 0.29f}, {0.535f, 0.29f}, 0.006f, ink}};
        for (int i = 0; i < 5; ++i) {
            const float u = 0.47f + 0.015f * static_cast<float>(i);
            stitches.push_back({Mark::Line, {u, 0.27f}, {u, 0.31f}, 0.005f, ink});
        }
        all.push_back({"Stitches", stitches});
        std::vector<Mark> sweet{{Mark::Disc, {0.41f, 0.37f}, {}, 0.045f, pink},
                                {Mark::Disc, {0.59f, 0.37f}, {}, 0.045f, pink},
                                {Mark::Disc, {0.5f, 0.7f}, {}, 0.02f, yellow}};
        for (int i = 0; i < 5; ++i) {
            const float angle = 6.2831853f * static_cast<float>(i) / 5.0f;
            sweet.push_back({Mark::Disc, {0.5f + 0.035f * kUAspect * std::cos(angle), 0.7f + 0.035f * std::sin(angle)},
                             {}, 0.02f, pink});
        }
        all.push_back({"Sweet", sweet});
        all.push_back({"Clown", {{Mark::Disc, {0.5f, 0.41f}, {}, 0.035f, red},
                                 {Mark::Line, {0.555f, 0.58f}, {0.555f, 0.42f}, 0.014f, blue},
                                 {Mark::Line, {0.52f, 0.5f}, {0.59f, 0.5f}, 0.014f, blue},
                                 {Mark::Line, {0.44f, 0.3f}, {0.56f, 0.3f}, 0.02f, red}}});
        return all;
    }();
    return designs;
}

// Distance from p to the segment ab, with u scaled so that marks are round on the head.
float MarkDistance(const Mark& mark, Vector2 p) {
    auto squash = [](Vector2 v) { return Vector2{v.x / kUAspect, v.y}; };
    const Vector2 a = squash(mark.a), q = squash(p);
    if (mark.kind == Mark::Disc) return glm::length(q - a);
    const Vector2 b = squash(mark.b);
    const Vector2 ab = b - a;
    const float t = std::clamp(glm::dot(q - a, ab) / std::max(1e-9f, glm::dot(ab, ab)), 0.0f, 1.0f);
    return glm::length(q - (a + ab * t));
}

// The design's picture (`mask`: white where it has colour, for the counter).
Engine::Texture2D* DesignPicture(size_t index, bool mask) {
    const Design& design = Designs()[index];
    return Pictures().Of(fmt::format("Face Design {}{}", design.name, mask ? " Mask" : ""), kDesignSize,
                         [&design, mask](auto& texels, int n) {
                             // Mark by mark, each over the texels its reach can cover (a texel takes the last
                             // mark covering it); the test itself is the distance.
                             const float size = static_cast<float>(n);
                             const auto texelRange = [&](float low, float high) {
                                 const int first = static_cast<int>(std::floor(low * size)) - 1;
                                 const int last = static_cast<int>(std::ceil(high * size)) + 1;
                                 return std::pair{std::clamp(first, 0, n - 1), std::clamp(last, 0, n - 1)};
                             };
                             for (const Mark& mark : design.marks) {
                                 const Vector2 end = mark.kind == Mark::Line ? mark.b : mark.a;
                                 const float reachU = mark.radius * kUAspect;
                                 const auto [x0, x1] = texelRange(std::min(mark.a.x, end.x) - reachU,
                                                                  std::max(mark.a.x, end.x) + reachU);
                                 const auto [y0, y1] = texelRange(std::min(mark.a.y, end.y) - mark.radius,
                                                                  std::max(mark.a.y, end.y) + mark.radius);
                                 const Engine::Color32 colour =
                                     mask ? Engine::Color32{255, 255, 255, 255} : Engine::Color32::From(mark.color);
                                 for (int y = y0; y <= y1; ++y)
                                     for (int x = x0; x <= x1; ++x) {
                                         const Vector2 uv{(static_cast<float>(x) + 0.5f) / size,
                                                          (static_cast<float>(y) + 0.5f) / size};
                                         if (MarkDistance(mark, uv) <= mark.radius)
                                             texels[static_cast<size_t>(y * n + x)] = colour;
                                     }
                             }
                         });
}

}  // namespace

void BuildBodyPaint(BodyPaint& step, GameObject* ui, const DollContent& doll) {
    GameObject* root = step.GetGameObject();
    root->SetActive(false);  // its tools start working when the step begins
    step.colorMatList = ColorMaterials();
    step.exitOnProgressFinished = false;  // the done control ends it

    // The skin layers of the body and limbs; the torso's is watched.
    std::vector<Engine::Renderer*> pieces;
    if (doll.body) pieces.push_back(doll.body.Get());
    for (const auto& limb : doll.paintableLimbs)
        if (limb) pieces.push_back(limb.Get());
    Engine::PaintableTexture* torsoSkin = nullptr;
    for (Engine::Renderer* piece : pieces) {
        Engine::PaintableTexture* skin = SkinLayer(piece);
        if (piece == doll.body.Get()) torsoSkin = skin;
    }

    GameObject* rig = Object("SprayRig", root);
    rig->GetTransform()->SetPosition(kRigPosition);
    GameObject* can = SprayCan(rig);
    can->GetTransform()->SetLocalPosition(kCanStart);
    can->AddComponent<ToolSelector>()->thisTool = ToolSelector::ToolType::skinPainter;
    step.sprayCan = can;
    step.paintScript = Brush(can);
    Engine::PaintHitBetween* front = Stream(can);
    GameObject* back = Object("BackSpray", can);
    back->GetTransform()->SetLocalPosition({0.0f, 0.0f, kBackSprayDistance / kCanWidth});
    back->GetTransform()->SetLocalEulerAngles({0.0f, 180.0f, 0.0f});
    step.backPaintScript = Brush(back);
    Engine::PaintHitBetween* backStream = Stream(back);
    GameObject* mist = InactiveObject("SprayMist", can);
    step.sprayParticleSystem = mist->AddComponent<Engine::ParticleSystem>();

    auto* spray = can->AddComponent<SprayControl>();
    spray->hitBetweenScript = front;
    spray->bodyPaintScript = &step;
    spray->changeAxes = true;
    spray->horizontalAffects = SprayControl::Direction::Xaxis;
    spray->verticalAffects = SprayControl::Direction::Yaxis;
    spray->clampXAxis = kCanRangeX;
    spray->clampYAxis = kCanRangeY;
    spray->dragSpeed = 0.25f;
    spray->layerMaskToDetect = Engine::LayerMask::GetMask({kSkinLayer});
    step.sprayScript = spray;

    // Holding charges the can; the streams paint until the release.
    auto* painter = root->AddComponent<PainterControl>();
    painter->frontSpray = front;
    painter->backSpray = backStream;
    painter->spraySFX = step.sprayParticleSystem;
    GameObject* charge = Image("SprayCharge", ui, {0.0f, 560.0f}, {420.0f, 40.0f}, Color(0.2f, 0.2f, 0.25f, 0.8f))
                             ->GetGameObject();
    Engine::UI::Image* fill = Image("Fill", charge, {0.0f, 0.0f}, {420.0f, 40.0f}, Color(1.0f, 0.55f, 0.75f, 1.0f));
    fill->raycastTarget = false;
    fill->SetFillAmount(0.0f);
    charge->GetComponent<Engine::UI::Image>()->raycastTarget = false;
    charge->SetActive(false);
    painter->fillCanvas = charge;
    painter->fillObj = fill;

    // An erasing stroke over the front of the torso.
    GameObject* undo = Object("UndoStroke", root);
    undo->GetTransform()->SetPosition({0.0f, 1.55f, -1.2f});
    auto* eraser = undo->AddComponent<Engine::PaintSphere>();
    eraser->radius = 0.5f;
    eraser->blendMode.kind = Engine::PaintBlend::Erase;
    Engine::PaintHitBetween* undoStream = Stream(undo);
    undoStream->SetEnabled(false);
    step.undoPaintTool = undoStream;

    // The colour row, with the client's colour wish over it.
    const CustomizeCategoryUI colors =
        BuildItemCategory(DataEnums::CustomizeTypes::BodyPaint, RVType::BodyPaint, "BodyPaint", ui);
    step.bodyPaintUI = colors.customizeUI;
    step.goalParent = colors.goalParent;
    step.goalSprite = colors.goalSprite;
    step.checkmark = colors.checkmark;
    Ref<BodyPaint> owner(&step);
    colors.itemSelector->_onIndexChange.Add(&step, [owner](int32_t index) {
        if (BodyPaint* target = owner.Get()) target->ChangeColor(index);
    });

    Engine::UI::Button* undoButton = Button("UndoButton", ui, {-380.0f, -420.0f}, "Undo", {280.0f, 120.0f});
    undoButton->onClick.Add(&step, &BodyPaint::UndoPaint);
    Engine::UI::Button* done = Button("DoneButton", ui, {380.0f, -420.0f}, "Done", {280.0f, 120.0f});
    Ref<GameObject> doneObject(done->GetGameObject());
    done->onClick.Add(&step, [owner, doneObject] {
        if (GameObject* shown = doneObject.Get()) shown->SetActive(false);
        if (BodyPaint* target = owner.Get()) target->BodySparkle();
    });
    done->GetGameObject()->SetActive(false);

    if (torsoSkin) {
        GameObject* torso = torsoSkin->GetGameObject();
        auto* counter = root->AddComponent<Engine::PaintChangeCounter>();  // the torso's own is the washing's
        counter->paintableTexture = torsoSkin;
        counter->threshold = 0.05f;
        if (const auto* filter = torso->GetComponent<Engine::MeshFilter>(); filter && filter->GetSharedMesh())
            counter->SetMask(CoverageMask(*filter->GetSharedMesh(), kSkinTextureSize));
        auto* watcher = root->AddComponent<PaintFillWatcher>();
        watcher->counter = counter;
        watcher->step = &step;
        watcher->doneButton = done->GetGameObject();
        watcher->threshold = kDoneShare;
    } else {
        done->GetGameObject()->SetActive(true);  // nothing to watch: the player can finish at once
    }

    step.EmojiTriggerPoints = InactiveObject("EmojiTriggerPoints", root);
}

void BuildFinishMakeUp(FinishMakeUp& step, GameObject* ui) {
    step.GetGameObject()->SetActive(false);  // its sequence starts when the step begins
    step.delayTime = 1.0f;
    GameObject* sparkle = InactiveObject("SparkleFX", ui);
    sparkle->AddComponent<Engine::ParticleSystem>();
    step.sparkleFX = sparkle;
}

namespace {

// Puts the horror ending into a level that draws a face, right after the level's own ending, so that the face
// drawing can keep one of the two; a level without face drawing never has it.
class HorrorEndingPlacement : public Engine::Component {
public:
    Ref<DrawFace> drawFace;
    Ref<Step> outro;
    Ref<Step> auction;
    Ref<Step> horror;

    void Awake() override { StepLoader::LevelLoaded.Add(this, &HorrorEndingPlacement::Place); }
    void OnDestroy() override { StepLoader::LevelLoaded.Remove(this, &HorrorEndingPlacement::Place); }

private:
    void Place() {
        DrawFace* face = drawFace.Get();
        Step* ending = outro && !outro->skipStep ? outro.Get() : auction && !auction->skipStep ? auction.Get() : nullptr;
        StepsManager* manager = StepsManager::instance.Get();
        Step* horrorStep = horror.Get();
        if (!face || face->skipStep || !ending || !manager || !horrorStep) return;
        face->normalGameplayEnding = ending;
        manager->Wrap(horrorStep).SetSiblingIndex(ending->GetTransform()->GetSiblingIndex() + 1);
        horrorStep->skipStep = false;
    }
};

}  // namespace

void BuildDrawFace(DrawFace& step, GameObject* ui, Engine::Transform* camera, const DollContent& doll) {
    GameObject* root = step.GetGameObject();
    // The view follows the head, so the face is in front of the pen even when the head is still turned.
    if (Engine::Transform* headBone = doll.rig.head.Get(); headBone && camera) {
        if (auto* view = camera->GetGameObject()->GetComponent<Engine::VirtualCamera>()) {
            GameObject* eye = Object("FaceView", headBone->GetGameObject());
            eye->GetTransform()->SetLocalPosition(kFaceViewFrom);
            GameObject* centre = Object("FaceCentre", headBone->GetGameObject());
            centre->GetTransform()->SetLocalPosition(kFaceCentre);
            view->follow = eye->GetTransform();
            view->lookAt = centre->GetTransform();
        }
    }
    root->SetActive(false);
    step.exitOnProgressFinished = false;  // the done control ends it
    for (size_t i = 0; i < Designs().size(); ++i) step.makeups.push_back(DesignPicture(i, false));

    // The face's skin layer takes the drawing; its counter compares it with the chosen design, inside the design.
    Engine::Renderer* head = doll.head.Get();
    Engine::PaintChangeCounter* counter = nullptr;
    if (head) {
        Engine::PaintableTexture* face = SkinLayer(head);
        face->width = face->height = kDesignSize;
        // Kept off the head, whose own counter the face's other steps look up.
        counter = root->AddComponent<Engine::PaintChangeCounter>();
        counter->paintableTexture = face;
        counter->threshold = 0.2f;
        counter->SetReference(DesignPicture(0, false));
        counter->SetMask(DesignPicture(0, true));
        step.changeCounter = counter;
    }

    // The pen paints where the pointer touches the face, in the design's colours.
    GameObject* pen = InactiveObject("FacePen", root);
    auto* brush = pen->AddComponent<Engine::PaintSphere>();
    brush->radius = 0.014f;
    brush->hardness = 0.8f;
    brush->blendMode.texture = DesignPicture(0, false);
    step.painterTool = brush;
    pen->AddComponent<Engine::PaintHitScreen>()->layers = Engine::LayerMask::GetMask({kSkinLayer});
    pen->AddComponent<ToolSelector>()->thisTool = ToolSelector::ToolType::skinPainter;
    step.tool = pen;

    // The designs and the confirm control.
    GameObject* list = Panel("Designs", ui, {0.0f, -700.0f}, {1040.0f, 200.0f});
    step.groupSelectorUI = list;
    Ref<DrawFace> owner(&step);
    Ref<Engine::PaintChangeCounter> watched(counter);
    for (size_t i = 0; i < Designs().size(); ++i) {
        const float x = -390.0f + 260.0f * static_cast<float>(i);
        Engine::UI::Button* choice = Button(fmt::format("Design {}", i), list, {x, 0.0f}, Designs()[i].name,
                                            {230.0f, 160.0f});
        const int index = static_cast<int>(i);
        choice->onClick.Add(&step, [owner, watched, index] {
            DrawFace* target = owner.Get();
            if (!target) return;
            target->ChangeMakeup(index);
            if (Engine::PaintChangeCounter* c = watched.Get()) c->SetMask(DesignPicture(static_cast<size_t>(index), true));
        });
    }
    Engine::UI::Button* confirm = Button("ConfirmButton", ui, {0.0f, -460.0f}, "Draw it", {320.0f, 120.0f});
    confirm->onClick.Add(&step, &DrawFace::OnConfirm);
    step.confirmUIButton = confirm->GetGameObject();

    Engine::UI::Button* done = Button("DoneButton", ui, {380.0f, -700.0f}, "Done", {280.0f, 120.0f});
    Ref<GameObject> doneObject(done->GetGameObject());
    done->onClick.Add(&step, [owner, doneObject] {
        if (GameObject* shown = doneObject.Get()) shown->SetActive(false);
        if (DrawFace* target = owner.Get())
            if (StepsManager* manager = Step::stepsManager()) manager->NextStep(*target);
    });
    done->GetGameObject()->SetActive(false);
    auto* watcher = pen->AddComponent<PaintFillWatcher>();  // works once the pen is shown
    watcher->counter = counter;
    watcher->step = &step;
    watcher->doneButton = done->GetGameObject();
    watcher->threshold = kFaceDrawnShare;
    watcher->towardsReference = true;
}

void BuildHalloweenEnding(Ending_Halloween& step, GameObject* ui) {
    step.GetGameObject()->SetActive(false);
    Slider("ScareSlider", ui, {0.0f, 700.0f});
    Text("Hint", ui, {0.0f, 560.0f}, "Drag to turn around", {700.0f, 80.0f});
    GameObject* fail = Image("FailUI", ui, {0.0f, 0.0f}, {900.0f, 600.0f}, Color(0.1f, 0.05f, 0.1f, 0.92f))
                           ->GetGameObject();
    Text("Message", fail, {0.0f, 120.0f}, "The client ran away!", {800.0f, 100.0f});
    Engine::UI::Button* next = Button("NextButton", fail, {0.0f, -150.0f}, "Next");
    Ref<Ending_Halloween> owner(&step);
    Ref<GameObject> failObject(fail);
    next->onClick.Add(&step, [owner, failObject] {
        if (GameObject* shown = failObject.Get()) shown->SetActive(false);
        if (Ending_Halloween* target = owner.Get())
            if (StepsManager* manager = Step::stepsManager()) manager->NextStep(*target);
    });
    fail->SetActive(false);
    step.failUI = fail;
}

void BindEndings(DrawFace& drawFace, Step& outro, Step* auction, Ending_Halloween& horror) {
    drawFace.normalGameplayEnding = &outro;
    drawFace.halloweenEnding = &horror;
    drawFace.endHalloweenScript = &horror;
    auto* placement = Object("HorrorEndingPlacement")->AddComponent<HorrorEndingPlacement>();
    placement->drawFace = &drawFace;
    placement->outro = &outro;
    placement->auction = auction;
    placement->horror = &horror;
}

}  // namespace Glimmora::Scenes::CarePaint
