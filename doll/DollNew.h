#pragma once
// The stage doll's interchangeable pieces grouped into named items; each item lists its alternatives, of which
// normally exactly one is shown. The items and alternatives are set when the scene is built and never change
// afterwards; the only run-time state is the shown flag of each alternative. Item and alternative numbers come
// from the scene's own data: a number outside the lists is a programming error (asserted; ignored in release).
#include "doll/DollSelector.h"
#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Object.h"

#include <array>
#include <string>
#include <string_view>
#include <vector>

namespace Glimmora {

class DollNew : public Engine::Component {
public:
    struct Item {
        std::string name;
        std::vector<Engine::Ref<Engine::GameObject>> objects;  // the alternatives, in authored order

        /// The object is one of the alternatives.
        bool Contains(const Engine::GameObject* object) const;
    };

    /// The items a new doll has, by position; other code looks up "Wig" and "WrongPart" by name.
    static constexpr std::array<const char*, 16> kItemNames = {
        "Wig",          "Cloth",       "Part",     "WrongPart",     "Head",         "Body",
        "UpperArmLeft", "ForeArmLeft", "HandLeft", "UpperArmRight", "ForeArmRight", "HandRight",
        "ThighLeft",    "ShinLeft",    "ThighRight", "ShinRight"};
    static constexpr int kWig = 0;
    static constexpr int kCloth = 1;
    static constexpr int kPart = 2;
    static constexpr int kWrongPart = 3;
    static constexpr int kHead = 4;
    static constexpr int kBody = 5;

    DollNew();

    std::vector<Item> items;
    bool isGay = false;  // set while the scene's partner-choice marker is enabled; the outro reads it

    /// The alternatives of item number `item`.
    const std::vector<Engine::Ref<Engine::GameObject>>& GetObjects(int item) const;
    /// Alternative `index` of item `item` (null when that object is gone).
    Engine::GameObject* GetPart(int item, int index) const;
    Engine::GameObject* GetPart(const DollSelector& selector) const { return GetPart(selector.item, selector.index); }
    /// Shows every alternative of `item` that is the same object as alternative `index`, hides the others; an
    /// object listed twice is shown when either entry is the chosen one.
    void ChangePart(int item, int index);
    /// Hides every alternative of the selector's item, then shows the chosen one.
    void ChangePart(const DollSelector& selector);
    /// Every alternative whose own active flag is set (parents not considered), by item, then by list order.
    std::vector<Engine::GameObject*> GetActiveParts() const;
    /// Some shown part belongs to the item "WrongPart": the repair or the dressing went wrong.
    bool ShowsWrongPart() const;
    /// The first item named exactly `itemName`, or null.
    Item* GetItem(std::string_view itemName);
    const Item* GetItem(std::string_view itemName) const;

private:
    bool ValidItem(int item) const;
    bool ValidPart(int item, int index) const;
};

}  // namespace Glimmora
