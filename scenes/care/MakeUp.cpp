/*
 * Builds the make-up steps of a level: one that combines the phases, and separate ones for
 * painting, eyeballs and stick-on lashes. Pictures, masks and the lash mesh are computed in code
 * and cached in a service of the runtime, so later builds reuse them. BuildMakeUp prepares the
 * head bone, paint layers and copied face parts, then runs the step builders with one shared
 * Context. Each builder makes a step with its camera and UI, wires its controls, and hands it to
 * `optional` and the loader. Tools and lashes are placed in head-bone space, so they turn with the
 * head.
 */
#include "scenes/care/MakeUp.h"

#include "core/ItemList.h"
#include "core/Kestrova/Utility/Tweener.h"
#include "core/RVType.h"
#include "core/StepLoader.h"
#include "doll/Eyeball.h"
#include "doll/GroupSelector.h"
#include "doll/PopulateGroupUI.h"
#include "doll/SelectorInfo.h"
#include "doll/RotateHead.h"
#include "engine/Assets.h"
#include "engine/GameObject.h"
#include "engine/Material.h"
#include "engine/Mesh.h"
#include "engine/MeshCollider.h"
#include "engine/MeshFilter.h"
#include "engine/MeshRenderer.h"
#include "engine/LayerMask.h"
#include "engine/PaintChangeCounter.h"
#include "engine/PaintHitBetween.h"
#include "engine/PaintSphere.h"
#include "engine/PaintableTexture.h"
#include "engine/ParticleSystem.h"
#include "engine/Primitives.h"
#include "engine/Runtime.h"
#include "engine/SkinnedMeshRenderer.h"
#include "engine/SphereCollider.h"
#include "engine/Sprite.h"
#include "engine/Texture2D.h"
#include "engine/Transform.h"
#include "engine/UIButton.h"
#include "engine/UIImage.h"
#include "engine/UISlider.h"
#include "engine/VirtualCamera.h"
#include "minigames/EyeBallOnly.h"
#include "minigames/EyeBrowOnly.h"
#include "minigames/EyeLashOnly.h"
#include "minigames/EyeShadow.h"
#include "minigames/EyeShadowOnly.h"
#include "minigames/FakeEyelash.h"
#include "minigames/FakeEyelashInfo.h"
#include "minigames/LipPaintOnly.h"
#include "minigames/MoveRaycaster.h"
#include "minigames/OverlayController.h"
#include "services/ConvertToRV.h"
#include "services/EffectAudioTrigger.h"
#include "scenes/CustomizeUI.h"
#include "scenes/DollBuilder.h"
#include "scenes/DollMeshes.h"
#include "scenes/care/Paint.h"
#include "scenes/SceneKit.h"

#include <fmt/format.h>

#include <array>
#include <cmath>
#include <functional>
#include <map>
#include <memory>

namespace Glimmora::Scenes::Care {

using Engine::Color;
using Engine::GameObject;
using Engine::Ref;
using Engine::Texture2D;
using Engine::Vector2;
using Engine::Vector3;

namespace {

constexpr int kPictureSize = 256;  // item pictures are read by texture coordinate, so they may be smaller
// The eyes' centres across the layout, mirrored about u = 0.5: both lie 0.058 from the middle.
// Coverage tells an eye's outer side by whether its u is below 0.5.
constexpr std::array<float, 2> kEyeU = {0.442f, 0.558f};

/// How much of make-up `kind` belongs at (u, v) of the head's texture layout, 0..1.
float Coverage(MakeUpKind kind, float u, float v) {
    // Works on distances in radii: coverage is full up to about 0.58 of the radius, 0.54 at 0.8
    // and 0 at the edge. Passing 0 for du gives a band that is soft in v only.
    auto ellipse = [](float du, float dv) { return std::clamp(1.5f - 1.5f * (du * du + dv * dv), 0.0f, 1.0f); };
    float best = 0.0f;
    switch (kind) {
        case MakeUpKind::EyeShadow:
            for (float eye : kEyeU) best = std::max(best, v > 0.515f ? ellipse((u - eye) / 0.05f, (v - 0.55f) / 0.036f) : 0.0f);
            break;
        case MakeUpKind::EyeLash:
            for (float eye : kEyeU) {
                const float du = (u - eye) / 0.036f;
                // A line over the eye that lifts towards the outer corner.
                const float outer = eye < 0.5f ? -du : du;
                // `outer` is 1 at the corner away from the nose and -1 at the inner one, so the
                // centre climbs from v 0.526 to 0.538. For the eye at 0.442, u = 0.406 gives du =
                // -1 and outer = 1.
                const float centre = 0.532f + 0.006f * outer;
                // The band does not fade along its length, so this test on du is what ends the
                // line at the corners.
                if (std::abs(du) < 1.0f) best = std::max(best, ellipse(0.0f, (v - centre) / 0.0085f));
            }
            break;
        case MakeUpKind::EyeBrow:
            for (int side = 0; side < 2; ++side) {
                const float inner = side == 0 ? 0.475f : 0.525f;
                const float outer = side == 0 ? 0.395f : 0.605f;
                // Runs from 0 at the brow's outer end to 1 at its inner end on both sides, as the
                // divisor changes sign with the side: u = 0.435 on side 0 and 0.565 on side 1 both
                // give 0.5.
                const float along = (u - outer) / (inner - outer);
                if (along < 0.0f || along > 1.0f) continue;
                // The sine arches the middle and the last term lowers the outer end: the centre
                // lies at v 0.592 outside, 0.608 halfway and 0.6 by the nose.
                const float centre = 0.6f + 0.012f * std::sin(along * 3.1416f) - 0.008f * (1.0f - along);
                best = std::max(best, ellipse(0.0f, (v - centre) / 0.014f));
            }
            break;
        case MakeUpKind::LipPaint: best = ellipse((u - 0.5f) / 0.042f, (v - 0.286f) / 0.026f); break;
        case MakeUpKind::Blush:
            for (float cheek : {0.418f, 0.582f}) best = std::max(best, ellipse((u - cheek) / 0.03f, (v - 0.39f) / 0.04f));
            break;
    }
    return best;
}

/// The part of the texture layout (u0, v0, u1, v1) outside which `kind` has no coverage.
std::array<float, 4> Box(MakeUpKind kind) {
    // Draw asks for colours only inside this box, so it must enclose everything Coverage gives
    // above 0, or the make-up ends in a straight cut. Lip coverage spans u 0.458 to 0.542 and v
    // 0.26 to 0.312, which fits. Change the two functions together.
    switch (kind) {
        case MakeUpKind::EyeShadow: return {0.38f, 0.51f, 0.62f, 0.6f};
        case MakeUpKind::EyeLash: return {0.39f, 0.51f, 0.61f, 0.56f};
        case MakeUpKind::EyeBrow: return {0.38f, 0.56f, 0.62f, 0.64f};
        case MakeUpKind::LipPaint: return {0.44f, 0.25f, 0.56f, 0.33f};
        case MakeUpKind::Blush: return {0.37f, 0.33f, 0.63f, 0.45f};
    }
    return {0.0f, 0.0f, 1.0f, 1.0f};
}

const char* SpriteFolder(MakeUpKind kind) {
    switch (kind) {
        case MakeUpKind::EyeShadow: return "Eye Shadow";
        case MakeUpKind::EyeLash: return "Eye Lash";
        case MakeUpKind::EyeBrow: return "Eye Brow";
        case MakeUpKind::LipPaint: return "Lip Paint";
        case MakeUpKind::Blush: return "Blush";
    }
    return "";
}

// Blush has no item list: these colours give both its pictures and its cells, so a colour added
// here becomes a choice in the combined step.
constexpr std::array<Color, 4> kBlushColors = {Color(0.96f, 0.55f, 0.6f, 0.8f), Color(0.98f, 0.62f, 0.45f, 0.8f),
                                              Color(0.85f, 0.42f, 0.6f, 0.8f), Color(0.95f, 0.7f, 0.72f, 0.8f)};

/// The make-up pictures, masks and models, made once per runtime and shared by every later "Main".
class MakeUpAssets : public Engine::EngineService {
public:
    explicit MakeUpAssets(Engine::Runtime& owner) : runtime(owner) {}

    // Cuts Coverage at 0.6 into white or clear, so an ellipse counts up to about 0.77 of its
    // radius. The soft rim of the matching picture lies outside the mask.
    Texture2D* Mask(MakeUpKind kind) {
        // The first call for a kind puts an empty ref in the map, and filling it through this
        // reference caches the texture. A ref that has become empty leads to a new one.
        Ref<Texture2D>& made = masks[kind];
        if (made) return made.Get();
        made = Draw(fmt::format("{} Mask", SpriteFolder(kind)), kLayerSize, Box(kind), [kind](float u, float v) {
            return Coverage(kind, u, v) > 0.6f ? Color::White() : Color::Clear();
        });
        return made.Get();
    }

    Texture2D* Picture(MakeUpKind kind, int index) {
        Ref<Texture2D>& made = pictures[{kind, index}];
        if (made) return made.Get();
        // Read now rather than while drawing, since the drawing function runs only when the
        // texture is first used; it carries the tint by value.
        const Color tint = Tint(kind, index);
        made = Draw(fmt::format("{} {}", SpriteFolder(kind), index + 1), kPictureSize, Box(kind),
                    [kind, tint](float u, float v) {
            const float c = Coverage(kind, u, v);
            // The 0.25 lifts the faint rim: coverage 0.05 draws at 0.3 and 0.75 or more at full,
            // times the tint's alpha. Where coverage is 0 the tint's colour stays with alpha 0, so
            // filtering at the rim does not pull in black.
            return Color(tint.r, tint.g, tint.b, c > 0.0f ? std::min(1.0f, 0.25f + c) * tint.a : 0.0f);
        });
        return made.Get();
    }

    /// An eyeball picture with the iris in the colour of item `index`.
    Texture2D* Eyeball(int index) {
        Ref<Texture2D>& made = eyeballs[index];
        if (made) return made.Get();
        const Color iris = TintOf(Items() ? &ItemList::eyeballList : nullptr, index, Color(0.3f, 0.5f, 0.86f, 1.0f));
        constexpr int kWidth = 96;
        constexpr int kHeight = 48;
        // Four colours, converted once: white, the iris's rim, the iris and the pupil.
        const auto opaque = [](Color c) {
            // Overrides whatever alpha the tint carries, also after the scaling by 0.55 for the
            // rim, so the eyeball has no see-through texel.
            c.a = 1.0f;
            return Engine::Color32::From(c);
        };
        const Engine::Color32 white = opaque(Color(0.97f, 0.97f, 0.98f, 1.0f));
        const Engine::Color32 rim = opaque(iris * 0.55f);
        const Engine::Color32 inner = opaque(iris);
        const Engine::Color32 pupil = opaque(Color(0.04f, 0.04f, 0.08f, 1.0f));
        std::vector<Engine::Color32> texels;
        texels.reserve(static_cast<size_t>(kWidth) * static_cast<size_t>(kHeight));
        for (int y = 0; y < kHeight; ++y)
            for (int x = 0; x < kWidth; ++x) {
                // Treats the picture as wrapped round a ball: x covers -pi to pi and y -pi/2 to
                // pi/2, with the iris in the middle. At 96 by 48 a texel is about 0.065 radians
                // both ways, so the iris comes out round.
                const float around = ((static_cast<float>(x) + 0.5f) / kWidth - 0.5f) * 6.2832f;
                const float up = ((static_cast<float>(y) + 0.5f) / kHeight - 0.5f) * 3.1416f;
                const float d = std::sqrt(around * around + up * up);
                Engine::Color32 c = white;
                // Distances below 0.27 are pupil, up to 0.52 iris, up to 0.62 rim, and the rest
                // white. The pupil test comes last because it overwrites the iris. The texel at x
                // 56, y 24 has d of about 0.56 and becomes rim.
                if (d < 0.62f) c = d > 0.52f ? rim : inner;
                if (d < 0.27f) c = pupil;
                texels.push_back(c);
            }
        auto* picture = runtime.CreateOwned<Texture2D>(kWidth, kHeight, Engine::TextureFormat::RGBA32, std::move(texels));
        picture->SetName(fmt::format("Eye Ball {}", index + 1));
        picture->Apply();
        made = picture;
        return picture;
    }

    /// A pair of fake eyelashes: a fan of strands over each eye. Shape 0 fits the right eye's strands from the
    /// loose start shape, shape 1 the left eye's.
    Engine::Mesh* LashMesh() {
        if (lashMesh) return lashMesh.Get();
        auto* mesh = runtime.CreateOwned<Engine::Mesh>();
        mesh->SetName("Fake Eyelash");
        std::vector<Vector3> vertices;
        std::vector<Vector2> uvs;
        std::vector<int> triangles;
        // One list of offsets per shape. Each must end up as long as the vertex list, hence the
        // zero offsets pushed below for the other eye's strands.
        std::array<std::vector<Vector3>, 2> deltas;
        constexpr int kStrands = 9;
        for (int side = 0; side < 2; ++side) {
            const Vector3 eye = DollMeshes::EyeCentre(side == 0);
            for (int s = 0; s < kStrands; ++s) {
                // Runs from -1.1 to 1.1: strand 4 has a = 0 and stands at the top of the lid,
                // while the outer ones lean sideways. The division needs at least two strands.
                const float a = (static_cast<float>(s) / (kStrands - 1) - 0.5f) * 2.2f;  // radians across the lid
                const float r = DollMeshes::kEyeRadius * 1.08f;
                const Vector3 root = eye + Vector3(std::sin(a) * r, std::cos(a) * r * 0.75f, r * 0.62f);
                const Vector3 tip = root + Vector3(std::sin(a) * 0.012f, 0.011f + 0.003f * std::cos(a), 0.012f);
                const Vector3 across(0.0018f, 0.0f, 0.0f);
                const int first = static_cast<int>(vertices.size());
                for (const Vector3& p : {root - across, root + across, tip + across * 0.3f, tip - across * 0.3f}) {
                    vertices.push_back(p);
                    uvs.emplace_back(0.5f, 0.5f);
                }
                // The quad's two triangles, then the same two wound the other way, so a strand is
                // seen from both sides. Adding `first` moves the indices to this strand's own four
                // vertices.
                for (int i : {0, 1, 2, 0, 2, 3, 0, 2, 1, 0, 3, 2}) triangles.push_back(first + i);
            }
        }
        // The start shape hangs loose, away from the lid; each shape brings its eye's strands home.
        const Vector3 loose(0.0f, 0.018f, 0.03f);
        for (size_t i = 0; i < vertices.size(); ++i) {
            // Both eyes add the same number of vertices, so the first half belongs to side 0, the
            // right eye: of 72 vertices, 0 to 35 are right and 36 to 71 left.
            const size_t side = i < vertices.size() / 2 ? 0 : 1;
            vertices[i] += loose;
            deltas[side].push_back(-loose);
            deltas[1 - side].push_back(Vector3(0.0f));
        }
        mesh->SetVertices(vertices);
        mesh->SetUVs(uvs);
        mesh->SetAllTriangles(triangles);
        mesh->RecalculateNormals();
        // At weight 100 this shape undoes the loose offset for the right strands and leaves the
        // left ones hanging. BuildFakeEyelashStep addresses the shapes by number, so the order of
        // these two calls matters.
        mesh->AddBlendShapeFrame("Fit Right", 100.0f, deltas[0]);
        mesh->AddBlendShapeFrame("Fit Left", 100.0f, deltas[1]);
        lashMesh = mesh;
        return mesh;
    }

    static Color Tint(MakeUpKind kind, int index) {
        if (kind == MakeUpKind::Blush) return kBlushColors[static_cast<size_t>(index) % kBlushColors.size()];
        // A pointer to member names the list before any ItemList is at hand; TintOf applies it
        // once one is loaded.
        ItemList::Sprites ItemList::*list = nullptr;
        switch (kind) {
            case MakeUpKind::EyeShadow: list = &ItemList::eyeShadowList; break;
            case MakeUpKind::EyeLash: list = &ItemList::eyeLashList; break;
            case MakeUpKind::EyeBrow: list = &ItemList::eyeBrowList; break;
            case MakeUpKind::LipPaint: list = &ItemList::lipPaintList; break;
            case MakeUpKind::Blush: break;
        }
        // A missing list or sprite gives the brown fallback. The changes below apply to it too, so
        // a lash without a sprite comes out at 0.175, 0.105, 0.105.
        Color tint = TintOf(list, index, Color(0.5f, 0.3f, 0.3f, 1.0f));
        // Lashes and brows are drawn darker than their cells' bright colours, as pencils and mascara are.
        if (kind == MakeUpKind::EyeLash) tint = Color(tint.r * 0.35f, tint.g * 0.35f, tint.b * 0.35f, 1.0f);
        if (kind == MakeUpKind::EyeBrow) tint = Color(tint.r * 0.6f, tint.g * 0.6f, tint.b * 0.6f, 1.0f);
        // Eye shadow keeps its sprite's colour but not its alpha; lip paint keeps both, so its
        // strength follows the item's sprite.
        if (kind == MakeUpKind::EyeShadow) tint.a = 0.85f;
        return tint;
    }

    // Looked up at each call and may be null. TintOf then gives the fallback colour and ItemCount
    // the fallback count, so the steps still get their pictures.
    static const ItemList* Items() { return Engine::Resources::Load<ItemList>("Items/ItemSprites"); }

    static Color TintOf(ItemList::Sprites ItemList::*list, int index, const Color& fallback) {
        const ItemList* items = Items();
        if (!items || !list) return fallback;
        const auto& sprites = items->*list;
        if (index < 0 || index >= static_cast<int>(sprites.size())) return fallback;
        const Engine::Sprite* sprite = sprites[static_cast<size_t>(index)].Get();
        return sprite ? sprite->tint : fallback;
    }

private:
    /// A picture clear but inside `box`, where `colorAt` is asked texel by texel.
    Texture2D* Draw(const std::string& name, int size, const std::array<float, 4>& box,
                    std::function<Color(float, float)> colorAt) {
        // Drawn when first used: a scene holds every make-up step, and a level plays few of them.
        auto* picture = runtime.CreateOwned<Texture2D>(size, size, Engine::TextureFormat::RGBA32, Texture2D::Drawing{[size, box, colorAt] {
            // Runs after Draw has returned, so size, box and colorAt are held by copy. Texels
            // outside the box keep this clear value.
            std::vector<Engine::Color32> texels(static_cast<size_t>(size) * static_cast<size_t>(size),
                                                Engine::Color32{0, 0, 0, 0});
            const auto texel = [size](float at) {
                // Turns a layout coordinate into a texel index, rounding down; the loops leave out
                // the upper one. The lip box at size 256 gives x 112 to 142 and y 64 to 83, so 620
                // texels are worked out instead of 65536.
                return std::clamp(static_cast<int>(at * static_cast<float>(size)), 0, size);
            };
            for (int y = texel(box[1]); y < texel(box[3]); ++y)
                for (int x = texel(box[0]); x < texel(box[2]); ++x)
                    texels[static_cast<size_t>(y * size + x)] = Engine::Color32::From(
                        colorAt((static_cast<float>(x) + 0.5f) / size, (static_cast<float>(y) + 0.5f) / size));
            return texels;
        }});
        picture->SetName(name);
        picture->wrapMode = Engine::TextureWrapMode::Clamp;
        picture->Apply();
        return picture;
    }

    // Creates the textures and the mesh; the refs below only remember them for later calls.
    Engine::Runtime& runtime;
    std::map<MakeUpKind, Ref<Texture2D>> masks;
    std::map<std::pair<MakeUpKind, int>, Ref<Texture2D>> pictures;
    std::map<int, Ref<Texture2D>> eyeballs;
    Ref<Engine::Mesh> lashMesh;
};

MakeUpAssets& Assets() { return Engine::Runtime::Current().Service<MakeUpAssets>(); }

// The fallback covers a missing ItemList only: a list that is there but empty gives 0, and the
// step then has no items.
int ItemCount(ItemList::Sprites ItemList::*list, int fallback) {
    const ItemList* items = MakeUpAssets::Items();
    return items ? static_cast<int>((items->*list).size()) : fallback;
}

// Entry i is item i's picture, so the index picked in a row can choose from the list directly.
// Filling the list is cheap, as Draw leaves the texels for first use.
std::vector<Ref<Texture2D>> Pictures(MakeUpKind kind, int count) {
    std::vector<Ref<Texture2D>> list;
    for (int i = 0; i < count; ++i) list.emplace_back(Assets().Picture(kind, i));
    return list;
}

// Clear until a paint layer fills it, so the skin shows through an unused slot. The key decides
// what is shared: PartHead puts the head's name and the slot number into it, which gives each slot
// a material of its own.
Engine::Material* Overlay(const std::string& key) {
    return SharedMaterial(key, [](Engine::Material& m) { m.SetMainColor(Color::Clear()); }, "Transparent");
}

// Entry i of `slots` becomes material slot i, the number AddLayer refers to. The collider takes
// the drawn mesh, so hits land on the surface that is seen.
GameObject* Piece(const std::string& name, GameObject* parent, Engine::Mesh* mesh,
                  std::vector<Engine::Material*> slots, bool collider = false) {
    GameObject* object = Object(name, parent);
    object->AddComponent<Engine::MeshFilter>()->SetSharedMesh(mesh);
    object->AddComponent<Engine::MeshRenderer>()->SetSharedMaterials(slots);
    if (collider) object->AddComponent<Engine::MeshCollider>()->SetSharedMesh(mesh);
    return object;
}

/// A make-up layer of `slot`: see-through until painted.
Engine::PaintableTexture* AddLayer(GameObject* object, int slot) {
    auto* layer = object->AddComponent<Engine::PaintableTexture>();
    // An index into the renderer's materials. Width and height are the size Mask draws at, so a
    // layer texel and a mask texel stand for the same spot.
    layer->materialSlot = slot;
    layer->width = kLayerSize;
    layer->height = kLayerSize;
    layer->startColor = Color::Clear();
    return layer;
}

// Made inactive because the sound plays on enable: switching the object on starts it, and building
// the scene stays silent.
GameObject* Sparkle(const std::string& name, GameObject* parent) {
    GameObject* sparkle = InactiveObject(name, parent);
    sparkle->AddComponent<Engine::ParticleSystem>();
    auto* sound = sparkle->AddComponent<EffectAudioTrigger>();
    sound->audioEffectType = AudioEffectTypes::Sparkle;
    sound->playTrigger = PlayTrigger::OnEnable;
    return sparkle;
}

// T has to be written out at the call, since it cannot be deduced from a lambda passed as
// std::function. The handler holds a Ref instead of the raw pointer, so a click after the owner is
// gone does nothing.
template <class T>
void OnClick(Engine::UI::Button* button, T* owner, std::function<void(T&)> action) {
    Ref<T> ref(owner);
    button->onClick.Add(owner, [ref, action = std::move(action)] {
        if (T* target = ref.Get()) action(*target);
    });
}

template <class T>
void OnItem(const CustomizeCategoryUI& category, T* owner, void (T::*select)(int32_t)) {
    Ref<T> ref(owner);
    if (Game::GroupSelector* selector = category.itemSelector.Get())
        selector->_onIndexChange.Add(owner, [ref, select](int32_t index) {
            if (T* target = ref.Get()) (target->*select)(index);
        });
}

Vector3 HeadPoint(float u, float v) {
    Vector3 p, n;
    DollMeshes::HeadSurface(u, v, p, n);
    return p;
}

/// What the make-up builders share.
struct Context {
    // Refers to BuildMakeUp's arguments, so a Context must not outlive that call; the click
    // handlers keep a Ref to the step instead.
    const StepSlotMaker& make;
    const DollContent& doll;
    GameObject* headBone = nullptr;
    GameObject* toolRoot = nullptr;
    GameObject* partFace = nullptr;  // eyes, brows and lips of the close-up heads
};

/// A step object, its camera close on the face and its UI, made together so child i of each is step i's.
template <class T>
T* AddStep(Context& c, const std::string& name, GameObject*& ui, Vector3 lookAt, float distance) {
    const StepSlot slot = c.make(name);
    T* step = slot.step->AddComponent<T>();
    step->logMiniLevel = true;
    GameObject* camera = slot.camera;
    Engine::Transform* head = c.headBone->GetTransform();
    Vector3 p, n;
    // The surface normal near the middle of the face, turned to world space below, gives the
    // direction to look from, so the camera also faces a head that is tilted.
    DollMeshes::HeadSurface(0.5f, 0.45f, p, n);
    const Vector3 out = glm::normalize(head->TransformDirection(n));
    const Vector3 target = head->TransformPoint(lookAt);
    // Looking a little below the make-up, so the face sits above the item rows at the bottom of the screen.
    const Vector3 up = glm::normalize(head->TransformDirection(Vector3(0.0f, 1.0f, 0.0f)));
    // Camera and aim point drop by the same quarter of the distance, so the view keeps its
    // direction and only shifts down. At distance 0.42 the drop is 0.105.
    camera->GetTransform()->SetPosition(target + out * distance - up * (distance * 0.25f));
    camera->GetTransform()->LookAt(target - up * (distance * 0.25f), up);
    // The view rides with the head, so a head still turned (its repair comes later in some levels) keeps its
    // face to the camera.
    auto* view = camera->GetComponent<Engine::VirtualCamera>();
    // Set by world position but parented to the head bone, these helpers keep their place before
    // the face while the head turns.
    GameObject* eye = Object(name + " View", c.headBone);
    eye->GetTransform()->SetPosition(camera->GetTransform()->Position());
    GameObject* aim = Object(name + " Aim", c.headBone);
    aim->GetTransform()->SetPosition(target - up * (distance * 0.25f));
    view->follow = eye->GetTransform();
    view->lookAt = aim->GetTransform();
    ui = slot.ui;
    return step;
}

constexpr float kToolDepth = 0.2f;  // head-space z of the tools, in front of the face; they aim at it along -z

/// Makes `tool` follow the finger across the face, inside a box around it (screen right is the doll's left).
MoveRaycaster* FaceMover(GameObject* tool) {
    // Call this after the tool is placed, as the origin below is read from where the tool stands.
    auto* mover = tool->AddComponent<MoveRaycaster>();
    mover->changeAxes = true;
    mover->horizontalAffects = MoveRaycaster::Direction::Xaxis;
    mover->invertHorizontal = true;
    mover->verticalAffects = MoveRaycaster::Direction::Yaxis;
    mover->clampXAxis = {-0.11f, 0.11f};
    mover->clampYAxis = {0.0f, 0.27f};
    // Equal limits pin the tool to its depth, so a drag moves it only sideways and up or down.
    mover->clampZAxis = {kToolDepth, kToolDepth};
    mover->dragSpeed = 0.03f;
    mover->turnOffHaptic = true;
    // Known before the tool first starts, so a choice made in the frame it is shown snaps it home.
    mover->originPoint = tool->GetTransform()->Position();
    return mover;
}

/// A finger-following tool over the face at head-space height `height`: child 0 its model, child 1 its brush,
/// which paints along the tool's aim while the tool is held. It moves across the face (screen right is the
/// doll's left) inside a box around it.
GameObject* Tool(Context& c, const std::string& name, float radius, const Color& modelColor, float height,
                 int modelSlots = 1) {
    GameObject* tool = InactiveObject(name, c.toolRoot);
    // Tools differ in height only; the half turn about y points their aim along -z, at the face.
    tool->GetTransform()->SetLocalPosition({0.0f, height, kToolDepth});
    tool->GetTransform()->SetLocalEulerAngles({0.0f, 180.0f, 0.0f});
    // Model has to be made before Brush: the eyebrow step takes child 0 of its tool as the pencil.
    GameObject* model = Object("Model", tool);
    GameObject* inner = Object("Holder", model);
    GameObject* mesh = Object("Mesh", inner);
    mesh->AddComponent<Engine::MeshFilter>()->SetSharedMesh(Engine::Primitives::SharedMesh(Engine::PrimitiveType::Cylinder));
    std::vector<Engine::Material*> slots;
    for (int i = 0; i < modelSlots; ++i)
        slots.push_back(SharedMaterial(fmt::format("{} Model {}", name, i), [&](Engine::Material& m) { m.SetMainColor(modelColor); }));
    mesh->AddComponent<Engine::MeshRenderer>()->SetSharedMaterials(slots);
    // Lying along the aim, its tip towards the face.
    mesh->GetTransform()->SetLocalEulerAngles({90.0f, 0.0f, 0.0f});
    mesh->GetTransform()->SetLocalPosition({0.0f, 0.0f, -0.04f});
    mesh->GetTransform()->SetLocalScale({0.012f, 0.03f, 0.012f});
    GameObject* brush = Object("Brush", tool);
    auto* sphere = brush->AddComponent<Engine::PaintSphere>();
    sphere->radius = radius;
    sphere->hardness = 0.6f;
    sphere->opacity = 1.0f;
    auto* stream = brush->AddComponent<Engine::PaintHitBetween>();
    stream->length = 0.5f;
    // Only the heads' skin takes make-up: a hair over the brow must not catch the brush.
    stream->layers = Engine::LayerMask::GetMask({CarePaint::kSkinLayer});
    MoveRaycaster* mover = FaceMover(tool);
    mover->paintHitBetween = stream;
    return tool;
}

/// A copy of the tool's brush that paints the same item; nothing drives it yet.
GameObject* CopyTool(Context& c, const std::string& name, float radius) {
    // Keeps the child order of Tool, Model then Brush, but gets no mesh, mover or hit stream, so
    // it paints nothing by itself.
    GameObject* tool = InactiveObject(name, c.toolRoot);
    Object("Model", tool);
    auto* sphere = Object("Brush", tool)->AddComponent<Engine::PaintSphere>();
    sphere->radius = radius;
    return tool;
}

/// The close-up head of one single step: the head's mesh and skin, its make-up layer on `layerSlot`, and the
/// counter of that layer inside the kind's mask.
GameObject* PartHead(Context& c, const std::string& name, int layerSlot, MakeUpKind kind,
                     Engine::PaintChangeCounter*& counter) {
    // The close-up borrows the whole head's mesh and first material, so it has the same shape and
    // skin; only the overlay slots are its own.
    const Engine::Renderer* full = c.doll.head.Get();
    Engine::Mesh* mesh = full->DrawnMesh();
    std::vector<Engine::Material*> slots{full->SharedMaterials()[0]};
    // The slots run without a gap up to layerSlot, as the layer needs its slot to exist. For
    // eyelashes, with layerSlot 3, the list is the skin and overlays 1, 2 and 3, and the paint
    // goes on 3.
    for (int i = 1; i <= layerSlot; ++i) slots.push_back(Overlay(fmt::format("{} Slot {}", name, i)));
    GameObject* head = Piece(name, c.headBone, mesh, slots, true);
    // The tools' brushes are limited to this layer, so a close-up head outside it could not be
    // painted.
    head->SetLayer(Engine::LayerMask::NameToLayer(CarePaint::kSkinLayer));
    head->SetActive(false);
    AddLayer(head, layerSlot);
    counter = head->AddComponent<Engine::PaintChangeCounter>();
    counter->SetMask(Assets().Mask(kind));
    counter->threshold = 0.1f;
    return head;
}

struct Controls {
    Ref<GameObject> fillParent;
    Ref<Engine::UI::Image> fillBar;
    // Plain pointers, needed only while the step is being built; the step keeps the buttons'
    // objects.
    Engine::UI::Button* undo = nullptr;
    Engine::UI::Button* finish = nullptr;
};

Controls PaintControls(GameObject* ui, const char* finishLabel) {
    Controls controls;
    GameObject* fill = Image("FillParent", ui, {0.0f, 820.0f}, {700.0f, 70.0f}, Color(0.2f, 0.15f, 0.25f, 0.8f))->GetGameObject();
    auto* bar = Image("FillBar", fill, {0.0f, 0.0f}, {680.0f, 54.0f}, Color(1.0f, 0.55f, 0.75f, 1.0f));
    bar->type = Engine::UI::Image::Type::Filled;
    bar->fillMethod = Engine::UI::Image::FillMethod::Horizontal;
    bar->SetFillAmount(0.0f);
    controls.fillParent = fill;
    controls.fillBar = bar;
    controls.undo = Button("UndoButton", ui, {-380.0f, -380.0f}, "Undo", {260.0f, 120.0f});
    controls.undo->GetGameObject()->SetActive(false);
    controls.finish = Button("FinishButton", ui, {380.0f, -380.0f}, finishLabel, {260.0f, 120.0f});
    return controls;
}

struct PaintStepSetUp {
    // Goes into object names and shared-material keys, so each set-up needs a name of its own.
    const char* name;
    MakeUpKind kind;
    DataEnums::CustomizeTypes customizeType;
    RVType rvType;
    ItemList::Sprites ItemList::*list;
    int layerSlot;
    float brushRadius;
    float goal;
};

void FillPaintStep(Context& c, MakeUpOnly& step, GameObject* ui, const PaintStepSetUp& setUp,
                   const std::vector<Ref<GameObject>>& otherParts) {
    const CustomizeCategoryUI category = BuildItemCategory(setUp.customizeType, setUp.rvType, setUp.name, ui);
    step.customizeUI = category.customizeUI;
    step.optionSelector = category.customizeUI;
    step.goalParent = category.goalParent;
    step.goalSprite = category.goalSprite;
    step.checkmark = category.checkmark;
    OnItem(category, &step, &MakeUpOnly::SelectItem);

    Controls controls = PaintControls(ui, "Done");
    step.fillParent = controls.fillParent;
    step.fillBar = controls.fillBar;
    step.undoButton = controls.undo->GetGameObject();
    step.finishButton = controls.finish->GetGameObject();
    OnClick<MakeUpOnly>(controls.undo, &step, [](MakeUpOnly& s) { s.OptionSelected(false); });
    OnClick<MakeUpOnly>(controls.finish, &step, [](MakeUpOnly& s) { s.Finish(); });

    step.sparkle = Sparkle(std::string("Sparkle") + setUp.name, ui);
    step.EmojiTriggerPoints = InactiveObject("EmojiTriggerPoints", c.headBone);
    step.goalAmount = setUp.goal;
    step.quickFinish = 0.95f;
    step.waitTime = 1.5f;
    step.paintableDollHead = c.doll.head->GetGameObject();
    Engine::PaintChangeCounter* counter = nullptr;
    step.paintPartOfHead = PartHead(c, std::string(setUp.name) + " Part Head", setUp.layerSlot, setUp.kind, counter);
    step.changeCounter = counter;
    step.otherPartsOfHead = otherParts;
    step.headRig = c.headBone;
    // The 12 counts only when no ItemList can be loaded; each picture then has the fallback tint.
    step.itemList = Pictures(setUp.kind, ItemCount(setUp.list, 12));
}

void PlaceOtherParts(Context& c) {
    // The close-up heads show the doll's eyes, brows and lips with them: copies of the whole head's own.
    c.partFace = InactiveObject("Part Face", c.headBone);
    GameObject* head = c.doll.head->GetGameObject();
    // Parts the head does not have are skipped. A copy shows the part as it is now, so pieces put
    // on the original later do not appear in the close-ups.
    for (const char* part : {"Eyes", "Brows", "Lips"})
        if (Engine::Transform* original = head->GetTransform()->Find(part)) {
            GameObject* copy = Engine::Instantiate(original->GetGameObject(), c.partFace->GetTransform());
            copy->SetName(part);
        }
}

void BuildSingleSteps(Context& c, StepLoader& loader, std::vector<GameObject*>& optional) {
    // Needs PlaceOtherParts to have run; before that partFace is null and the close-ups would lack
    // eyes, brows and lips.
    const std::vector<Ref<GameObject>> otherParts{c.partFace};
    // Three of these set-ups share slot 2. They do not clash, because each step paints on a
    // close-up head of its own.
    static const PaintStepSetUp kShadow{"EyeShadow", MakeUpKind::EyeShadow, DataEnums::CustomizeTypes::EyeShadow,
                                       RVType::EyeShadow, &ItemList::eyeShadowList, 2, 0.012f, 0.7f};
    static const PaintStepSetUp kLash{"EyeLash", MakeUpKind::EyeLash, DataEnums::CustomizeTypes::EyeLash,
                                     RVType::EyeLash, &ItemList::eyeLashList, 3, 0.007f, 0.7f};
    static const PaintStepSetUp kBrow{"EyeBrow", MakeUpKind::EyeBrow, DataEnums::CustomizeTypes::EyeBrow,
                                     RVType::EyeBrow, &ItemList::eyeBrowList, 2, 0.008f, 0.7f};
    static const PaintStepSetUp kLip{"LipPaint", MakeUpKind::LipPaint, DataEnums::CustomizeTypes::LipPaint,
                                    RVType::LipPaint, &ItemList::lipPaintList, 2, 0.011f, 0.7f};

    // Refilled by each AddStep, so a step's controls must be added before the next AddStep, or
    // they land in the wrong UI.
    GameObject* ui = nullptr;
    auto* shadow = AddStep<EyeShadowOnly>(c, "EyeShadow", ui, HeadPoint(0.5f, 0.53f), 0.42f);
    FillPaintStep(c, *shadow, ui, kShadow, otherParts);
    // The tool starts level with the make-up it paints: v 0.55 is the centre of the shadow in
    // Coverage, and the other tools follow their kinds in the same way (0.53, 0.6 and 0.29). Move
    // them together with those formulas.
    shadow->tool = Tool(c, "EyeShadowTool", kShadow.brushRadius, Color(0.9f, 0.85f, 0.8f, 1.0f), HeadPoint(0.5f, 0.55f).y);
    shadow->copyTool = CopyTool(c, "CopyEyeShadowTool", kShadow.brushRadius);
    shadow->eyeShadowGoalAmountOverride = 0.5f;

    auto* lash = AddStep<EyeLashOnly>(c, "EyeLash", ui, HeadPoint(0.5f, 0.53f), 0.4f);
    FillPaintStep(c, *lash, ui, kLash, otherParts);
    lash->tool = Tool(c, "EyeLashTool", kLash.brushRadius, Color(0.15f, 0.1f, 0.12f, 1.0f), HeadPoint(0.5f, 0.53f).y);
    lash->copyTool = CopyTool(c, "CopyEyeLashTool", kLash.brushRadius);

    auto* brow = AddStep<EyeBrowOnly>(c, "EyeBrow", ui, HeadPoint(0.5f, 0.56f), 0.42f);
    FillPaintStep(c, *brow, ui, kBrow, otherParts);
    brow->tool = Tool(c, "EyeBrowTool", kBrow.brushRadius, Color(0.45f, 0.3f, 0.2f, 1.0f), HeadPoint(0.5f, 0.6f).y);
    brow->copyTool = CopyTool(c, "CopyEyeBrowTool", kBrow.brushRadius);
    brow->pencilMakeup = brow->tool->GetTransform()->GetChild(0)->GetGameObject();
    // Counts the pictures FillPaintStep has just put in, so pencil i gets the darkened tint of
    // picture i.
    for (int i = 0; i < static_cast<int>(brow->itemList.size()); ++i) {
        const Color tint = MakeUpAssets::Tint(MakeUpKind::EyeBrow, i);
        brow->pencilMaterialList.emplace_back(
            SharedMaterial(fmt::format("Brow Pencil {}", i), [&](Engine::Material& m) { m.SetMainColor(tint); }));
    }
    brow->outline = InactiveObject("EyeBrowOutline", ui);
    Image("Guide", brow->outline.Get(), {0.0f, 600.0f}, {520.0f, 60.0f}, Color(1.0f, 1.0f, 1.0f, 0.25f));

    auto* lip = AddStep<LipPaintOnly>(c, "LipPaint", ui, HeadPoint(0.5f, 0.3f), 0.36f);
    FillPaintStep(c, *lip, ui, kLip, otherParts);
    lip->tool = Tool(c, "LipPaintTool", kLip.brushRadius, Color(0.9f, 0.3f, 0.4f, 1.0f), HeadPoint(0.5f, 0.29f).y, 3);
    lip->outline = InactiveObject("LipPaintOutline", ui);
    Image("Guide", lip->outline.Get(), {0.0f, 600.0f}, {520.0f, 60.0f}, Color(1.0f, 1.0f, 1.0f, 0.25f));
    // Added after Tool has returned, as child 2, so the model and the brush stay children 0 and 1.
    GameObject* particles = Object("LipstickParticles", lip->tool.Get());
    lip->paintParticle = particles->AddComponent<Engine::ParticleSystem>();
    for (int i = 0; i < static_cast<int>(lip->itemList.size()); ++i)
        lip->lipPaintColorList.push_back(MakeUpAssets::Tint(MakeUpKind::LipPaint, i));
    // The lip counter watches the lip layer as the scene sets it.
    if (auto* counter = lip->changeCounter.Get())
        counter->paintableTexture = lip->paintPartOfHead->GetComponent<Engine::PaintableTexture>();

    // The list type is spelled out because the pointers are of different classes and would not
    // deduce to a common one.
    for (MakeUpOnly* step : std::initializer_list<MakeUpOnly*>{shadow, lash, brow, lip})
        optional.push_back(step->GetGameObject());
    loader.makeUpSteps.eyeShadowOnlyEntreeStep = shadow->GetGameObject();
    loader.makeUpSteps.eyeLashOnlyEntreeStep = lash->GetGameObject();
    loader.makeUpSteps.eyeBrowOnlyEntreeStep = brow->GetGameObject();
    loader.makeUpSteps.lipPaintOnlyEntreeStep = lip->GetGameObject();
}

/// The eyeball in hand, carried by a finger-following tool, and the two sockets it drops into.
Eyeball* EyeballChooser(Context& c, const std::string& name) {
    GameObject* chooser = InactiveObject(name, c.toolRoot);
    auto* script = chooser->AddComponent<Eyeball>();
    GameObject* tool = Object("EyeballTool", chooser);
    // Starts 0.06 below the eye line. The position is set before FaceMover runs, which records it
    // as the tool's origin.
    tool->GetTransform()->SetLocalPosition({0.0f, DollMeshes::EyeCentre(true).y - 0.06f, kToolDepth});
    tool->GetTransform()->SetLocalEulerAngles({0.0f, 180.0f, 0.0f});
    script->raycasterScript = FaceMover(tool);
    GameObject* dragged = Object("DraggedEyeball", tool);
    // The tool is turned half round, so +0.03 here moves the ball towards the face, to z 0.17 in
    // head space.
    dragged->GetTransform()->SetLocalPosition({0.0f, 0.0f, 0.03f});
    Engine::Transform* rightEye = c.doll.head->GetGameObject()->GetTransform()->Find("Eyes/Eye Right");
    const Engine::Renderer* eye = rightEye ? rightEye->GetGameObject()->GetComponent<Engine::Renderer>() : nullptr;
    // Takes the mesh and material of the doll's right eye; without an eye at that path it is a
    // plain sphere with no material set.
    dragged->AddComponent<Engine::MeshFilter>()->SetSharedMesh(
        eye ? eye->DrawnMesh() : Engine::Primitives::SharedMesh(Engine::PrimitiveType::Sphere));
    auto* renderer = dragged->AddComponent<Engine::MeshRenderer>();
    if (eye) renderer->SetSharedMaterial(eye->SharedMaterial());
    script->eyeballObj = dragged;
    for (bool right : {true, false}) {
        GameObject* socket = Object(right ? Eyeball::kRightSocket : Eyeball::kLeftSocket, chooser);
        socket->SetTag(Eyeball::kSocketTag);
        socket->GetTransform()->SetLocalPosition(DollMeshes::EyeCentre(right));
        // The socket is 35 percent wider than the eye, so a ball let go a little off centre can
        // still touch it.
        socket->AddComponent<Engine::SphereCollider>()->radius = DollMeshes::kEyeRadius * 1.35f;
        // These are the doll's real eyes, not the copies under Part Face; a missing eye leaves its
        // ref null.
        Engine::Transform* dollEye =
            c.doll.head->GetGameObject()->GetTransform()->Find(right ? "Eyes/Eye Right" : "Eyes/Eye Left");
        (right ? script->dollRightEyeball : script->dollLeftEyeball) = dollEye ? dollEye->GetGameObject() : nullptr;
    }
    return script;
}

void BuildEyeBallStep(Context& c, StepLoader& loader, std::vector<GameObject*>& optional) {
    GameObject* ui = nullptr;
    auto* step = AddStep<EyeBallOnly>(c, "EyeBall", ui, HeadPoint(0.5f, 0.47f), 0.42f);
    const CustomizeCategoryUI category = BuildItemCategory(DataEnums::CustomizeTypes::EyeBall, RVType::DollEyes, "EyeBall", ui);
    step->customizeUI = category.customizeUI;
    step->selections = category.customizeUI;
    step->goalParent = category.goalParent;
    step->goalSprite = category.goalSprite;
    step->checkmark = category.checkmark;
    OnItem(category, step, &EyeBallOnly::SelectEyeBall);
    Eyeball* chooser = EyeballChooser(c, "EyeBallChooser");
    // Step and chooser refer to each other here; the combined step's chooser is left without this
    // link.
    chooser->eyeBallOnlyScript = step;
    step->eyeball = chooser->GetGameObject();
    step->SparkleEyeBall = Sparkle("SparkleEyeBall", ui);
    step->headRig = c.headBone;
    step->EmojiTriggerPoints = InactiveObject("EmojiTriggerPoints", c.headBone);
    step->FinishEyeBallButton = Button("FinishEyeBallButton", ui, {380.0f, -380.0f}, "Done", {260.0f, 120.0f})->GetGameObject();
    // Eyeball i goes with cell i. The textures are cached, so these are the ones the combined step
    // has already asked for.
    for (int i = 0; i < ItemCount(&ItemList::eyeballList, 12); ++i) step->eyeBallList.emplace_back(Assets().Eyeball(i));
    optional.push_back(step->GetGameObject());
    loader.makeUpSteps.eyeBallOnlyEntreeStep = step->GetGameObject();
}

void BuildFakeEyelashStep(Context& c, StepLoader& loader, std::vector<GameObject*>& optional) {
    GameObject* ui = nullptr;
    auto* step = AddStep<FakeEyelash>(c, "FakeEyelash", ui, HeadPoint(0.5f, 0.49f), 0.4f);
    const CustomizeCategoryUI category =
        BuildItemCategory(DataEnums::CustomizeTypes::FakeEyelash, RVType::FakeEyelash, "FakeEyelash", ui);
    step->customizeUI = category.customizeUI;
    step->selectionListParent = category.customizeUI;
    step->goalParent = category.goalParent;
    step->goalSprite = category.goalSprite;
    step->checkmark = category.checkmark;
    OnItem(category, step, &FakeEyelash::SelectFakeEyelash);
    step->tutorialParent = InactiveObject("DragHint", ui);
    Text("Hint", step->tutorialParent.Get(), {0.0f, -500.0f}, "Swipe right to fit the lashes");
    step->slider = Slider("FitSlider", ui, {0.0f, 820.0f});
    step->slider->SetInteractable(false);  // it shows progress; the swipe fills it
    step->heartExplosionFX = InactiveObject("HeartExplosion", ui)->AddComponent<Engine::ParticleSystem>();
    step->midPoint = Object("MidPoint", ui)->GetTransform();
    step->endPoint = Object("EndPoint", ui)->GetTransform();
    step->EmojiTriggerPoints = InactiveObject("EmojiTriggerPoints", c.headBone);
    step->EmojiTriggerCollider = InactiveObject("EmojiTriggerCollider", c.headBone);
    GameObject* setup = Object("EyelashSetupPosition", c.headBone);
    step->eyelashInSetupPosition = setup->GetTransform();
    // The models fly to this object, whatever the variable's name says: it becomes the tweeners'
    // target. The strands are modelled in head-bone space, so a model resting at the bone's origin
    // has them over the eyes.
    GameObject* flyFrom = Object("EyelashTarget", c.headBone);
    Engine::Mesh* mesh = Assets().LashMesh();
    const int count = ItemCount(&ItemList::fakeEyelashList, 8);
    for (int i = 0; i < count; ++i) {
        GameObject* model = InactiveObject(fmt::format("Fake Eyelash {}", i), c.headBone);
        model->GetTransform()->SetLocalPosition({0.0f, 0.06f, 0.25f});  // flies in from in front of the face
        auto* renderer = model->AddComponent<Engine::SkinnedMeshRenderer>();
        renderer->SetSharedMesh(mesh);
        const Color tint = MakeUpAssets::TintOf(&ItemList::fakeEyelashList, i, Color(0.1f, 0.08f, 0.1f, 1.0f));
        renderer->SetSharedMaterial(SharedMaterial(fmt::format("Fake Eyelash {}", i), [&](Engine::Material& m) {
            m.SetMainColor(Color(tint.r * 0.4f, tint.g * 0.4f, tint.b * 0.4f, 1.0f));
        }));
        auto* tweener = model->AddComponent<Kestrova::Utility::Tweener>();
        tweener->target = flyFrom->GetTransform();
        tweener->rotation = false;
        tweener->scaling = false;
        tweener->speed = 4.0f;
        // Off until something starts the flight; it then moves the position only, as rotation and
        // scaling are switched off above.
        tweener->SetEnabled(false);
        auto* info = model->AddComponent<FakeEyelashInfo>();
        // One entry for each eye: entry 0 drives the right-eye shape and entry 1 the left, so the
        // eyes can be fitted separately. The numbers follow the order in which LashMesh adds its
        // shapes.
        for (int shape = 0; shape < 2; ++shape) {
            ResizeInfo part;
            Resizers r;
            r.clotheMesh = renderer;
            r.meshBlendShapeIndex = shape;
            r.direction = DataEnums::BlendShapeDirection::Positive;
            part.resizers.push_back(r);
            info->resizeInfoList.push_back(part);
        }
        step->fakeEyelashesModelList.emplace_back(model);
    }
    optional.push_back(step->GetGameObject());
    loader.makeUpSteps.fakeEyelashOnlyEntreeStep = step->GetGameObject();
}

/// The combined step's items are never locked: its rows show every item free, and none waits for a video.
void FreeRow(const CustomizeCategoryUI& category) {
    if (ConvertToRV* videoCells = category.videoCells.Get()) videoCells->rvType = RVType::Null;
    PopulateGroupUI* row = category.populate.Get();
    if (!row) return;
    Ref<PopulateGroupUI> ref(row);
    // Unlocking waits until the row reports its cells built. Inactive cells are included, as one
    // that is hidden at that moment would otherwise stay locked.
    row->populateUIDone.Add(row, [ref] {
        PopulateGroupUI* built = ref.Get();
        GameObject* cells = built ? built->modelGroupParent.Get() : nullptr;
        if (!cells) return;
        for (SelectorInfo* cell : cells->GetComponentsInChildren<SelectorInfo>(true)) cell->SetLockState(false);
    });
}

/// A finish control of the combined step: a panel holding the phase's items and its "Done" button.
GameObject* PhaseControl(GameObject* ui, const std::string& name, Engine::UI::Button*& done) {
    // Row and button both go inside this panel, so hiding it puts the whole phase away.
    GameObject* control = FullPanel(name, ui);
    done = Button("Done", control, {380.0f, -380.0f}, "Done", {260.0f, 120.0f});
    return control;
}

void BuildCombinedStep(Context& c, StepLoader& loader, std::vector<GameObject*>& optional) {
    GameObject* ui = nullptr;
    auto* step = AddStep<EyeShadow>(c, "MakeUp", ui, HeadPoint(0.5f, 0.44f), 0.5f);
    GameObject* head = c.doll.head->GetGameObject();
    // This step paints on the doll's whole head, with the layers AddHeadLayers set up, and has no
    // close-up head.
    step->paintableDollHead = head;
    step->headRig = c.headBone;
    step->changeCounter = head->GetComponent<Engine::PaintChangeCounter>();
    // A counter already on the head is used again rather than a second one added; either way its
    // mask becomes that of the eye shadow.
    if (!step->changeCounter) step->changeCounter = head->AddComponent<Engine::PaintChangeCounter>();
    step->changeCounter->SetMask(Assets().Mask(MakeUpKind::EyeShadow));

    // Radii, colours and heights match those of the single steps, so change them in pairs. The
    // names differ, which gives these tools their own shared-material keys.
    step->EyeShadowTool = Tool(c, "MakeUpEyeShadowTool", 0.012f, Color(0.9f, 0.85f, 0.8f, 1.0f), HeadPoint(0.5f, 0.55f).y);
    step->EyeLashTool = Tool(c, "MakeUpEyeLashTool", 0.007f, Color(0.15f, 0.1f, 0.12f, 1.0f), HeadPoint(0.5f, 0.53f).y);
    step->EyeBrowTool = Tool(c, "MakeUpEyeBrowTool", 0.008f, Color(0.45f, 0.3f, 0.2f, 1.0f), HeadPoint(0.5f, 0.6f).y);
    step->lipPaintTool = Tool(c, "MakeUpLipPaintTool", 0.011f, Color(0.9f, 0.3f, 0.4f, 1.0f), HeadPoint(0.5f, 0.29f).y, 3);
    step->blushTool = Tool(c, "MakeUpBlushTool", 0.02f, Color(0.95f, 0.7f, 0.75f, 1.0f), HeadPoint(0.5f, 0.39f).y);
    step->copyEyeShadowTool = CopyTool(c, "MakeUpCopyEyeShadowTool", 0.012f);
    step->copyEyeLashTool = CopyTool(c, "MakeUpCopyEyeLashTool", 0.007f);
    step->copyEyeBrowTool = CopyTool(c, "MakeUpCopyEyeBrowTool", 0.008f);

    step->eyeShadowList = Pictures(MakeUpKind::EyeShadow, ItemCount(&ItemList::eyeShadowList, 12));
    step->eyeLashList = Pictures(MakeUpKind::EyeLash, ItemCount(&ItemList::eyeLashList, 10));
    step->eyeBrowList = Pictures(MakeUpKind::EyeBrow, ItemCount(&ItemList::eyeBrowList, 10));
    step->lipPaintList = Pictures(MakeUpKind::LipPaint, ItemCount(&ItemList::lipPaintList, 12));
    step->blushList = Pictures(MakeUpKind::Blush, static_cast<int>(kBlushColors.size()));
    for (int i = 0; i < ItemCount(&ItemList::eyeballList, 12); ++i) step->eyeBallList.emplace_back(Assets().Eyeball(i));

    step->EyeUI = FullPanel("EyeUI", ui);
    step->LipUI = InactiveObject("LipUI", ui);
    struct Phase {
        const char* name;
        DataEnums::CustomizeTypes kind;
        RVType rv;
        Ref<GameObject>* control;
        void (EyeShadow::*select)(int32_t);
        void (EyeShadow::*finish)();
        GameObject* parent;
    };
    // One row for each phase with an item list, read by the loop below; EyeUI and LipUI must be
    // made before it, as it takes them as parents.
    const Phase phases[] = {
        {"FinishEyeShadowO", DataEnums::CustomizeTypes::EyeShadow, RVType::EyeShadow, &step->FinishEyeShadowO,
         &EyeShadow::SelectEyeShadow, &EyeShadow::FinishEyeShadow, step->EyeUI.Get()},
        {"FinishEyeLashO", DataEnums::CustomizeTypes::EyeLash, RVType::EyeLash, &step->FinishEyeLashO,
         &EyeShadow::SelectEyeLash, &EyeShadow::FinishEyeLash, step->EyeUI.Get()},
        {"FinishEyeBrowO", DataEnums::CustomizeTypes::EyeBrow, RVType::EyeBrow, &step->FinishEyeBrowO,
         &EyeShadow::SelectEyeBrow, &EyeShadow::FinishEyeBrow, step->EyeUI.Get()},
        {"FinishEyeBallO", DataEnums::CustomizeTypes::EyeBall, RVType::DollEyes, &step->FinishEyeBallO,
         &EyeShadow::SelectEyeBall, &EyeShadow::FinishEyeBall, step->EyeUI.Get()},
        {"FinishLipPaintO", DataEnums::CustomizeTypes::LipPaint, RVType::LipPaint, &step->FinishLipPaintO,
         &EyeShadow::SelectLipPaint, &EyeShadow::FinishLipPaint, step->LipUI.Get()},
    };
    for (const Phase& phase : phases) {
        Engine::UI::Button* done = nullptr;
        GameObject* control = PhaseControl(phase.parent, phase.name, done);
        const CustomizeCategoryUI category = BuildItemCategory(phase.kind, phase.rv, phase.name, control);
        FreeRow(category);
        OnItem(category, step, phase.select);
        // Copied because `phase` and its table are gone by the time the button is clicked.
        auto finish = phase.finish;
        OnClick<EyeShadow>(done, step, [finish](EyeShadow& s) { (s.*finish)(); });
        *phase.control = control;
    }
    step->LipUI->SetActive(false);
    // The blush phase: plain colour cells, and its finish ends the step.
    {
        Engine::UI::Button* done = nullptr;
        GameObject* control = PhaseControl(ui, "FinishBlushO", done);
        for (int i = 0; i < static_cast<int>(kBlushColors.size()); ++i) {
            // The cells sit 200 apart from x = -300, which centres four of them: -300, -100, 100
            // and 300.
            auto* cell = Button(fmt::format("Blush {}", i), control, {-300.0f + 200.0f * static_cast<float>(i), -720.0f},
                                "", {160.0f, 160.0f});
            if (auto* image = cell->GetGameObject()->GetComponent<Engine::UI::Image>()) image->color = kBlushColors[static_cast<size_t>(i)];
            // Captured by value; it is also the index into blushList, which follows the same
            // palette in the same order.
            OnClick<EyeShadow>(cell, step, [i](EyeShadow& s) { s.SelectBlush(i); });
        }
        OnClick<EyeShadow>(done, step, [](EyeShadow& s) { s.FinishBlush(); });
        step->FinishBlushO = control;
    }
    step->SparkleEyeShadow = Sparkle("SparkleEyeShadow", ui);
    step->SparkleEyeLash = Sparkle("SparkleEyeLash", ui);
    step->SparkleEyeBrow = Sparkle("SparkleEyeBrow", ui);
    step->SparkleLips = Sparkle("SparkleLips", ui);
    step->eyeball = EyeballChooser(c, "MakeUpEyeBallChooser")->GetGameObject();

    // Face accessories, put on in any phase.
    const std::array<std::pair<const char*, Color>, 2> accessories = {
        std::pair{"Cheek Gem", Color(0.4f, 0.8f, 1.0f, 1.0f)}, std::pair{"Beauty Mark", Color(0.15f, 0.08f, 0.08f, 1.0f)}};
    for (int i = 0; i < static_cast<int>(accessories.size()); ++i) {
        const auto& [name, color] = accessories[static_cast<size_t>(i)];
        GameObject* piece = InactiveObject(name, head);
        piece->AddComponent<Engine::MeshFilter>()->SetSharedMesh(Engine::Primitives::SharedMesh(Engine::PrimitiveType::Sphere));
        // The capture copies the structured binding, which C++17 does not let a lambda capture by
        // name.
        piece->AddComponent<Engine::MeshRenderer>()->SetSharedMaterial(SharedMaterial(
            std::string("Face Accessory ") + name, [tint = color](Engine::Material& m) { m.SetMainColor(tint); }));
        Vector3 p, n;
        // Index 0 is the gem and anything else is placed as the mark, so a third accessory needs
        // its own place here and its own size below.
        DollMeshes::HeadSurface(i == 0 ? 0.6f : 0.43f, i == 0 ? 0.42f : 0.33f, p, n);
        piece->GetTransform()->SetLocalPosition(p);
        piece->GetTransform()->SetLocalScale(Vector3(i == 0 ? 0.012f : 0.006f));
        step->faceAccessoryList.emplace_back(piece);
        auto* cell = Button(fmt::format("Accessory {}", i), ui, {-430.0f, 300.0f - 170.0f * static_cast<float>(i)},
                            i == 0 ? "Gem" : "Mark", {150.0f, 150.0f});
        OnClick<EyeShadow>(cell, step, [i](EyeShadow& s) { s.SelectFaceAccessory(i); });
    }
    optional.push_back(step->GetGameObject());
    // Assigns the whole list, leaving this step as its one entry.
    loader.makeupEntreeSteps = {step->GetGameObject()};
}

void AddHeadLayers(const DollContent& doll) {
    GameObject* head = doll.head->GetGameObject();
    const auto layers = head->GetComponents<Engine::PaintableTexture>();
    // Tops the head up so that slots 2 to 6 each have a layer, leaving existing ones alone. A head
    // with layers on 2 and 4 gets 3, 5 and 6.
    for (int slot = 2; slot <= 6; ++slot) {
        const bool taken = std::any_of(layers.begin(), layers.end(),
                                       [slot](const Engine::PaintableTexture* l) { return l->materialSlot == slot; });
        if (!taken) AddLayer(head, slot);
    }
    if (!head->GetComponent<OverlayController>()) head->AddComponent<OverlayController>();
    head->SetLayer(Engine::LayerMask::NameToLayer(CarePaint::kSkinLayer));  // where the make-up brushes aim
}

}  // namespace

Texture2D* MakeUpMask(MakeUpKind kind) { return Assets().Mask(kind); }
// The index counts from 0. One beyond the item list still gives a picture, in the fallback tint,
// while blush wraps round its palette.
Texture2D* MakeUpPicture(MakeUpKind kind, int index) { return Assets().Picture(kind, index); }

// The doll's head and head bone must be set, as everything here hangs on them. Layers and copied
// parts come first, because the steps paint on the layers and take the parts.
void BuildMakeUp(const StepSlotMaker& make, StepLoader& loader, std::vector<GameObject*>& optional,
                 const DollContent& doll) {
    Context c{make, doll};
    c.headBone = doll.rig.head->GetGameObject();
    // Positions under this object are read as head-space ones, so it has to stay at the bone's
    // origin.
    c.toolRoot = Object("MakeUpTools", c.headBone);
    AddHeadLayers(doll);
    PlaceOtherParts(c);
    // The head turns by drag: the first turner serves the single steps, the second the eyeball and combined steps.
    c.headBone->AddComponent<RotateHead>()->SetEnabled(false);
    // The two turners are set up alike and only their order tells them apart, so no other one
    // should be added to the bone before them.
    c.headBone->AddComponent<RotateHead>()->SetEnabled(false);
    // The order of these calls is also the order of the steps in `optional`.
    BuildCombinedStep(c, loader, optional);
    BuildSingleSteps(c, loader, optional);
    BuildEyeBallStep(c, loader, optional);
    BuildFakeEyelashStep(c, loader, optional);
}

}  // namespace Glimmora::Scenes::Care
