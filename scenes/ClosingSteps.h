#pragma once
// The content of a main level's closing steps, laid out as an editor would: the step indicator row, the posing
// sliders, the doll box step (regular and fantasy box models with lids and their intro, the box cameras, the
// picture cameras and their render textures, the box cells), the gallery overlay, and the stored-look store's
// view of the stage doll. Meshes, materials, render textures and templates are made once per runtime and shared
// by every later "Main".
namespace Engine {
class GameObject;
}

namespace Glimmora {
class DollBox;
class DollVisualDataManager;
class GalleryManager;
class NewPosing;
}  // namespace Glimmora

namespace Glimmora::Scenes {

struct DollContent;

class ClosingSteps {
public:
    /// The gallery picture's size in pixels (square).
    static constexpr int kPictureSize = 320;
    /// The client's result picture's size in pixels (square).
    static constexpr int kResultPictureSize = 128;

    /// The step indicator row, built into `row` when a level has loaded.
    static void BuildStepIndicators(Engine::GameObject* row);
    /// The posing step's slider in its UI, playing the stage doll's pose.
    static void BuildPosing(NewPosing& posing, Engine::GameObject* ui, const DollContent& doll);
    /// The doll box step in its object and UI (which holds its item group), boxing the stage doll.
    static void BuildDollBox(DollBox& box, Engine::GameObject* ui, const DollContent& doll);
    /// The gallery overlay under `canvas`, with its cell template.
    static void BuildGallery(GalleryManager& gallery, Engine::GameObject* canvas);
    /// The stage doll's renderers and skins for the stored looks.
    static void BindLooks(DollVisualDataManager& looks, const DollContent& doll);
};

}  // namespace Glimmora::Scenes
