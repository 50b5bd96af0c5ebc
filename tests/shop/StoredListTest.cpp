/*
 * Checks the JSON text of eight shop records and how StoredList reads such text back. The layout
 * tests need no stored preferences: they write sample records, compare key names and order, and
 * parse the text again. The StoredListTest cases go through PlayerPrefs: they put a text under a
 * key, load it over an authored record, then look at the result and, where the text is damaged, at
 * the log and the copy kept under the same key with _corrupt added. The sample builders serve both
 * groups, so changing a sample can move expectations in several tests.
 */
#include "engine/Json.h"
#include "engine/Log.h"
#include "engine/PlayerPrefs.h"
#include "engine/Preferences.h"
#include "shop/BonusItems.h"
#include "shop/ChallengeItems.h"
#include "shop/DollHouseList.h"
#include "shop/IdleUnlockablePrice.h"
#include "shop/ItemCostList.h"
#include "shop/ItemLockedList.h"
#include "shop/NarrativeItems.h"
#include "shop/RevengeItems.h"
#include "shop/StoredList.h"
#include "tests/support/EngineFixture.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

using namespace Glimmora;
using namespace Glimmora::Shops;
using Engine::Json;
using Engine::PlayerPrefs;
using Glimmora::IdleGameplay::IdleUnlockablePrice;
using Glimmora::Testing::EngineTest;

namespace {

// Returns the names in the order the object yields them. The expected lists are not alphabetical,
// so the comparisons hold only while Json keeps its keys in the order they were written.
std::vector<std::string> Keys(const Json& object) {
    std::vector<std::string> keys;
    for (auto& [key, value] : object.items()) keys.push_back(key);
    return keys;
}

// ---- layouts -------------------------------------------------------------------------------------------------

DollHouseList SampleDollHouse() {
    // Theme 0 has a kitchen with two pieces and an empty room; theme 1 is all defaults. The
    // partial-read test expects the name Cozy Cottage and the price 250 again, so change them
    // together.
    DollHouseList house;
    DollRoomList theme;
    theme.name = "Cozy Cottage";
    theme.isLocked = true;
    DollRoomData room;
    room.name = "Kitchen";
    room.roomType = DataEnums::RoomTypes::Kitchen;
    // Taken back from the room: not placed, but the position it stood at is kept.
    room.itemList.push_back({true, 250, false, {1.5f, -2.0f, 0.25f}});
    room.itemList.push_back({false, 0, true, {0.0f, 3.0f, -1.0f}});
    theme.data.push_back(room);
    theme.data.push_back(DollRoomData{});  // a room without furniture
    house.roomData.push_back(theme);
    house.roomData.push_back(DollRoomList{});
    return house;
}

// One theme has two items and the other none, which covers a filled and an empty nested list. The
// clamping test overwrites three numbers of the first item, so that item has to stay first.
IdleUnlockablePrice SampleIdle() {
    IdleUnlockablePrice idle;
    idle.idleThemeDatas.push_back({DataEnums::IdleThemeTypes::Wedding, {true, false}, {{120, 400, true, 35}, {0, 0, false, 0}}});
    idle.idleThemeDatas.push_back({DataEnums::IdleThemeTypes::Beach, {false, true}, {}});
    return idle;
}

NarrativeItems SampleNarrative() {
    NarrativeItems narrative;
    // The outer braces list the entries, the next pair opens one entry, and the inner pair fills
    // its flag list: entry 0 holds two flags.
    narrative.narrativeOneLockedList = {{{false, true}}, {{}}};
    NarrativeChoiceData data;
    // The three flag lists have lengths two, one and zero, so mixing them up while writing or
    // reading would change the record.
    data.choiceData.push_back({{false, true}, {true}, {}});
    narrative.normalNarrativeLockedList = {data, NarrativeChoiceData{}};
    return narrative;
}

// Hides the record type behind two functions, so that unrelated record types fit in one table and
// a single loop can check them.
struct LayoutCase {
    const char* record;
    std::function<std::string()> write;               // the record's stored text
    std::function<bool(const std::string&)> readsBack;  // parsing that text gives the same record
    std::vector<std::string> keys;                     // the top-level keys, in order
};

// Both functions capture their own copy of the sample, so a case stays valid after the caller's
// record is gone. Parsing starts from T{} and not from the sample: a value lost in writing then
// comes back as the default and the comparison fails, where reading over the sample would fill it
// in and hide the loss. T needs a default constructor and operator==.
template <class T>
LayoutCase Layout(const char* name, T sample, std::vector<std::string> keys) {
    return {name, [sample] { return Engine::ToJson(sample); },
            [sample](const std::string& text) { return StoredList::Parse(text, T{}) == sample; }, std::move(keys)};
}

TEST(StoredListLayoutTest, EveryRecordRoundTripsWithItsExactKeys) {
    // Each sample below sets only some of its lists. Those show that values survive the round
    // trip; the lists left at their defaults are covered by the key comparison alone.
    ItemLockedList locks;
    locks.hairLockedList = {false, true, true};
    locks.topColorLockedList = {true};
    locks.dollBoxLockedList = {false};
    ItemCostList costs;
    costs.hairCostList = {0, 300};
    // The key is matched letter for letter. Renaming this field would turn the key in existing
    // texts into an unknown one, and its values would be ignored on loading.
    costs.browShapeUnlockDayyList = {5};
    BonusItems bonus;
    bonus.carItems.paintLockedList = {true};
    bonus.unicornItems.dollCostList = {700};
    bonus.zurItems.partnerLockedList = {false, true};
    bonus.zurItems.partnerCostList = {0, 900};
    RevengeItems revenge;
    revenge.outfitLockedList = {false, true};
    revenge.maleShoeCostList = {10, 20};
    ChallengeItems challenge;
    challenge.princessShoesLockedList = {true};
    challenge.datingOutfitCostList = {300};

    // The key lists are complete and ordered, so adding, removing, renaming or reordering a
    // top-level field makes its row fail until the list here is changed too.
    const std::vector<LayoutCase> cases = {
        Layout("ItemLockedList", locks,
               {"hairLockedList", "faceLockedList", "topLockedList", "shoeLockedList", "jewelryLockedList",
                "bodyPaintLockedList", "topColorLockedList", "hairDyeColorLockedList", "eyeShadowLockedList",
                "eyeLashLockedList", "eyeBrowLockedList", "eyeballLockedList", "lipPaintLockedList",
                "fakeEyelashLockedList", "dollBoxLockedList"}),
        Layout("ItemCostList", costs,
               {"hairCostList", "faceCostList", "topCostList", "shoeCostList", "jewelryCostList", "bodyPaintCostList",
                "hairDyeColorCostList", "eyeShadowCostList", "eyeLashCostList", "eyeBrowCostList", "eyeballCostList",
                "lipPaintCostList", "fakeEyelashCostList", "dollBoxCostList", "colorUnlockDayList",
                "accessoryUnlockDayList", "browShapeUnlockDayyList"}),
        Layout("DollHouseList", SampleDollHouse(), {"roomData"}),
        Layout("BonusItems", bonus, {"carItems", "unicornItems", "zurItems"}),
        Layout("RevengeItems", revenge,
               {"outfitLockedList", "hairLockedList", "jewelryLockedList", "shoeLockedList", "eyeShadowLockedList",
                "eyeBrowLockedList", "lipPaintLockedList", "maleOutfitLockedList", "maleHairLockedList",
                "maleJewelryLockedList", "maleShoeLockedList", "hairCostList", "outfitCostList", "shoeCostList",
                "jewelryCostList", "eyeShadowCostList", "eyeBrowCostList", "lipPaintCostList", "maleOutfitCostList",
                "maleHairCostList", "maleJewelryCostList", "maleShoeCostList"}),
        Layout("NarrativeItems", SampleNarrative(), {"narrativeOneLockedList", "normalNarrativeLockedList"}),
        Layout("ChallengeItems", challenge,
               {"datingOutfitLockedList", "datingHairLockedList", "datingJewelryLockedList", "datingShoesLockedList",
                "princessOutfitLockedList", "princessHairLockedList", "princessJewelryLockedList",
                "princessShoesLockedList", "datingOutfitCostList", "datingHairCostList", "datingJewelryCostList",
                "datingShoesCostList", "princessOutfitCostList", "princessHairCostList", "princessJewelryCostList",
                "princessShoesCostList"}),
        Layout("IdleUnlockablePrice", SampleIdle(), {"idleThemeDatas"}),
    };
    for (const LayoutCase& c : cases) {
        SCOPED_TRACE(c.record);
        std::string text = c.write();
        EXPECT_EQ(Keys(Json::parse(text)), c.keys);
        EXPECT_TRUE(c.readsBack(text));
    }
}

// The round trip looks only at top-level keys, so this test opens the nested objects. A renamed
// inner field would still round-trip, yet it could no longer be found in texts stored earlier.
TEST(StoredListLayoutTest, NestedRecordsWriteTheirFieldsAndEnumerationsAsNumbers) {
    Json house = Json::parse(Engine::ToJson(SampleDollHouse()));
    const Json& theme = house["roomData"][0];
    EXPECT_EQ(Keys(theme), (std::vector<std::string>{"name", "isLocked", "data"}));
    const Json& room = theme["data"][0];
    EXPECT_EQ(Keys(room), (std::vector<std::string>{"name", "isLocked", "roomType", "itemList"}));
    // Kitchen is stored as 1, and Wedding as 3 further down. Stored texts hold these numbers, so
    // renumbering the enumerators would change what existing texts mean.
    EXPECT_EQ(room["roomType"], 1);
    const Json& furniture = room["itemList"][0];
    EXPECT_EQ(Keys(furniture), (std::vector<std::string>{"isLocked", "itemCost", "isPlaced", "placedPosition"}));
    EXPECT_EQ(Keys(furniture["placedPosition"]), (std::vector<std::string>{"x", "y", "z"}));
    // 1.5 has an exact binary form, so the float in the sample equals this double without a
    // tolerance.
    EXPECT_EQ(furniture["placedPosition"]["x"], 1.5);
    EXPECT_EQ(house["roomData"][1]["data"], Json::array()) << "an empty list stays an array";

    Json idle = Json::parse(Engine::ToJson(SampleIdle()));
    const Json& location = idle["idleThemeDatas"][0];
    EXPECT_EQ(Keys(location), (std::vector<std::string>{"idleTheme", "locationData", "itemData"}));
    EXPECT_EQ(location["idleTheme"], 3);
    EXPECT_EQ(Keys(location["locationData"]), (std::vector<std::string>{"locationIsLocked", "locationIsVisited"}));
    EXPECT_EQ(Keys(location["itemData"][0]), (std::vector<std::string>{"itemUnlockPrice", "itemUnlockOriginalPrice",
                                                                       "itemIsLocked", "cashUncollectedAmount"}));

    // A default record is enough here, because empty lists are written with their keys as well.
    Json bonus = Json::parse(Engine::ToJson(BonusItems{}));
    EXPECT_EQ(Keys(bonus["carItems"]), (std::vector<std::string>{"paintLockedList", "decalLockedList", "dollLockedList",
                                                                  "paintCostList", "decalCostList", "dollCostList"}));
    // Both item sets must have the same six keys in the same order, so the list above is checked
    // once and reused.
    EXPECT_EQ(Keys(bonus["unicornItems"]), Keys(bonus["carItems"]));
    EXPECT_EQ(Keys(bonus["zurItems"]),
              (std::vector<std::string>{"hairLockedList", "outfitLockedList", "shoeLockedList", "jewelryLockedList",
                                        "partnerLockedList", "hairCostList", "outfitCostList", "shoeCostList",
                                        "jewelryCostList", "partnerCostList"}));

    Json narrative = Json::parse(Engine::ToJson(SampleNarrative()));
    EXPECT_EQ(Keys(narrative["narrativeOneLockedList"][0]), std::vector<std::string>{"choicesLockedList"});
    EXPECT_EQ(Keys(narrative["normalNarrativeLockedList"][0]), std::vector<std::string>{"choiceData"});
    EXPECT_EQ(Keys(narrative["normalNarrativeLockedList"][0]["choiceData"][0]),
              (std::vector<std::string>{"basicChoicesLockedList", "punkChoicesLockedList", "coolChoicesLockedList"}));
}

// ---- reading stored text over the authored record ------------------------------------------------------------

ItemLockedList AuthoredLocks() {
    // The stored texts change only hair and face. dollBoxLockedList appears in none of them, so
    // its single true has to come through each read, whether the text is readable or not.
    ItemLockedList authored;
    authored.hairLockedList = {false, true, true};
    authored.faceLockedList = {false, true};
    authored.dollBoxLockedList = {true};
    return authored;
}

// One stored text and what loading it over AuthoredLocks must give. An empty text means that
// nothing is stored at all.
struct ReadCase {
    const char* name;
    std::string stored;
    std::vector<bool> hair;  // expected after reading
    std::vector<bool> face;
    bool keptAside;  // the text counts as unreadable
};

// Each test gets a new fixture with its own data folder, so no preference is carried over from
// another test.
class StoredListTest : public EngineTest {};

// Lists are merged by index: a stored entry wins, and authored entries fill the places beyond the
// stored end. Stored [false] over authored {false, true, true} gives {false, true, true}, while a
// stored list of four over an authored two keeps its four. Text that cannot be read gives the
// authored record and a copy kept aside.
TEST_F(StoredListTest, StoredTextIsLaidOverTheAuthoredRecord) {
    const std::vector<bool> authoredHair = {false, true, true};
    const std::vector<bool> authoredFace = {false, true};
    const std::vector<ReadCase> cases = {
        {"absent", "", authoredHair, authoredFace, false},
        {"whole", R"({"hairLockedList":[false,false,false],"faceLockedList":[false,false]})",
         {false, false, false}, {false, false}, false},
        {"missing keys take the authored values", R"({"faceLockedList":[false,false]})", authoredHair,
         {false, false}, false},
        {"unknown keys are ignored", R"({"hairLockedList":[false,false,true],"sparkleList":[1,2],"v":3})",
         {false, false, true}, authoredFace, false},
        {"a shorter list gains the authored entries beyond it", R"({"hairLockedList":[false]})",
         {false, true, true}, authoredFace, false},
        {"a longer list keeps its extra entries", R"({"faceLockedList":[false,false,true,false]})", authoredHair,
         {false, false, true, false}, false},
        {"an empty list gains every authored entry", R"({"hairLockedList":[]})", authoredHair, authoredFace, false},
        {"not JSON", R"({"hairLockedList":[false,)", authoredHair, authoredFace, true},
        {"a flag of the wrong type", R"({"hairLockedList":[false,"no"]})", authoredHair, authoredFace, true},
        {"a list where an object belongs", R"([true,false])", authoredHair, authoredFace, true},
        {"null", "null", authoredHair, authoredFace, true},
        {"nested deeper than any record",
         R"({"hairLockedList":)" + std::string(100000, '[') + std::string(100000, ']') + "}", authoredHair,
         authoredFace, true},
    };
    for (const ReadCase& c : cases) {
        SCOPED_TRACE(c.name);
        // The loop shares one runtime, so without this the _corrupt copy of one case would still
        // be there when the next case checks for none.
        PlayerPrefs::DeleteAll();
        if (!c.stored.empty()) PlayerPrefs::SetString("ItemLockedList", c.stored);
        // Has to exist before Load, which is where the message is logged. It is created anew for
        // each case, so one case's message is not taken for another's.
        Engine::LogCapture log;
        ItemLockedList read = StoredList::Load("ItemLockedList", AuthoredLocks());
        EXPECT_EQ(read.hairLockedList, c.hair);
        EXPECT_EQ(read.faceLockedList, c.face);
        EXPECT_EQ(read.dollBoxLockedList, std::vector<bool>{true});
        // Most texts fit below the limit and are kept whole. The deeply nested one is 200019 bytes
        // long, so only its first kMaxCorruptCopy bytes are expected.
        EXPECT_EQ(PlayerPrefs::GetString("ItemLockedList_corrupt"),
                  c.keptAside ? c.stored.substr(0, StoredList::kMaxCorruptCopy) : "");
        EXPECT_EQ(log.ContainsFragment("Stored \"ItemLockedList\" is unreadable"), c.keptAside);
        EXPECT_EQ(PlayerPrefs::GetString("ItemLockedList"), c.stored) << "reading never rewrites the player's text";
    }
}

// Merging goes down through each level by index, and a missing key at any depth takes the authored
// value at the same position. The stored text has one theme, one room and one piece against the
// authored two of each.
TEST_F(StoredListTest, NestedEntriesKeepTheAuthoredValuesOfTheirMissingKeys) {
    DollHouseList authored = SampleDollHouse();
    // Theme 0 stored before its kitchen got a second piece and before a second theme existed; the first piece lacks
    // its price.
    PlayerPrefs::SetString("DollHouseList",
                           R"({"roomData":[{"isLocked":false,"data":[{"itemList":[{"isLocked":false,"isPlaced":true,)"
                           R"("placedPosition":{"x":4,"y":5,"z":6}}]}]}]})");
    DollHouseList read = StoredList::Load("DollHouseList", authored);
    // The size checks are assertions because the lines after them index into the lists; a short
    // list would otherwise be read past its end.
    ASSERT_EQ(read.roomData.size(), 2u);
    const DollRoomList& theme = read.roomData[0];
    EXPECT_EQ(theme.name, "Cozy Cottage");
    EXPECT_FALSE(theme.isLocked);
    ASSERT_EQ(theme.data.size(), 2u);
    ASSERT_EQ(theme.data[0].itemList.size(), 2u);
    const ShopData& piece = theme.data[0].itemList[0];
    EXPECT_FALSE(piece.isLocked);
    // The stored piece has no price, so 250 comes from the authored piece, while its flags and
    // position come from the text.
    EXPECT_EQ(piece.itemCost, 250);
    EXPECT_TRUE(piece.isPlaced);
    EXPECT_EQ(piece.placedPosition, Engine::Vector3(4.0f, 5.0f, 6.0f));
    // Index 1 is beyond the stored list, so the whole piece is the authored one.
    EXPECT_EQ(theme.data[0].itemList[1], authored.roomData[0].data[0].itemList[1]);
    EXPECT_EQ(theme.data[0].roomType, DataEnums::RoomTypes::Kitchen);
    EXPECT_EQ(read.roomData[1], authored.roomData[1]);
}

// The three numbers are a floating value far beyond any integer type, a negative beyond 64 bits,
// and 18446744073709551615, the largest unsigned 64-bit value. Each must end at the nearer limit,
// 1000000000 or -1000000000, and not wrap around.
TEST_F(StoredListTest, HugeNumbersAreClampedInsteadOfOverflowing) {
    IdleUnlockablePrice authored = SampleIdle();
    PlayerPrefs::SetString("IdleUnlockableList",
                           R"({"idleThemeDatas":[{"itemData":[{"itemUnlockPrice":1e300,"cashUncollectedAmount":)"
                           R"(-99999999999999999999,"itemUnlockOriginalPrice":18446744073709551615}]}]})");
    IdleUnlockablePrice read = StoredList::Load("IdleUnlockableList", authored);
    const IdleGameplay::IdleItemData& area = read.idleThemeDatas[0].itemData[0];
    EXPECT_EQ(area.itemUnlockPrice, 1000000000);
    EXPECT_EQ(area.itemUnlockOriginalPrice, 1000000000);
    EXPECT_EQ(area.cashUncollectedAmount, -1000000000);
    // An out-of-range number is still readable: it is clamped, and the text is not set aside as
    // damaged.
    EXPECT_TRUE(PlayerPrefs::GetString("IdleUnlockableList_corrupt").empty());
}

TEST_F(StoredListTest, AHugeUnreadableTextKeepsABoundedCopyAside) {
    // Unreadable from its first bytes on, and far larger than any record; a character straddles the bound.
    std::string huge = "{\"hairLockedList\":[\"";
    // Fills up to one byte short of the limit, 65535 bytes, so the next character takes the last
    // byte inside the limit and the first one outside it.
    huge.resize(StoredList::kMaxCorruptCopy - 1, 'a');
    huge += "\u00e9";  // two bytes: the bound falls between them
    // The padding never closes the string, so the text is not valid JSON however far it is read.
    huge.resize(10 * 1024 * 1024, 'b');
    PlayerPrefs::SetString("ItemLockedList", huge);
    Engine::LogCapture log;
    ItemLockedList read = StoredList::Load("ItemLockedList", AuthoredLocks());
    // Nothing is taken over from the damaged text; the result equals the authored record in full.
    EXPECT_EQ(read, AuthoredLocks());
    const std::string kept = PlayerPrefs::GetString("ItemLockedList_corrupt");
    EXPECT_EQ(kept, huge.substr(0, StoredList::kMaxCorruptCopy - 1)) << "cut before the character it would split";
    EXPECT_TRUE(log.ContainsFragment("kept its first 65535 of 10485760 bytes as \"ItemLockedList_corrupt\""));

    // The next save holds the bad text once, not twice.
    auto& prefs = runtime->Service<Engine::Preferences>();
    // The file size below is only meaningful once the preferences have been written out, so the
    // flush must come first and succeed.
    ASSERT_TRUE(prefs.Flush());
    // The original 10485760 bytes stay under their own key, and the copy may add little: the limit
    // is 10616832 bytes, while two full copies would need at least 20971520.
    EXPECT_LT(std::filesystem::file_size(prefs.FilePath()), huge.size() + 2 * StoredList::kMaxCorruptCopy);
}

TEST_F(StoredListTest, SaveStoresTheRecordsText) {
    DollHouseList house = SampleDollHouse();
    StoredList::Save("DollHouseList", house);
    EXPECT_EQ(PlayerPrefs::GetString("DollHouseList"), Engine::ToJson(house));
    // Loads over an empty record, so the themes can only have come from the saved text.
    EXPECT_EQ(StoredList::Load("DollHouseList", DollHouseList{}), house);
}

}  // namespace
