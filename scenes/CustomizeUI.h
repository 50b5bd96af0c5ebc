#pragma once
// The customization's UI in the scene "Main": the item cell templates, each clothing step's item group panel
// (item row and colour row, scroll views laid out by layout groups) with its goal panel and order-feedback
// effects, the main selection bar with its ten tabs, previous, next and confirm buttons, and the newer category
// bar. Each step's panel lives under that step's UI object, so it shows while the step runs.
#include "engine/Object.h"

namespace Engine {
class GameObject;
class ParticleSystem;
namespace UI {
class Image;
}
}  // namespace Engine

namespace Glimmora {
class Catogories;
class ConvertToRV;
class MainSelection;
class PopulateGroupUI;
class StepLoader;
class StepsManager;
namespace Game {
class GroupSelector;
}
}  // namespace Glimmora

namespace Glimmora::Scenes {

struct DollContent;

/// What one clothing category shows while its step runs.
struct CustomizeCategoryUI {
    /// The item group panel: its PopulateGroupUI and ConvertToRV; child 0 the item row, child 1 the colour row.
    Engine::Ref<Engine::GameObject> customizeUI;
    Engine::Ref<PopulateGroupUI> populate;
    Engine::Ref<ConvertToRV> videoCells;
    Engine::Ref<Game::GroupSelector> itemSelector;   // reports a chosen item to the step
    Engine::Ref<Game::GroupSelector> colorSelector;  // reports a chosen colour (the top step listens)
    Engine::Ref<Engine::GameObject> goalParent;      // the client's wish, hidden until a step shows it
    Engine::Ref<Engine::UI::Image> goalSprite;
    Engine::Ref<Engine::GameObject> checkmark;       // on the goal panel: the choice matches the wish
    Engine::Ref<Engine::GameObject> pointTutorial;   // a pointing hand over the item row
    Engine::Ref<Engine::ParticleSystem> clientOrderSparkle;
    Engine::Ref<Engine::ParticleSystem> clientOrderFail;
    Engine::Ref<Engine::ParticleSystem> clientOrderHearts;
    Engine::Ref<Engine::ParticleSystem> sparkleOnButton;  // on the category's tab of the main selection bar
    Engine::Ref<Engine::GameObject> tab;                  // that tab
};

struct CustomizeUI {
    CustomizeCategoryUI hair;
    CustomizeCategoryUI top;
    CustomizeCategoryUI shoe;
    CustomizeCategoryUI jewelry;
    Engine::Ref<MainSelection> bar;
    Engine::Ref<Catogories> categories;
    Engine::Ref<Engine::GameObject> nextCustomizePointTutorial;  // a pointing hand over the bar's next button
};

/// Builds the customization's UI on `canvas` for the loader's four clothing steps, whose UI objects the steps
/// manager already holds, and binds the rows, tabs, buttons, hints and the client's wish to the steps.
CustomizeUI BuildCustomizeUI(Engine::GameObject* canvas, StepsManager& manager, StepLoader& loader);

/// Gives the loader's four clothing steps the doll's models and colour materials, before they are created.
void BindCustomizeModels(StepLoader& loader, const DollContent& doll);

}  // namespace Glimmora::Scenes
