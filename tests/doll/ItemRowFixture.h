#pragma once
// A small customization screen for the row, selector and bar tests: a canvas with an event system, the game
// manager, a level data container with hand-made item pictures, an economy with hand-set locks and prices, an
// advertisement manager, and one item row (item and colour rows under a panel, the way the game builds them)
// whose cells are copied from a small template that keeps the cell layout.
#include "core/DataContainer.h"
#include "core/DataEnums.h"
#include "core/GameManager.h"
#include "core/ItemList.h"
#include "core/LevelTemplate.h"
#include "doll/GroupSelector.h"
#include "doll/PopulateGroupUI.h"
#include "engine/GameObject.h"
#include "engine/InputDriver.h"
#include "engine/RectTransform.h"
#include "engine/Sprite.h"
#include "services/AdManager.h"
#include "services/ConvertToRV.h"
#include "shop/ShopManager.h"
#include "tests/services/SdkFixture.h"

#include <functional>
#include <string>
#include <vector>

namespace Glimmora::Testing {

struct RowSetup {
    DataEnums::CustomizeTypes kind = DataEnums::CustomizeTypes::Hair;
    bool selectorCells = true;  // the cell template carries a SelectorInfo
    bool colorRow = false;      // the panel has a colour row the row fills
    bool allowFantasyMode = true;
    bool leftLeg = false;
    bool leftArm = false;
    bool withConverter = false;  // the rewarded-video marker for hair on the panel
    bool converterLast = false;  // made after the row's selector, so it hears the builds after it
    bool disableAds = true;
    bool listenToRow = true;     // the item row's group selector (else nothing hears the builds)
    bool doButtonFeedback = false;
    bool cellAnimator = true;
};

class ItemRowTest : public SdkTest {
protected:
    ItemRowTest();

    /// A fresh run of the game (one case of a table): new runtime, new data folder, new empty data assets.
    void NewRun();

    /// `count` distinct pictures.
    std::vector<Engine::Ref<Engine::Sprite>> Pictures(int count);
    /// Builds the screen (the data and the economy are those set on the fields below) and runs its first frame.
    void Build(const RowSetup& rowSetup = {}, const std::function<void()>& more = {});
    /// Runs frames until the row's latest build has told its listeners.
    void UntilBuilt(int maxFrames = 10);

    Engine::GameObject* ItemCell(int index) const;
    Engine::GameObject* ColorCell(int index) const;
    int ItemCellCount() const;
    int ColorCellCount() const;
    /// The picture, lock and cost a player sees on a cell.
    static Engine::Sprite* PictureOf(Engine::GameObject* cell);
    static bool LockShown(Engine::GameObject* cell);
    static std::string CostShown(Engine::GameObject* cell);

    /// Taps a cell through the input layer and runs the frames of the tap.
    void Tap(Engine::GameObject* cell);
    Engine::InputDriver& Driver() { return runtime->Service<Engine::InputDriver>(); }

    // Authored data, set before Build.
    LevelTemplate* level = nullptr;
    ItemList* items = nullptr;
    ItemList* fantasyItems = nullptr;
    Shops::ItemLockedList locked;
    Shops::ItemCostList costs;
    Shops::ItemLockedList fantasyLocked;
    Shops::ItemCostList fantasyCosts;
    int balance = 0;
    std::vector<int> hairVideoPositions;  // regular hair items a rewarded video unlocks

    // The screen.
    Engine::Ref<GameManager> game;
    Engine::Ref<ShopManager> shop;
    Engine::Ref<AdManager> ads;
    Engine::Ref<Engine::GameObject> canvasObject;
    Engine::Ref<Engine::GameObject> panel;
    Engine::Ref<PopulateGroupUI> row;
    Engine::Ref<Game::GroupSelector> selector;
    Engine::Ref<ConvertToRV> converter;
    std::vector<int> chosen;  // positions the item row's selector reported
    int builds = 0;           // populateUIDone raised

private:
    Engine::GameObject* CellTemplate(bool selectorCells, bool animator);
};

}  // namespace Glimmora::Testing
