/*
 * Builds in code the objects that the closing steps work with and hands them to the step
 * components through their public fields. Each build function takes a component or parent that
 * already exists, adds children under it and connects the buttons. Render textures and templates
 * come from the ClosingAssets service, which outlives a single scene build, while box models,
 * cameras and panels are made anew each time. The order in which children are created matters in
 * places, since some are reached by position.
 */
#include "scenes/ClosingSteps.h"

#include "core/EntreeStepSprite.h"
#include "core/ItemList.h"
#include "core/Kestrova/Utility/Tweener.h"
#include "core/SetOrientation.h"
#include "core/StepIndicator.h"
#include "core/StepIndicatorPopulate.h"
#include "core/Utility.h"
#include "doll/DollNew.h"
#include "doll/DollVisualDataManager.h"
#include "doll/SelectorInfo.h"
#include "engine/Animator.h"
#include "engine/AnimatorController.h"
#include "engine/Assets.h"
#include "engine/Camera.h"
#include "engine/GameObject.h"
#include "engine/Material.h"
#include "engine/MaterialAsset.h"
#include "engine/MeshFilter.h"
#include "engine/MeshRenderer.h"
#include "engine/ParticleSystem.h"
#include "engine/Primitives.h"
#include "engine/RectTransform.h"
#include "engine/RenderTexture.h"
#include "engine/Runtime.h"
#include "engine/Sprite.h"
#include "engine/UIButton.h"
#include "engine/UIContentSizeFitter.h"
#include "engine/UIGridLayoutGroup.h"
#include "engine/UIHorizontalLayoutGroup.h"
#include "engine/UIImage.h"
#include "engine/UIMask.h"
#include "engine/UIRawImage.h"
#include "engine/UIScrollRect.h"
#include "engine/UISlider.h"
#include "engine/UIText.h"
#include "engine/UIToggle.h"
#include "engine/UIToggleGroup.h"
#include "engine/VirtualCamera.h"
#include "minigames/Box.h"
#include "minigames/DollBox.h"
#include "modes/NewPosing.h"
#include "scenes/DollBuilder.h"
#include "scenes/SceneKit.h"
#include "shop/GalleryManager.h"
#include "shop/GalleryUsername.h"

#include <fmt/format.h>

#include <functional>
#include <map>
#include <string>

namespace Glimmora::Scenes {

using Engine::Color;
using Engine::GameObject;
using Engine::Material;
using Engine::Ref;
using Engine::Transform;
using Engine::Vector2;
using Engine::Vector3;

namespace {

// Where the boxes meet the stage doll: the doll stands at (0, 1.25, 0) and spans about 0.4 to 2.6 upwards.
constexpr Vector3 kBoxInPlace{0.0f, 1.5f, 0.1f};
constexpr Vector3 kBoxWaiting{0.0f, 4.7f, 0.1f};  // above the doll until the swipe pulls it down
// Width, height and depth. Centred at y = 1.5, the box spans 0.15 to 2.85 and so encloses the
// doll's 0.4 to 2.6.
constexpr Vector3 kBoxSize{1.3f, 2.7f, 1.0f};
// A world position beside the box and in front of it: the box in place has its front at z = 0.1 -
// 0.5 = -0.4, and the lid waits at -0.9.
constexpr Vector3 kLidStart{-2.4f, 1.5f, -0.9f};
constexpr float kWall = 0.05f;
constexpr Color kPictureBackground{0.99f, 0.86f, 0.9f, 1.0f};
constexpr Color kBackdrop{0.96f, 0.84f, 0.9f, 1.0f};
constexpr Color kStand{0.78f, 0.6f, 0.72f, 1.0f};
constexpr const char* kSpritesFolder = "Sprites/Step Icons/";
constexpr const char* kGallerySprites = "Sprites/Gallery/";
constexpr int kAvatars = 3;

Engine::Sprite* SpriteAt(const std::string& path) { return Engine::Resources::Load<Engine::Sprite>(path); }

Engine::AnimatorController* Controller(const char* name) {
    return Engine::Resources::Load<Engine::AnimatorController>(std::string("Animations/") + name);
}

/// The closing steps' shared pieces for the run: render textures and the templates kept outside the scene.
/// Every "Main" built later reuses them.
class ClosingAssets : public Engine::EngineService {
public:
    explicit ClosingAssets(Engine::Runtime& owner) : runtime(owner) {}

    // The key names the shared material, so each colour needs a key of its own.
    Material* Plain(const std::string& key, const Color& color, const char* shader = "Lit") {
        return SharedMaterial(key, [&](Material& m) { m.SetMainColor(color); }, shader);
    }

    // The size counts only when the key is first asked for; a later call with another size gets
    // the texture already made.
    Engine::RenderTexture* Picture(const std::string& key, int size) {
        Ref<Engine::RenderTexture>& slot = pictures[key];
        if (!slot) {
            slot = runtime.CreateOwned<Engine::RenderTexture>(size, size, 24);
            slot->SetName(key);
        }
        return slot.Get();
    }

    // Runs `make` only while the key has no live object, so repeated builds share one template.
    // Change copies of it, not the template itself.
    GameObject* Template(const std::string& key, const std::function<GameObject*()>& make) {
        Ref<GameObject>& slot = templates[key];
        if (!slot) slot = make();
        return slot.Get();
    }

private:
    Engine::Runtime& runtime;
    // Keyed by the name that each texture also bears.
    std::map<std::string, Ref<Engine::RenderTexture>> pictures;
    std::map<std::string, Ref<GameObject>> templates;
};

// Needs a current runtime, as the service belongs to it.
ClosingAssets& Assets() { return Engine::Runtime::Current().Service<ClosingAssets>(); }

/// A box-shaped piece without a collider: the boxes are looked at, never pressed.
GameObject* Block(const std::string& name, GameObject* parent, const Vector3& position, const Vector3& size,
                  Material* material) {
    GameObject* object = Object(name, parent);
    object->GetTransform()->SetLocalPosition(position);
    // The blocks share one box mesh and get their size from the scale. Anything parented to a
    // block would be stretched with it, so group pieces under a plain object, as the lid does.
    object->GetTransform()->SetLocalScale(size);
    object->AddComponent<Engine::MeshFilter>()->SetSharedMesh(Engine::Primitives::SharedMesh(Engine::PrimitiveType::Box));
    object->AddComponent<Engine::MeshRenderer>()->SetSharedMaterial(material);
    return object;
}

Transform* At(const std::string& name, GameObject* parent, const Vector3& position) {
    GameObject* object = Object(name, parent);
    // Takes a world position, unlike Block, whose position is local to its parent.
    object->GetTransform()->SetPosition(position);
    return object->GetTransform();
}

GameObject* VirtualCameraAt(const std::string& name, GameObject* parent, const Vector3& position, const Vector3& lookAt) {
    // Starts inactive, so building a view does not by itself switch to it.
    GameObject* object = InactiveObject(name, parent);
    object->GetTransform()->SetPosition(position);
    // Has to follow the positioning, because the direction is worked out from where the object
    // stands.
    object->GetTransform()->LookAt(lookAt);
    object->AddComponent<Engine::VirtualCamera>();
    return object;
}

/// A camera that draws `picture` whenever it is read.
void PictureCamera(const std::string& name, GameObject* parent, Engine::RenderTexture* picture) {
    GameObject* object = Object(name, parent);
    // Level with the box centre and straight in front of it. The box front at z = -0.4 is 3.05
    // away, where a 50 degree view spans 2 * 3.05 * tan(25°), about 2.84, just over the box's
    // height of 2.7. The picture is square, so the same span holds across. Moving or resizing the
    // box means checking this distance again.
    object->GetTransform()->SetPosition({kBoxInPlace.x, kBoxInPlace.y, -3.45f});
    object->GetTransform()->LookAt(kBoxInPlace);
    auto* camera = object->AddComponent<Engine::Camera>();
    camera->fieldOfView = 50.0f;
    camera->backgroundColor = kPictureBackground;
    camera->SetTargetTexture(picture);
}

GameObject* Hint(const std::string& name, GameObject* parent, const Vector2& position, const std::string& text) {
    Engine::UI::Text* label = Text(name, parent, position, text);
    // Hints start hidden; the step that owns one shows it when its moment comes.
    label->GetGameObject()->SetActive(false);
    return label->GetGameObject();
}

void SetRaycastTargets(GameObject* root, bool value) {
    // Reaches only the graphics that exist at the time of the call, so it has to come after the
    // last part is added.
    for (auto* graphic : root->GetComponentsInChildren<Engine::UI::Graphic>(true)) graphic->raycastTarget = value;
}

// ---- step indicators ------------------------------------------------------------------------------------

GameObject* MakeMarkerTemplate() {
    // Built once per run and kept by ClosingAssets; the row's populate component receives it as
    // the thing to copy.
    GameObject* marker = GameObject::CreatePrefabWithTransform<Engine::RectTransform>("StepIndicator");
    marker->SetLayer(5);
    RectOf(marker)->SetSizeDelta({56.0f, 56.0f});
    auto* background = marker->AddComponent<Engine::UI::Image>();
    // Neither the marker nor its icon takes part in raycasts, so the row never blocks a press on
    // what lies under it.
    background->raycastTarget = false;
    Image("Icon", marker, {0.0f, 0.0f}, {40.0f, 40.0f})->raycastTarget = false;
    auto* indicator = marker->AddComponent<StepIndicator>();
    // The three marker sprites stand for the states of a step; the tick is a separate icon sprite.
    indicator->currentStepSprite = SpriteAt(std::string(kSpritesFolder) + "Marker Current");
    indicator->doneStepSprite = SpriteAt(std::string(kSpritesFolder) + "Marker Done");
    indicator->futureStepSprite = SpriteAt(std::string(kSpritesFolder) + "Marker Future");
    indicator->tickIconSprite = SpriteAt(std::string(kSpritesFolder) + "Tick");
    return marker;
}

// ---- the doll box ---------------------------------------------------------------------------------------

struct BoxLook {
    Color color;
    // Names the model and starts the names of its materials: "Doll Box 1" also gives "Doll Box 1
    // Inside" and "Doll Box 1 Trim".
    std::string key;
};

/// One box model: a display box open at the front, a lid with a window that closes over it, the doll's place.
GameObject* MakeBoxModel(const std::string& name, GameObject* parent, const BoxLook& look) {
    ClosingAssets& assets = Assets();
    Material* body = assets.Plain(look.key, look.color);
    // Both shades derive from the box colour. A channel of 0.5 becomes 0.5 + 0.45 * 0.5 = 0.725
    // inside and 0.5 * 0.7 = 0.35 on the trim.
    Material* inside = assets.Plain(look.key + " Inside", Color::Lerp(look.color, Color::White(), 0.45f));
    Material* trim = assets.Plain(look.key + " Trim", Color::Lerp(look.color, Color::Black(), 0.3f));
    // One key for all boxes, since the window's colour does not depend on the look. Its low alpha
    // needs the transparent shader.
    Material* window = assets.Plain("Doll Box Window", Color(0.85f, 0.93f, 1.0f, 0.22f), "Transparent");

    // Each model starts inactive, as all of them wait at the same spot above the doll.
    GameObject* model = InactiveObject(name, parent);
    model->GetTransform()->SetPosition(kBoxWaiting);
    model->GetTransform()->SetEulerAngles({0.0f, 180.0f, 0.0f});  // its front (+z) to the cameras
    GameObject* shell = Object("Box", model);
    const float w = kBoxSize.x;
    const float h = kBoxSize.y;
    const float d = kBoxSize.z;
    Block("Back", shell, {0.0f, 0.0f, -d * 0.5f}, {w, h, kWall}, inside);
    // Sides are named in the box's own space. The half turn above puts local -x at world +x.
    Block("Left", shell, {-w * 0.5f, 0.0f, 0.0f}, {kWall, h, d}, body);
    Block("Right", shell, {w * 0.5f, 0.0f, 0.0f}, {kWall, h, d}, body);
    // The side walls are centred on the box's edges and stick out by half a wall each, so top and
    // bottom are one wall wider, 1.35 in all, to cover them.
    Block("Top", shell, {0.0f, h * 0.5f, 0.0f}, {w + kWall, kWall, d}, body);
    Block("Bottom", shell, {0.0f, -h * 0.5f, 0.0f}, {w + kWall, kWall * 2.0f, d}, body);
    Block("Header", shell, {0.0f, h * 0.5f - 0.16f, d * 0.5f - 0.02f}, {w, 0.3f, kWall}, trim);
    Block("Floor", shell, {0.0f, -h * 0.5f + 0.1f, d * 0.5f - 0.02f}, {w, 0.18f, kWall}, trim);

    GameObject* lid = Object("Lid", shell);
    // Just clear of the header and floor strips: their front faces lie at 0.48 + 0.025 = 0.505,
    // and the lid frame's back at 0.53 - 0.015 = 0.515. Without the gap the surfaces would cut
    // into each other.
    lid->GetTransform()->SetLocalPosition({0.0f, 0.0f, d * 0.5f + 0.03f});
    Block("Window", lid, {0.0f, 0.0f, 0.0f}, {w - 0.1f, h - 0.1f, 0.01f}, window);
    // The strips are moved in by half their width so that the frame ends flush with the box: (2.7
    // - 0.06) / 2 + 0.03 = 1.35, half the height.
    Block("FrameTop", lid, {0.0f, (h - 0.06f) * 0.5f, 0.0f}, {w, 0.06f, 0.03f}, trim);
    Block("FrameBottom", lid, {0.0f, -(h - 0.06f) * 0.5f, 0.0f}, {w, 0.06f, 0.03f}, trim);
    Block("FrameLeft", lid, {-(w - 0.06f) * 0.5f, 0.0f, 0.0f}, {0.06f, h, 0.03f}, trim);
    Block("FrameRight", lid, {(w - 0.06f) * 0.5f, 0.0f, 0.0f}, {0.06f, h, 0.03f}, trim);
    auto* glide = lid->AddComponent<Kestrova::Utility::Tweener>();
    // With rotation and scaling off, the tweener is left with the lid's position. It stays
    // disabled until something sets the lid moving.
    glide->rotation = false;
    glide->scaling = false;
    glide->SetEnabled(false);
    GameObject* closedAt = Object("ClosedPos", shell);
    // Records where the lid sits when shut, so this must run before the lid is moved. As a child
    // of the shell, the mark travels with the box.
    closedAt->GetTransform()->SetLocalPosition(lid->GetTransform()->LocalPosition());
    // The doll stays where it stands: the box in place holds it there.
    GameObject* dollPlace = Object("DollPlace", shell);
    // Here this is (0, 4.45, 0), as far above the doll as the waiting box is above its final
    // place. When the box comes down by 3.2, the mark lands on the doll's own (0, 1.25, 0). It is
    // a world position, so the model must already be placed and turned.
    dollPlace->GetTransform()->SetPosition(kBoxWaiting + (Vector3(0.0f, 1.25f, 0.0f) - kBoxInPlace));

    shell->AddComponent<Engine::Animator>()->SetController(Controller("DollBox"));
    auto* box = shell->AddComponent<Box>();
    box->hasItems = true;
    box->cover = lid;
    box->closedPosRef = closedAt->GetTransform();
    box->charPosInBox = dollPlace->GetTransform();
    return model;
}

std::vector<Ref<GameObject>> MakeBoxModels(GameObject* parent, bool fantasy) {
    const auto* pictures = Engine::Resources::Load<ItemList>(fantasy ? "Items/FantasySpriteData" : "Items/ItemSprites");
    std::vector<Ref<GameObject>> models;
    // Without the picture list there are no models, and callers get an empty vector.
    if (!pictures) return models;
    const char* kind = fantasy ? "Fantasy Doll Box" : "Doll Box";
    for (size_t i = 0; i < pictures->dollBoxList.size(); ++i) {
        const Engine::Sprite* picture = pictures->dollBoxList[i].Get();
        // A missing picture still gets a white box, so that model i keeps matching picture i.
        const BoxLook look{picture ? picture->tint : Color::White(), fmt::format("{} {}", kind, i + 1)};
        models.push_back(MakeBoxModel(look.key, parent, look));
    }
    return models;
}

/// One cell of the box row: its picture, the lock while the box is locked, the tick once chosen.
Engine::UI::Toggle* MakeBoxCell(GameObject* cells, int index, Engine::Sprite* picture, Engine::UI::ToggleGroup* group) {
    GameObject* cell = Panel(fmt::format("Box Cell {}", index), cells, {0.0f, 0.0f}, {170.0f, 140.0f});
    auto* background = cell->AddComponent<Engine::UI::Image>();
    background->color = Color(1.0f, 1.0f, 1.0f, 0.9f);
    auto* toggle = cell->AddComponent<Engine::UI::Toggle>();
    toggle->targetGraphic = background;
    auto* info = cell->AddComponent<SelectorInfo>();
    Engine::UI::Image* item = Image("Item", cell, {0.0f, 0.0f}, {110.0f, 110.0f});
    item->sprite = picture;
    // The item, lock and tick let presses through, so the whole cell answers through its
    // background.
    item->raycastTarget = false;
    info->itemSprite = item;
    Engine::UI::Image* lock = Image("Lock", cell, {50.0f, 40.0f}, {40.0f, 40.0f}, Color(0.2f, 0.2f, 0.25f, 1.0f));
    lock->raycastTarget = false;
    // The lock is left showing and the tick is hidden, so a cell looks locked until its state is
    // set.
    info->theLock = lock->GetGameObject();
    Engine::UI::Image* tick = Image("Tick", cell, {-50.0f, 40.0f}, {40.0f, 40.0f}, Color(0.2f, 0.7f, 0.3f, 1.0f));
    tick->raycastTarget = false;
    tick->GetGameObject()->SetActive(false);
    info->tick = tick->GetGameObject();
    toggle->SetGroup(group);
    return toggle;
}

// ---- the gallery ----------------------------------------------------------------------------------------

GameObject* MakeGalleryCell() {
    GameObject* cell = GameObject::CreatePrefabWithTransform<Engine::RectTransform>("GalleryCell");
    cell->SetLayer(5);
    RectOf(cell)->SetSizeDelta({320.0f, 320.0f});
    // The cell's graphics ignore raycasts, so a drag that begins on a picture still reaches the
    // scroll area behind it.
    cell->AddComponent<Engine::UI::Image>()->raycastTarget = false;
    // The halo is 330 wide against the picture's 300, which leaves a rim of 15 on each side when
    // it is shown.
    Engine::UI::Image* halo = Image("Halo", cell, {0.0f, 0.0f}, {330.0f, 330.0f});
    halo->sprite = SpriteAt(std::string(kGallerySprites) + "Halo");
    halo->raycastTarget = false;
    halo->GetGameObject()->SetActive(false);
    // Frame, texts and marker hang under the picture, so they follow whatever its animator does to
    // it, while the cell itself keeps its place in the grid.
    GameObject* picture = Panel("Picture", cell, {0.0f, 0.0f}, {300.0f, 300.0f});
    picture->AddComponent<Engine::UI::RawImage>()->raycastTarget = false;
    picture->AddComponent<Engine::Animator>()->SetController(Controller("GalleryPicture"));
    Image("Frame", picture, {0.0f, 0.0f}, {300.0f, 300.0f})->raycastTarget = false;
    Text("Day", picture, {0.0f, 0.0f}, "Day", {280.0f, 80.0f});
    Text("Likes", picture, {0.0f, -130.0f}, "", {280.0f, 40.0f});
    Engine::UI::Image* marker = Image("FantasyMarker", picture, {0.0f, 0.0f}, {120.0f, 120.0f});
    marker->sprite = SpriteAt(std::string(kGallerySprites) + "Fantasy Marker");
    marker->raycastTarget = false;
    marker->GetGameObject()->SetActive(false);
    return cell;
}

}  // namespace

void ClosingSteps::BuildStepIndicators(GameObject* row) {
    auto* layout = row->AddComponent<Engine::UI::HorizontalLayoutGroup>();
    layout->childAlignment = Engine::UI::LayoutGroup::Alignment::MiddleCenter;
    layout->spacing = 12.0f;
    auto* populate = row->AddComponent<StepIndicatorPopulate>();
    // The row is its own group parent, so the markers become its children and the layout above
    // spaces them.
    populate->stepIndicatorGroupParent = row;
    populate->stepIndicatorSprite = Assets().Template("StepIndicator", MakeMarkerTemplate);
    populate->stepIndicatorSpriteData = Engine::Resources::Load<EntreeStepSprite>(EntreeStepSprite::kPath);
}

void ClosingSteps::BuildPosing(NewPosing& posing, GameObject* ui, const DollContent& doll) {
    posing.anim = doll.animator;
    GameObject* parts = Panel("SliderComponents", ui, {0.0f, 0.0f}, {0.0f, 0.0f});
    // The pose data place the slider in units of a hundred pixels around the screen's centre.
    parts->GetTransform()->SetLocalScale({100.0f, 100.0f, 1.0f});
    // Start and end share one parent, which lets NewPosing subtract their local positions to find
    // the slider's direction.
    GameObject* start = Panel("SliderParent", parts, {0.0f, 0.0f}, {0.0f, 0.0f});
    GameObject* end = Panel("EndPoint", parts, {0.0f, 0.0f}, {0.0f, 0.0f});
    // In pose units, so 2.4 is 240 pixels. Centred at 1.2, its near end lies at 1.2 - 1.2 = 0, on
    // SliderParent itself, and the slider reaches out from the start point.
    Engine::UI::Slider* slider = Slider("Slider", start, {1.2f, 0.0f}, {2.4f, 0.3f});
    Engine::UI::Image* area = Image("SliderArea", start, {1.2f, 0.0f}, {2.4f, 0.3f}, Color(1.0f, 0.75f, 0.85f, 0.8f));
    // NewPosing empties this image through its fill amount, which has an effect only on a filled
    // image.
    area->type = Engine::UI::Image::Type::Filled;
    area->fillMethod = Engine::UI::Image::FillMethod::Horizontal;
    GameObject* tutorial = Hint("Tutorial", parts, {0.0f, -0.6f}, "Drag along the line");
    // Undoes the parent's scale of 100 so the text keeps its normal size. The position is still
    // scaled: -0.6 is 60 pixels down.
    tutorial->GetTransform()->SetLocalScale({0.01f, 0.01f, 1.0f});
    // The finger drags along the slider on the doll, not on the slider's own rectangle.
    SetRaycastTargets(parts, false);
    parts->SetActive(false);
    posing.sliderComponents = parts;
    posing.sliderParent = RectOf(start);
    posing.endPoint = RectOf(end);
    posing.slider = slider;
    posing.sliderAreaImage = area;
    posing.tutorialParent = tutorial;

    Engine::UI::Button* next = Button("NextButton", ui, {0.0f, -800.0f}, "Next");
    next->onClick.Add(&posing, &NewPosing::NextStepButton);
    next->GetGameObject()->SetActive(false);
    posing.nextButton = next->GetGameObject();
    for (int i = 0; i < 2; ++i) {
        // Placed in the world beside the doll instead of in the UI, and inactive until
        // PlayConfetti shows it.
        GameObject* confetti = InactiveObject(fmt::format("Confetti {}", i), posing.GetGameObject());
        confetti->GetTransform()->SetPosition({i == 0 ? -0.8f : 0.8f, 2.4f, -0.5f});
        confetti->AddComponent<Engine::ParticleSystem>();
        posing.confettiFX.push_back(confetti);
    }
}

void ClosingSteps::BuildDollBox(DollBox& box, GameObject* ui, const DollContent& doll) {
    GameObject* step = box.GetGameObject();
    box.charAnim = doll.animator;
    box.doll = doll.dollNew;
    auto* placing = step->AddComponent<SetOrientation>();
    placing->obj = doll.character->GetTransform();
    // Copies the doll's position and rotation as they are during the build, so the doll has to
    // stand in its final place before this is called.
    Transform* dollTarget = At("DollTarget", step, doll.character->GetTransform()->Position());
    dollTarget->SetRotation(doll.character->GetTransform()->Rotation());
    placing->target = dollTarget;
    box.setScript = placing;

    // The box stage: a backdrop behind the box and a stand under it, so the picture shows the boxed doll alone.
    ClosingAssets& assets = Assets();
    // Stands at z = 1.4, behind the box, whose back comes to rest at 0.1 - (-0.5) = 0.6.
    Block("Backdrop", step, {0.0f, 2.2f, 1.4f}, {16.0f, 10.0f, 0.02f}, assets.Plain("Box Stage Backdrop", kBackdrop));
    // Its top is at 0.12. The box's bottom piece is centred at 0.15 and 0.1 thick, so it reaches
    // down to 0.10 and no gap shows between them.
    Block("Stand", step, {0.0f, 0.06f, 0.1f}, {2.4f, 0.12f, 1.8f}, assets.Plain("Box Stage Stand", kStand));
    GameObject* boxes = Object("Boxes", step);
    box.boxesParent = boxes;
    // Both lists hang under one parent and are indexed alike, so one cell number can pick from
    // either.
    box.dollBoxList = MakeBoxModels(boxes, false);
    box.dollBoxFantasyList = MakeBoxModels(boxes, true);
    box.endLocation = At("EndLocation", step, kBoxInPlace);
    box.coverStartLocation = At("CoverStart", step, kLidStart);

    GameObject* cameras = Object("BoxCameras", step);
    box.camParent = cameras;
    // The three views move in step by step, from 6.6 to 5.0 to 3.7 in front of the origin. The
    // first aims at y = 2.75, between the doll and the box waiting above it; the last aims at the
    // box in place.
    box.camera1 = VirtualCameraAt("ChooseCamera", cameras, {0.0f, 2.9f, -6.6f}, {0.0f, 2.75f, 0.0f});
    box.camera2 = VirtualCameraAt("PullCamera", cameras, {0.0f, 1.9f, -5.0f}, {0.0f, 1.7f, 0.0f});
    box.camera3 = VirtualCameraAt("ClosedCamera", cameras, {0.0f, 1.5f, -3.7f}, kBoxInPlace);
    box._recapTexture = assets.Picture("Doll Picture", kPictureSize);
    box.dollResultTexture = assets.Picture("Doll Result Picture", kResultPictureSize);
    // The textures above must exist first, as each camera takes one as its target. Both cameras
    // see the same view; only the textures they fill differ.
    PictureCamera("PictureCamera", step, box._recapTexture.Get());
    PictureCamera("ResultCamera", step, box.dollResultTexture.Get());
    for (int i = 0; i < 2; ++i) {
        GameObject* confetti = InactiveObject(fmt::format("Confetti {}", i), step);
        confetti->GetTransform()->SetPosition({i == 0 ? -1.0f : 1.0f, 3.0f, -0.6f});
        confetti->AddComponent<Engine::ParticleSystem>();
        box.confettiFX.push_back(confetti);
    }

    // The row of boxes: the item group's cells, one toggle per box (as many as the longer list has).
    box.stepUI = ui;
    Transform* group = ui->GetTransform()->Find("ItemGroup");
    // When the UI has no ItemGroup with Cells, the row is left out and the rest of the step is
    // still built.
    Transform* cells = group ? group->Find("Cells") : nullptr;
    if (cells) {
        auto* grid = cells->GetGameObject()->AddComponent<Engine::UI::GridLayoutGroup>();
        // Five columns take 5 * 170 + 4 * 14 = 906 pixels.
        grid->cellSize = {170.0f, 140.0f};
        grid->spacing = {14.0f, 14.0f};
        grid->constraint = Engine::UI::GridLayoutGroup::Constraint::FixedColumnCount;
        grid->constraintCount = 5;
        grid->childAlignment = Engine::UI::LayoutGroup::Alignment::MiddleCenter;
        auto* toggles = cells->GetGameObject()->AddComponent<Engine::UI::ToggleGroup>();
        // Lets the row stand with no box chosen, as it does at the start.
        toggles->allowSwitchOff = true;
        box.toggleGroup = toggles;
        const auto* pictures = Engine::Resources::Load<ItemList>("Items/ItemSprites");
        // Pictures come from the regular list here. With 6 regular and 8 fantasy boxes there are 8
        // cells, and the last two start without a picture.
        const size_t count = std::max(box.dollBoxList.size(), box.dollBoxFantasyList.size());
        // The handlers keep a handle instead of a bare pointer, so a toggle that changes after the
        // step is gone does nothing.
        Ref<DollBox> owner(&box);
        for (size_t i = 0; i < count; ++i) {
            Engine::Sprite* picture =
                pictures && i < pictures->dollBoxList.size() ? pictures->dollBoxList[i].Get() : nullptr;
            Engine::UI::Toggle* toggle = MakeBoxCell(cells->GetGameObject(), static_cast<int>(i), picture, toggles);
            const int index = static_cast<int>(i);
            toggle->onValueChanged.Add(&box, [owner, index](bool on) {
                // The event also fires for the toggle that goes off when another is chosen; only
                // the one going on selects a box.
                if (DollBox* target = owner.Get(); target && on) target->SelectDollBox(index);
            });
        }
        // Holds the whole item group, not the single cells, so the row can be shown or hidden as
        // one.
        box.toggleObjects.push_back(group->GetGameObject());
    }
    Engine::UI::Button* back = Button("BackButton", ui, {-380.0f, -880.0f}, "Back");
    back->onClick.Add(&box, &DollBox::GoBackToCustomize);
    box.backButton = back;
    Engine::UI::Button* next = Button("SkipNextButton", ui, {380.0f, -880.0f}, "Next");
    next->onClick.Add(&box, &DollBox::SkipInputNextButton);
    next->GetGameObject()->SetActive(false);
    box.skipNextButton = next->GetGameObject();
    GameObject* shown = Panel("Picture", ui, {330.0f, 560.0f}, {280.0f, 280.0f});
    // No texture is set here; DollBox reaches the image through pictureImage.
    auto* picture = shown->AddComponent<Engine::UI::RawImage>();
    picture->raycastTarget = false;
    box.pictureImage = picture;
    // The swipe and tap hints share one position, so only one of them should show at a time.
    box.swipeTutorial = Hint("SwipeTutorial", ui, {0.0f, 300.0f}, "Swipe down to pack the doll");
    box.tapTutorial = Hint("TapTutorial", ui, {0.0f, 300.0f}, "Tap to close the box");
    box.spinTutorial = Hint("SpinTutorial", ui, {0.0f, 380.0f}, "Drag to spin");
    box.selectionPointTutorial = Hint("SelectionPointTutorial", ui, {0.0f, -450.0f}, "Choose a box");
}

void ClosingSteps::BuildGallery(GalleryManager& gallery, GameObject* canvas) {
    GameObject* galleryCanvas = Canvas("GalleryCanvas", 300, canvas);
    GameObject* overlay = FullPanel("Gallery", galleryCanvas);
    overlay->AddComponent<Engine::UI::Image>()->color = Color(0.98f, 0.97f, 0.99f, 1.0f);
    gallery.galleryObj = overlay;

    // The order of children here is fixed: header, close button, likes, followers, full view, name
    // input, counted from 0. Add new children after the last, or the name input is no longer child
    // 5.
    GameObject* panels = FullPanel("Panels", overlay);
    GameObject* header = Panel("Header", panels, {0.0f, 820.0f}, {1000.0f, 200.0f});
    auto* name = header->AddComponent<GalleryUsername>();
    name->tmp = Text("Username", header, {60.0f, 30.0f}, "You", {600.0f, 80.0f});
    Engine::UI::Image* avatar = Image("Avatar", header, {-400.0f, 0.0f}, {150.0f, 150.0f});
    avatar->raycastTarget = false;
    name->icon = avatar;
    // Sprite names count from 1 and the list from 0, so "Avatar 1" is icons[0].
    for (int i = 1; i <= kAvatars; ++i) name->icons.push_back(SpriteAt(fmt::format("{}Avatar {}", kGallerySprites, i)));
    Engine::UI::Button* close = Button("MainMenu Button", panels, {400.0f, 880.0f}, "Close", {200.0f, 100.0f});
    // The close button has two handlers: the header's own closing work, and the one below that
    // hides the gallery.
    close->onClick.Add(name, &GalleryUsername::CloseGalleryButton);
    Ref<GalleryManager> owner(&gallery);
    close->onClick.Add(&gallery, [owner] {
        if (GalleryManager* shown = owner.Get()) shown->GalleryActiveState(false);
    });
    Text("Likes", panels, {-150.0f, 700.0f}, "0 Likes", {300.0f, 60.0f});
    Text("Followers", panels, {150.0f, 700.0f}, "0 Followers", {300.0f, 60.0f});
    GameObject* fullView = InactiveObject("FullView", panels);
    gallery.fullviewGallery = fullView;
    InactiveObject("NameInput", panels);  // child 5: the player-name input

    GameObject* scroll = Panel("Scroll", overlay, {0.0f, -120.0f}, {1040.0f, 1560.0f});
    auto* scrollRect = scroll->AddComponent<Engine::UI::ScrollRect>();
    scrollRect->horizontal = false;
    scroll->AddComponent<Engine::UI::Image>()->color = Color(1.0f, 1.0f, 1.0f, 0.0f);
    // Cuts the content to the scroll rectangle; the image beside it gives the mask its shape and
    // is not drawn.
    scroll->AddComponent<Engine::UI::Mask>()->showMaskGraphic = false;
    GameObject* content = Panel("Content", scroll, {0.0f, 0.0f}, {1040.0f, 1560.0f});
    Engine::RectTransform* contentRect = RectOf(content);
    // Stretched across the parent's width and hung from its top edge. With the pivot at the top
    // too, the content grows downwards as pictures are added. A width delta of 0 means exactly the
    // parent's width.
    contentRect->SetAnchors({0.0f, 1.0f}, {1.0f, 1.0f});
    contentRect->SetPivot({0.5f, 1.0f});
    contentRect->SetAnchoredPosition({0.0f, 0.0f});
    contentRect->SetSizeDelta({0.0f, 1560.0f});
    auto* grid = content->AddComponent<Engine::UI::GridLayoutGroup>();
    // Three columns take 3 * 330 + 2 * 12 = 1014 of the 1040 pixels. The grid sets the size of the
    // cells, whatever size the template has.
    grid->cellSize = {330.0f, 330.0f};
    grid->spacing = {12.0f, 12.0f};
    grid->constraint = Engine::UI::GridLayoutGroup::Constraint::FixedColumnCount;
    grid->constraintCount = 3;
    grid->childAlignment = Engine::UI::LayoutGroup::Alignment::UpperCenter;
    // Takes the height from the grid, so the scroll range follows the number of cells: seven make
    // three rows, 3 * 330 + 2 * 12 = 1014 pixels.
    content->AddComponent<Engine::UI::ContentSizeFitter>()->verticalFit =
        Engine::UI::ContentSizeFitter::FitMode::PreferredSize;
    // As the first child, this text fills the first grid place, and cells added later start from
    // the second.
    Text("Leading", content, {0.0f, 0.0f}, "My dolls", {330.0f, 330.0f});
    scrollRect->content = contentRect;
    scrollRect->viewport = RectOf(scroll);
    gallery._scrollRect = scrollRect;
    gallery._scrollTransform = RectOf(scroll);
    gallery._contentTransform = contentRect;
    gallery.imageGroupParent = contentRect;
    gallery.galleryCell = Assets().Template("GalleryCell", MakeGalleryCell);
    // File names count from 1, so cellBG[0] is "Cell Background 1".
    for (int i = 0; i < 3; ++i)
        gallery.cellBG[static_cast<size_t>(i)] = SpriteAt(fmt::format("{}Cell Background {}", kGallerySprites, i + 1));
    gallery.galleryWithHole = SpriteAt(std::string(kGallerySprites) + "Frame With Hole");
    // The gallery is built closed.
    overlay->SetActive(false);
}

void ClosingSteps::BindLooks(DollVisualDataManager& looks, const DollContent& doll) {
    // Position 0 the torso, 1 and 2 the eyes, then the head and the skin-coloured limb pieces.
    looks.dollRenderers.push_back(doll.body);
    // Entries are only appended, so the positions named above hold only if the manager's lists are
    // empty at the start.
    Transform* head = doll.head ? doll.head->GetTransform() : nullptr;
    for (const char* eye : {"Eyes/Eye Right", "Eyes/Eye Left"}) {
        Transform* found = head ? head->Find(eye) : nullptr;
        // An eye that is not found still takes its slot as null, so the head stays at position 3
        // and the limbs start at 4.
        looks.dollRenderers.emplace_back(found ? found->GetGameObject()->GetComponent<Engine::Renderer>() : nullptr);
    }
    looks.dollRenderers.push_back(doll.head);
    for (const auto& limb : doll.paintableLimbs) looks.dollRenderers.push_back(limb);
    // A tone that does not load is left out instead of leaving a gap: without tone 2, tone 3 would
    // be at index 1.
    for (int tone = 1; tone <= 6; ++tone)
        if (auto* skin = Engine::Resources::Load<Engine::MaterialAsset>(fmt::format("Materials/Skin/Skin Tone {}", tone)))
            looks.dollSkinMaterials.emplace_back(skin->Get());
    if (!looks.dollSkinMaterials.empty()) looks.defaultSkinMat = looks.dollSkinMaterials.front();
    // The default eye material is the one the right eye, at position 1, wears now, so bind before
    // anything recolours the eyes.
    if (looks.dollRenderers.size() > 1)
        if (const Engine::Renderer* eye = looks.dollRenderers[1].Get()) looks.defaultEyesMat = eye->SharedMaterial();
}

}  // namespace Glimmora::Scenes
