#pragma once
// The hair dye's style step: its three style buttons decide which of the colouring steps after it run (left and
// right halves, top and bottom, or the whole hair) and show that style's outline over the hair. In a client level
// whose order is a hair colour, it also keeps whether the ordered colour has been painted. The level's hair-dye
// model is chosen by the step loader.
#include "core/Step.h"
#include "engine/GameObject.h"
#include "engine/MaterialAsset.h"
#include "engine/Object.h"

#include <vector>

namespace Engine {
class Canvas;
}

namespace Glimmora {

class Client;
class ItemList;

class SelectColorStyle : public Step {
public:
    using Steps = std::vector<Engine::Ref<Step>>;

    Steps verticalLeftRight;  // colouring steps of style 0 (left and right halves)
    Steps horizontalTopDown;  // style 1 (top and bottom)
    Steps freeColor;          // style 2 (the whole hair)
    Engine::Ref<Engine::Canvas> outlineCanvas;               // the hair model's child "OutlineCanvas"
    Engine::Ref<Engine::MaterialAsset> defaultHairColorMat;  // the hair's colour before dyeing
    int styleTypeIndex = 0;
    Engine::Ref<Engine::GameObject> hairModel;  // set by the step loader
    Engine::Ref<Engine::GameObject> leftOutline, bottomOutline, allOutline;  // the outline preview of each style
    bool selected = false;
    bool isGoal = false;    // this level's client ordered a hair colour
    bool goalDone = false;  // the ordered colour has been painted
    Engine::Ref<Client> client;
    Engine::Ref<ItemList> itemSpriteData;
    int CurrentColorIndex = -1;  // the last colour registered for the goal

    void Start() override;
    void OnStepStart() override;
    void OnStepEnd() override;

    /// Style 0 unless the player chose one first.
    void DelayedStart();
    /// Marks the steps of the other styles skipped and shows the style's outline; the style buttons call it.
    void SelectStyle(int styleIndex);
    /// The confirm button: the chosen style's steps run next. A key carried by a step the style skips moves to
    /// the last colouring step that runs, so the stage's key can still be earned.
    void FinishSelection();
    void GoNextStep();
    /// Material 0 of the hair model's renderer becomes a new copy of `defaultHairColorMat`.
    void SetDefaultColor();
    /// Registers the colour just painted; meets the goal when it is the ordered colour. Once met it stays met.
    void RegisterColorIndex(int colorIndex);
    bool GoalDone() const { return goalDone; }
    bool CheckIfGoalDone() const { return goalDone; }
    bool CheckIfCurrentMatches(int) const { return goalDone; }

private:
    void MoveKeyToLastRunningStep();
};

}  // namespace Glimmora
