// Feeds arbitrary stored text to the readers of every stored shop record. Whatever the text, reading must not
// crash, hang or misbehave, and a record that was read must keep every authored entry and read back unchanged
// from its own stored text.
#include "shop/BonusItems.h"
#include "shop/ChallengeItems.h"
#include "shop/DollHouseList.h"
#include "shop/IdleUnlockablePrice.h"
#include "shop/ItemLockedList.h"
#include "shop/NarrativeItems.h"
#include "shop/RevengeItems.h"
#include "shop/StoredList.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

namespace {

using namespace Glimmora;
using namespace Glimmora::Shops;

// Small authored records with nested lists, so the text is laid over something.
struct Authored {
    ItemLockedList locks;
    DollHouseList house;
    BonusItems bonus;
    RevengeItems revenge;
    NarrativeItems narrative;
    ChallengeItems challenge;
    IdleGameplay::IdleUnlockablePrice idle;

    // Each list that the checks below index at zero gets at least one authored entry, so the
    // comparison always has an authored side to look at.
    Authored() {
        locks.hairLockedList = {false, true, true};
        locks.topColorLockedList = {true};
        // One house with one room of two items: three nested levels, and the check compares the
        // length at each.
        house.roomData = {{"Cottage", false, {{"Room", false, DataEnums::RoomTypes::Kitchen,
                                               {{true, 100, false, {1.0f, 2.0f, 3.0f}}, {false, 0, true, {}}}}}}};
        bonus.zurItems.hairLockedList = {false, true};
        bonus.zurItems.hairCostList = {0, 400};
        revenge.maleShoeLockedList = {true};
        revenge.maleShoeCostList = {250};
        NarrativeChoiceData story;
        story.choiceData = {{{false, true}, {true}, {}}};
        narrative.narrativeOneLockedList = {{{false, true}}};
        narrative.normalNarrativeLockedList = {story};
        challenge.princessShoesLockedList = {true, true};
        idle.idleThemeDatas = {{DataEnums::IdleThemeTypes::Beach, {true, false}, {{50, 50, true, 0}}}};
    }
};

// Stored text may lengthen a list but not shorten it. Against three authored entries, a read list
// of three or five passes and one of two fails. Only lengths are compared, since the text may
// change the values.
template <class List>
bool KeepsAuthoredLength(const List& read, const List& authored) {
    return read.size() >= authored.size();
}

// The callers name T explicitly because a lambda converts to this function pointer only once T is
// known; it cannot be deduced from the lambda. For the same reason the lambdas capture nothing.
template <class T>
void Check(std::string_view text, const T& authored, bool (*grows)(const T&, const T&)) {
    std::optional<T> read = StoredList::Parse(text, authored);
    // Refusing the text is a valid outcome, so there is nothing further to check.
    if (!read) return;
    if (!grows(*read, authored)) std::abort();
    // The second parse is laid over the authored record again, not over the first result. A value
    // lost in writing would therefore come back as the authored one and make the two records
    // differ.
    std::optional<T> again = StoredList::Parse(Engine::ToJson(*read), authored);
    if (!again || !(*again == *read)) std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    // Built once and only read afterwards, so every run and every record type starts from the same
    // authored values.
    static const Authored authored;
    std::string_view text(reinterpret_cast<const char*>(data), size);
    // All the checks get the same text, whatever record it resembles, so one input exercises each
    // reader in turn.
    Check<ItemLockedList>(text, authored.locks, [](const ItemLockedList& r, const ItemLockedList& a) {
        return KeepsAuthoredLength(r.hairLockedList, a.hairLockedList) &&
               KeepsAuthoredLength(r.topColorLockedList, a.topColorLockedList);
    });
    // The order of the tests matters: the outer length is compared first, and since one house is
    // authored, `roomData[0]` is reached only when the read list has an entry too. The same holds
    // one level down for the room.
    Check<DollHouseList>(text, authored.house, [](const DollHouseList& r, const DollHouseList& a) {
        return KeepsAuthoredLength(r.roomData, a.roomData) &&
               KeepsAuthoredLength(r.roomData[0].data, a.roomData[0].data) &&
               KeepsAuthoredLength(r.roomData[0].data[0].itemList, a.roomData[0].data[0].itemList);
    });
    // The authored cost list has two entries, so a read one with fewer aborts.
    Check<BonusItems>(text, authored.bonus, [](const BonusItems& r, const BonusItems& a) {
        return KeepsAuthoredLength(r.zurItems.hairCostList, a.zurItems.hairCostList);
    });
    Check<RevengeItems>(text, authored.revenge, [](const RevengeItems& r, const RevengeItems& a) {
        return KeepsAuthoredLength(r.maleShoeCostList, a.maleShoeCostList);
    });
    Check<NarrativeItems>(text, authored.narrative, [](const NarrativeItems& r, const NarrativeItems& a) {
        return KeepsAuthoredLength(r.normalNarrativeLockedList, a.normalNarrativeLockedList) &&
               KeepsAuthoredLength(r.normalNarrativeLockedList[0].choiceData[0].basicChoicesLockedList,
                                   a.normalNarrativeLockedList[0].choiceData[0].basicChoicesLockedList);
    });
    Check<ChallengeItems>(text, authored.challenge, [](const ChallengeItems& r, const ChallengeItems& a) {
        return KeepsAuthoredLength(r.princessShoesLockedList, a.princessShoesLockedList);
    });
    Check<IdleGameplay::IdleUnlockablePrice>(
        text, authored.idle,
        [](const IdleGameplay::IdleUnlockablePrice& r, const IdleGameplay::IdleUnlockablePrice& a) {
            // The theme count is tested first, so index zero is valid on both sides when the item
            // lists are compared.
            return KeepsAuthoredLength(r.idleThemeDatas, a.idleThemeDatas) &&
                   KeepsAuthoredLength(r.idleThemeDatas[0].itemData, a.idleThemeDatas[0].itemData);
        });
    return 0;
}
