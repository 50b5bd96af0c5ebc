/*
 * A style choice is turned into skipStep marks on three lists of colouring steps, so that only the
 * chosen list runs. SelectStyle may be called repeatedly, and FinishSelection then sets the grade,
 * moves the key and advances after a short delay. Start schedules style 0 as the fallback. Apart
 * from that, OnStepStart decides whether the level has a colour goal, and RegisterColorIndex tests
 * painted colours against it.
 */
#include "minigames/SelectColorStyle.h"

#include "core/DataContainer.h"
#include "core/DataEnums.h"
#include "core/ItemList.h"
#include "core/LevelTemplate.h"
#include "core/StepsManager.h"
#include "engine/Canvas.h"
#include "engine/Log.h"
#include "engine/Material.h"
#include "engine/Renderer.h"
#include "engine/Runtime.h"
#include "engine/Transform.h"
#include "modes/Client.h"
#include "modes/ClientManager.h"

#include <fmt/format.h>

#include <vector>

namespace Glimmora {

namespace {

void SetActive(const Engine::Ref<Engine::GameObject>& object, bool state) {
    if (auto* o = object.Get()) o->SetActive(state);
}

void MarkSkipped(const SelectColorStyle::Steps& steps, bool skipped) {
    for (const auto& ref : steps)
        if (Step* step = ref.Get()) step->skipStep = skipped;
}

Engine::GameObject* ChildNamed(Engine::Transform* parent, const char* name) {
    Engine::Transform* child = parent ? parent->Find(name) : nullptr;
    return child ? child->GetGameObject() : nullptr;
}

}  // namespace

// The one-second delay leaves time for an earlier choice, which sets selected and makes
// DelayedStart do nothing.
void SelectColorStyle::Start() { Invoke([this] { DelayedStart(); }, 1.0f, "DelayedStart"); }

void SelectColorStyle::DelayedStart() {
    if (!selected) SelectStyle(0);
}

void SelectColorStyle::OnStepStart() {
    Step::OnStepStart();
    // The outlines are found by child name under the hair model on every start, so the model must
    // be set before then. A missing model or child just leaves null references.
    Engine::Transform* model = hairModel.Get() ? hairModel->GetTransform() : nullptr;
    Engine::GameObject* canvasObject = ChildNamed(model, "OutlineCanvas");
    outlineCanvas = canvasObject ? canvasObject->GetComponent<Engine::Canvas>() : nullptr;
    Engine::Transform* canvas = canvasObject ? canvasObject->GetTransform() : nullptr;
    leftOutline = ChildNamed(canvas, "Left");
    bottomOutline = ChildNamed(canvas, "Bottom");
    allOutline = ChildNamed(canvas, "All");

    const LevelTemplate* level = DataContainer::CurrentLevelData();
    auto* clients = ClientManager::instance.Get();
    // All of these must hold for a goal to exist; otherwise isGoal is not set here and
    // RegisterColorIndex ignores the colours it is given.
    if (level && level->showClients && clients && clients->clientOrderType == DataEnums::ClientOrderType::HairDye) {
        isGoal = true;
        client = clients->PrevClientScript();
        if (auto* container = DataContainer::instance.Get()) itemSpriteData = container->_itemSpriteData;
    }
}

void SelectColorStyle::OnStepEnd() { Step::OnStepEnd(); }

void SelectColorStyle::SelectStyle(int styleIndex) {
    selected = true;
    styleTypeIndex = styleIndex;
    const bool outlines = outlineCanvas.Get() != nullptr;
    // Each valid case writes all three lists, so switching from style 0 to style 2 also undoes the
    // marks left by style 0.
    switch (styleIndex) {
        case 0:
            MarkSkipped(verticalLeftRight, false);
            MarkSkipped(horizontalTopDown, true);
            MarkSkipped(freeColor, true);
            break;
        case 1:
            MarkSkipped(verticalLeftRight, true);
            MarkSkipped(horizontalTopDown, false);
            MarkSkipped(freeColor, true);
            break;
        case 2:
            MarkSkipped(verticalLeftRight, true);
            MarkSkipped(horizontalTopDown, true);
            MarkSkipped(freeColor, false);
            break;
        default:
            Engine::Log::Error(fmt::format("Invalid case in switch statement of {} (SelectColorStyle)", GetName()));
            return;
    }
    // A missing canvas costs only the preview: the skip marks are already in place.
    if (!outlines) return;
    SetActive(leftOutline, styleIndex == 0);
    SetActive(bottomOutline, styleIndex == 1);
    SetActive(allOutline, styleIndex == 2);
}

void SelectColorStyle::FinishSelection() {
    gradeInfo->value = 1.0f;  // the style is chosen: the step's whole work
    // The key moves before the delayed GoNextStep, so it is already on a running step when the
    // level advances.
    MoveKeyToLastRunningStep();
    Invoke([this] { GoNextStep(); }, 0.25f, "GoNextStep");
}

// Finds a key on a skipped step and the last step that will run, in list order. For example, with
// style 1 chosen and the key on a left/right step of index 2, the last top/down step gets the key
// and index 2. A key on a step that runs is left alone, as keyed then stays null.
void SelectColorStyle::MoveKeyToLastRunningStep() {
    Step* keyed = nullptr;
    Step* lastRunning = nullptr;
    for (const Steps* list : {&verticalLeftRight, &horizontalTopDown, &freeColor}) {
        for (const auto& ref : *list) {
            Step* step = ref.Get();
            if (!step) continue;
            // Only a skipped holder counts, since a key on a running step can still be earned
            // where it is.
            if (step->HaveKay && step->skipStep) keyed = step;
            if (!step->skipStep) lastRunning = step;
        }
    }
    if (!keyed || !lastRunning) return;
    keyed->HaveKay = false;
    lastRunning->HaveKay = true;
    // The index travels with the key, so the new holder carries the same number as the old one.
    lastRunning->index = keyed->index;
}

void SelectColorStyle::GoNextStep() {
    if (auto* manager = stepsManager()) manager->NextStep(*this);
}

void SelectColorStyle::SetDefaultColor() {
    auto* model = hairModel.Get();
    auto* asset = defaultHairColorMat.Get();
    if (!model || !asset) return;
    auto* renderer = model->GetComponentInChildren<Engine::Renderer>(true);
    auto* source = asset->Get();
    if (!renderer || !source) return;
    auto materials = renderer->SharedMaterials();
    // A renderer without materials gets one slot, so that writing to index 0 is valid.
    if (materials.empty()) materials.resize(1);
    // The renderer gets its own copy, so later changes to the hair's material do not reach the
    // asset.
    materials[0] = Engine::Runtime::Current().CreateOwned<Engine::Material>(*source);
    renderer->SetSharedMaterials(materials);
}

void SelectColorStyle::RegisterColorIndex(int colorIndex) {
    // Once the goal is met this returns early, so CurrentColorIndex also keeps the colour that met
    // it.
    if (!isGoal || goalDone) return;
    CurrentColorIndex = colorIndex;
    const Client* ordering = client.Get();
    const ItemList* sprites = itemSpriteData.Get();
    if (!ordering || !sprites) return;
    const auto& colors = sprites->hairDyeColorList;
    for (size_t i = 0; i < colors.size(); ++i) {
        // The ordered item is found by identity, and its position in the list is the colour index
        // to match. If the goal is entry 3, only colorIndex 3 meets it; the search stops at that
        // first match either way.
        if (colors[i].Get() != ordering->clientGoal.Get()) continue;
        if (static_cast<int>(i) == colorIndex) goalDone = true;
        return;
    }
}

}  // namespace Glimmora
