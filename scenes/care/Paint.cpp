#include "scenes/care/Paint.h"

#include "core/ItemList.h"
#include "doll/PopulateGroupUI.h"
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

#include <algorithm>
#include <cmath>
#include <map>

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
constexpr float kDoneShare = 0.45f;  // of the torso's skin
constexpr Color kCanColor{0.85f, 0.85f, 0.9f, 1.0f};

// The texels a mesh's texture layout covers, as a mask picture (white inside a triangle, clear outside), made once
// per mesh and runtime: the counters count only where paint can land.
class CoverageMasks : public Engine::EngineService {
public:
    explicit CoverageMasks(Engine::Runtime& owner) : runtime(owner) {}

    Engine::Texture2D* Of(const Engine::Mesh& mesh, int size) {
        Ref<Engine::Texture2D>& slot = masks[&mesh];
        if (!slot) slot = Make(mesh, size);
        return slot.Get();
    }

private:
    Engine::Texture2D* Make(const Engine::Mesh& mesh, int size) {
        auto* mask = runtime.CreateOwned<Engine::Texture2D>(size, size);
        mask->SetName(fmt::format("{} coverage", mesh.GetName()));
        std::vector<Engine::Color32> texels(static_cast<size_t>(size) * static_cast<size_t>(size),
                                            Engine::Color32{0, 0, 0, 0});
        const std::vector<Vector2>& uv = mesh.Uv();
        const std::vector<int> triangles = mesh.Triangles();
        for (size_t t = 0; t + 2 < triangles.size(); t += 3) {
            const size_t ia = static_cast<size_t>(triangles[t]), ib = static_cast<size_t>(triangles[t + 1]),
                         ic = static_cast<size_t>(triangles[t + 2]);
            if (ia >= uv.size() || ib >= uv.size() || ic >= uv.size()) continue;
            Fill(texels, size, uv[ia] * static_cast<float>(size), uv[ib] * static_cast<float>(size),
                 uv[ic] * static_cast<float>(size));
        }
        mask->SetPixels32(texels);
        mask->Apply();
        return mask;
    }

    static float Edge(const Vector2& a, const Vector2& b, const Vector2& p) {
        return (b.x - a.x) * (p.y - a.y) - (b.y - a.y) * (p.x - a.x);
    }

    // Texel centres inside the triangle (either winding).
    static void Fill(std::vector<Engine::Color32>& texels, int size, Vector2 a, Vector2 b, Vector2 c) {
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

    Engine::Runtime& runtime;
    std::map<const Engine::Mesh*, Ref<Engine::Texture2D>> masks;
};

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

    // The colour row.
    ItemGroupUI colors = BuildItemGroup(ui, DataEnums::CustomizeTypes::BodyPaint, RVType::BodyPaint);
    step.bodyPaintUI = colors.panel;
    Ref<BodyPaint> owner(&step);
    colors.selector->_onIndexChange.Add(&step, [owner](int32_t index) {
        if (BodyPaint* target = owner.Get()) target->ChangeColor(index);
    });

    Engine::UI::Button* undoButton = Button("UndoButton", ui, {-380.0f, -520.0f}, "Undo", {280.0f, 120.0f});
    undoButton->onClick.Add(&step, &BodyPaint::UndoPaint);
    Engine::UI::Button* done = Button("DoneButton", ui, {380.0f, -520.0f}, "Done", {280.0f, 120.0f});
    Ref<GameObject> doneObject(done->GetGameObject());
    done->onClick.Add(&step, [owner, doneObject] {
        if (GameObject* shown = doneObject.Get()) shown->SetActive(false);
        if (BodyPaint* target = owner.Get()) target->BodySparkle();
    });
    done->GetGameObject()->SetActive(false);

    if (torsoSkin) {
        GameObject* torso = torsoSkin->GetGameObject();
        auto* counter = torso->AddComponent<Engine::PaintChangeCounter>();
        counter->paintableTexture = torsoSkin;
        counter->threshold = 0.05f;
        if (const auto* filter = torso->GetComponent<Engine::MeshFilter>(); filter && filter->GetSharedMesh())
            counter->SetMask(Engine::Runtime::Current().Service<CoverageMasks>().Of(*filter->GetSharedMesh(),
                                                                                    kSkinTextureSize));
        auto* watcher = root->AddComponent<PaintFillWatcher>();
        watcher->counter = counter;
        watcher->step = &step;
        watcher->doneButton = done->GetGameObject();
        watcher->threshold = kDoneShare;
    } else {
        done->GetGameObject()->SetActive(true);  // nothing to watch: the player can finish at once
    }

    // The client's colour wish.
    GameObject* goal = Image("GoalPanel", ui, {330.0f, 560.0f}, {260.0f, 300.0f}, {1.0f, 1.0f, 1.0f, 0.9f})
                           ->GetGameObject();
    Text("Wish", goal, {0.0f, 120.0f}, "Client wants", {240.0f, 50.0f});
    step.goalSprite = Image("GoalPicture", goal, {0.0f, -20.0f}, {200.0f, 200.0f});
    GameObject* tick = Image("Checkmark", goal, {100.0f, -120.0f}, {70.0f, 70.0f}, Color(0.3f, 0.8f, 0.4f, 1.0f))
                           ->GetGameObject();
    tick->SetActive(false);
    step.checkmark = tick;
    goal->SetActive(false);
    step.goalParent = goal;
    step.EmojiTriggerPoints = InactiveObject("EmojiTriggerPoints", root);
}

void BuildFinishMakeUp(FinishMakeUp& step, GameObject* ui) {
    step.GetGameObject()->SetActive(false);  // its sequence starts when the step begins
    step.delayTime = 1.0f;
    GameObject* sparkle = InactiveObject("SparkleFX", ui);
    sparkle->AddComponent<Engine::ParticleSystem>();
    step.sparkleFX = sparkle;
}

}  // namespace Glimmora::Scenes::CarePaint
