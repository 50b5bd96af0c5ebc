/*
 * Checks how JSON files become typed assets, and what is refused or reported on the way. Tests
 * write files into a temporary assets folder, load them by path without the extension and compare
 * the objects and the captured log lines. The record types in AssetsTestTypes cover numbers, an
 * enum, a vector, lists, nested records and references to other assets. A load that fails returns
 * null with a warning, so many tests also count the lines to catch repeated or missing ones.
 */
#include "engine/Assets.h"
#include "engine/AtomicFile.h"
#include "engine/Log.h"
#include "tests/support/EngineFixture.h"

#include <gtest/gtest.h>

#include <sys/stat.h>

using namespace Engine;
using Glimmora::Testing::EngineTest;
using Glimmora::Testing::TempDir;
namespace fs = std::filesystem;

namespace AssetsTestTypes {

// The JSON holds the number and not the name, so the values are written out: 2 reads as Beach.
enum class Theme { Classic = 0, Fantasy = 1, Beach = 2 };

class ItemList : public DataAsset {
public:
    std::string title;
    std::vector<int> items;
};
// Names the fields that are read from and written to JSON under the same names. A field left out
// of this list would keep its default on loading.
GLIMMORA_RECORD(ItemList, title, items)

struct Reward {
    int amount = 0;
    // Held in JSON as an asset path or null, not as a nested object.
    Ref<ItemList> unlocks;
};
GLIMMORA_RECORD(Reward, amount, unlocks)

class LevelAsset : public DataAsset {
public:
    int number = 0;
    Theme theme = Theme::Classic;
    Vector3 spawn{0.0f, 0.0f, 0.0f};
    Ref<ItemList> shop;
    std::vector<Reward> rewards;
    // May lead back to this asset, directly or through others, as Level 7 and Level 8 do below.
    Ref<LevelAsset> next;
};
GLIMMORA_RECORD(LevelAsset, number, theme, spawn, shop, rewards, next)

}  // namespace AssetsTestTypes

namespace {

using namespace AssetsTestTypes;

// Gives each test a runtime on an assets folder of its own, which starts out empty.
class AssetsTest : public EngineTest {
protected:
    AssetsTest() {
        // The same runtime as the fixture's, on a temporary assets folder.
        runtime.reset();
        RuntimeOptions options;
        options.dataDirectory = dataDir.Path();
        options.assetsDirectory = assets.Path();
        options.clock = clock;
        runtime = std::make_unique<Runtime>(options);
    }

    // A failed write marks the test as failed but returns only from this helper, so the calling
    // test still runs on.
    void WriteAsset(const std::string& path, std::string_view json) {
        fs::path file = assets.Path() / (path + ".json");
        fs::create_directories(file.parent_path());
        ASSERT_TRUE(WriteFileAtomically(file, json));
    }

    TempDir assets;
};

// The second load finds nothing either but adds no second warning.
TEST_F(AssetsTest, AMissingAssetIsNoneWithOneWarningNamingThePath) {
    LogCapture capture;
    EXPECT_EQ(Resources::Load<LevelAsset>("Level Data/Level 99"), nullptr);
    EXPECT_EQ(Resources::Load<LevelAsset>("Level Data/Level 99"), nullptr);
    ASSERT_EQ(capture.Lines().size(), 1u);
    EXPECT_EQ(capture.Lines()[0].level, LogLevel::Warning);
    EXPECT_EQ(capture.Lines()[0].text, "Asset 'Level Data/Level 99' not found");
}

TEST_F(AssetsTest, AMalformedAssetIsNoneWithOneWarningNamingThePathAndTheFault) {
    struct Case {
        const char* path;
        const char* json;
        const char* fault;  // a fragment of the reason
    };
    // From text that does not parse, through a root of the wrong kind, to a wrong type inside a
    // nested record. Each file is loaded twice and must be reported once, with a part of the
    // reason in the line.
    const Case cases[] = {
        {"Bad/Truncated", R"({"number": 3)", "parse error"},
        {"Bad/Empty", "", "parse error"},
        {"Bad/WrongType", R"({"number": "seven"})", "type must be number"},
        {"Bad/NotAnObject", R"([1, 2])", "expected an object for LevelAsset"},
        {"Bad/ReferenceNotAPath", R"({"shop": 12})", "expected an asset path or null"},
        {"Bad/NestedWrongType", R"({"rewards": [{"amount": "lots"}]})", "type must be number"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.path);
        WriteAsset(c.path, c.json);
        LogCapture capture;
        EXPECT_EQ(Resources::Load<LevelAsset>(c.path), nullptr);
        EXPECT_EQ(Resources::Load<LevelAsset>(c.path), nullptr);
        ASSERT_EQ(capture.Lines().size(), 1u);
        const std::string& line = capture.Lines()[0].text;
        EXPECT_EQ(capture.Lines()[0].level, LogLevel::Warning);
        EXPECT_TRUE(line.starts_with(std::string("Asset '") + c.path + "' is malformed: ")) << line;
        EXPECT_NE(line.find(c.fault), std::string::npos) << line;
    }
}

TEST_F(AssetsTest, ATypedRecordWithNestedReferencesLoadsThemAsAssets) {
    WriteAsset("Lists/Shop", R"({"title": "Shop", "items": [3, 1, 2]})");
    WriteAsset("Lists/Bonus", R"({"title": "Bonus", "items": []})");
    WriteAsset("Level Data/Level 7", R"({
        "number": 7, "theme": 2, "spawn": {"x": 1.5, "y": 0, "z": -2},
        "shop": "Lists/Shop",
        "rewards": [{"amount": 50, "unlocks": "Lists/Bonus"}, {"amount": 5, "unlocks": null},
                    {"amount": 1, "unlocks": "Lists/Gone"}],
        "next": "Level Data/Level 8", "unknown": {"ignored": true}
    })");
    // Level 8 points back to Level 7, which closes a circle that loading has to get through
    // without starting over.
    WriteAsset("Level Data/Level 8", R"({"number": 8, "next": "Level Data/Level 7"})");

    LogCapture capture;
    LevelAsset* level = Resources::Load<LevelAsset>("Level Data/Level 7");
    ASSERT_NE(level, nullptr);
    EXPECT_EQ(level->number, 7);
    EXPECT_EQ(level->theme, Theme::Beach);
    EXPECT_EQ(level->spawn, Vector3(1.5f, 0.0f, -2.0f));
    EXPECT_EQ(level->Path(), "Level Data/Level 7");
    EXPECT_EQ(level->GetName(), "Level 7");
    ASSERT_NE(level->shop.Get(), nullptr);
    EXPECT_EQ(level->shop.Get(), Resources::Load<ItemList>("Lists/Shop")) << "one object per asset";
    EXPECT_EQ(level->shop->items, (std::vector<int>{3, 1, 2}));
    ASSERT_EQ(level->rewards.size(), 3u);
    EXPECT_EQ(level->rewards[0].unlocks->title, "Bonus");
    EXPECT_EQ(level->rewards[1].unlocks.Get(), nullptr);
    // Of three rewards, one has a reference that resolves, one has null and one names a file that
    // is not there. Only the last is logged, which accounts for the single line expected below.
    EXPECT_EQ(level->rewards[2].unlocks.Get(), nullptr) << "a missing reference reads as none";
    EXPECT_EQ(level->rewards[2].amount, 1) << "and the rest of the record still loads";
    // Assets that refer to each other load once each and point at one another.
    LevelAsset* next = level->next.Get();
    ASSERT_NE(next, nullptr);
    EXPECT_EQ(next->number, 8);
    EXPECT_EQ(next->next.Get(), level);
    EXPECT_EQ(Resources::Load<LevelAsset>("Level Data/Level 8"), next);
    EXPECT_EQ(capture.Lines().size(), 1u);
    EXPECT_TRUE(capture.Contains("Asset 'Lists/Gone' not found"));

    // References are written back as the paths they were loaded from.
    Json written = *level;
    EXPECT_EQ(written["shop"], "Lists/Shop");
    EXPECT_EQ(written["rewards"][0]["unlocks"], "Lists/Bonus");
    EXPECT_TRUE(written["rewards"][1]["unlocks"].is_null());
    EXPECT_EQ(written["next"], "Level Data/Level 8");
}

TEST_F(AssetsTest, NumbersBeyondAnyFieldAreClampedAndDeepNestingIsMalformed) {
    // Converting 1e10 into an int field is undefined; the asset loads with its numbers bounded instead.
    WriteAsset("Level Data/Huge", R"({"number": 1e10, "theme": -1e300,
                                      "rewards": [{"amount": 18446744073709551615}, {"amount": -9223372036854775807}]})");
    LevelAsset* level = Resources::Load<LevelAsset>("Level Data/Huge");
    ASSERT_NE(level, nullptr);
    EXPECT_EQ(level->number, 1000000000);
    EXPECT_EQ(static_cast<int>(level->theme), -1000000000);
    ASSERT_EQ(level->rewards.size(), 2u);
    EXPECT_EQ(level->rewards[0].amount, 1000000000);
    EXPECT_EQ(level->rewards[1].amount, -1000000000);

    // A thousand nested arrays are far beyond the limit of 32 levels. The brackets are balanced,
    // so the depth is the reported fault and not the syntax.
    WriteAsset("Level Data/Deep", R"({"rewards": )" + std::string(1000, '[') + std::string(1000, ']') + "}");
    LogCapture capture;
    EXPECT_EQ(Resources::Load<LevelAsset>("Level Data/Deep"), nullptr);
    EXPECT_TRUE(capture.ContainsFragment("Asset 'Level Data/Deep' is malformed: nested deeper than 32 levels"));
}

// The level itself still loads; only the reference is none. The single warning names the broken
// list and not the level that uses it.
TEST_F(AssetsTest, AReferenceToAMalformedAssetReadsAsNone) {
    WriteAsset("Lists/Broken", R"({"items": "many"})");
    WriteAsset("Level Data/Level 1", R"({"number": 1, "shop": "Lists/Broken"})");
    LogCapture capture;
    LevelAsset* level = Resources::Load<LevelAsset>("Level Data/Level 1");
    ASSERT_NE(level, nullptr);
    EXPECT_EQ(level->shop.Get(), nullptr);
    EXPECT_EQ(capture.Lines().size(), 1u);
    EXPECT_TRUE(capture.ContainsFragment("Asset 'Lists/Broken' is malformed: "));
}

TEST_F(AssetsTest, LoadAllTakesAFolderInNaturalOrderAndSkipsUnreadableAssets) {
    // Written out of order on purpose, so the result cannot simply follow the order of creation.
    // Doubled braces are literal ones in the format string.
    for (int number : {10, 2, 1, 21, 3}) WriteAsset(fmt::format("Level Data/Level {}", number), fmt::format(R"({{"number": {}}})", number));
    WriteAsset("Level Data/Level 2 Fantasy", R"({"number": 102})");
    WriteAsset("Level Data/Bonus/Level 5", R"({"number": 205})");
    WriteAsset("Level Data/Level 4", R"({"number": )");
    WriteAsset("Elsewhere/Level 6", R"({"number": 6})");
    ASSERT_TRUE(WriteFileAtomically(assets.Path() / "Level Data" / "notes.txt", "not an asset"));

    LogCapture capture;
    std::vector<int> numbers;
    for (LevelAsset* level : Resources::LoadAll<LevelAsset>("Level Data")) numbers.push_back(level->number);
    // Numbers in names compare by value, so 3 comes before 10. Bonus/Level 5 comes first because
    // subfolders are included and B sorts before L, and "Level 2 Fantasy" follows "Level 2". The
    // malformed Level 4 is skipped with the only warning; the text file is passed over silently.
    EXPECT_EQ(numbers, (std::vector<int>{205, 1, 2, 102, 3, 10, 21}));
    EXPECT_EQ(capture.Lines().size(), 1u);
    EXPECT_TRUE(capture.ContainsFragment("Asset 'Level Data/Level 4' is malformed: "));
    EXPECT_TRUE(Resources::LoadAll<LevelAsset>("Nothing Here").empty());
}

// Tries every way out that the cases list: "..", an absolute path, a linked folder and a linked
// file. The outside file exists and is well formed, so a null result comes from the refusal and
// not from a missing or broken file.
TEST_F(AssetsTest, PathsThatLeaveTheAssetsFolderAreRefused) {
    TempDir outside;
    ASSERT_TRUE(WriteFileAtomically(outside.Path() / "secret.json", R"({"number": 666})"));
    fs::create_directories(assets.Path() / "Level Data");
    fs::create_directory_symlink(outside.Path(), assets.Path() / "Linked");
    fs::create_symlink(outside.Path() / "secret.json", assets.Path() / "Level Data" / "Level 9.json");
    WriteAsset("Level Data/Level 1", R"({"number": 1})");
    // Without ".json", like any asset path, so that the full path would match the file outside.
    const std::string outsideSecret = (outside.Path() / "secret").string();
    struct Case {
        std::string path;
        const char* reason;
    };
    const Case cases[] = {
        {"../secret", "it steps out with \"..\""},
        {"Level Data/../../secret", "it steps out with \"..\""},
        {outsideSecret, "it is an absolute path outside the assets folder"},
        {"Linked/secret", "a link leads outside the assets folder"},
        {"Level Data/Level 9", "a link leads outside the assets folder"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.path);
        LogCapture capture;
        EXPECT_EQ(Resources::Load<LevelAsset>(c.path), nullptr);
        ASSERT_EQ(capture.Lines().size(), 1u);
        EXPECT_EQ(capture.Lines()[0].text, "Asset '" + c.path + "' refused: " + c.reason);
    }
    // Listing a folder obeys the same limits as loading a single asset, with a message of its own
    // for folders.
    LogCapture capture;
    EXPECT_TRUE(Resources::LoadAll<LevelAsset>("..").empty());
    EXPECT_TRUE(capture.Contains("Asset folder '..' refused: it steps out with \"..\""));
    EXPECT_TRUE(Resources::LoadAll<LevelAsset>("Linked").empty());
    std::vector<LevelAsset*> inside = Resources::LoadAll<LevelAsset>("Level Data");
    ASSERT_EQ(inside.size(), 1u) << "the link leading outside is not listed";
    EXPECT_EQ(inside[0]->number, 1);

    // A link that stays inside is followed, also in a folder read before.
    fs::create_symlink(assets.Path() / "Level Data" / "Level 1.json", assets.Path() / "Level Data" / "Level 2.json");
    LevelAsset* linked = Resources::Load<LevelAsset>("Level Data/Level 2");
    ASSERT_NE(linked, nullptr);
    EXPECT_EQ(linked->number, 1);
}

TEST_F(AssetsTest, AnAssetThatIsNoRegularFileIsRefusedWithoutWaiting) {
    // A folder and a FIFO, both named like assets. Nothing writes to the FIFO, so the kind of file
    // has to be known before a read that would block.
    fs::create_directories(assets.Path() / "Level Data" / "Level 4.json");
    ASSERT_EQ(::mkfifo((assets.Path() / "Level Data" / "Level 5.json").c_str(), 0644), 0);
    for (const char* path : {"Level Data/Level 4", "Level Data/Level 5"}) {
        SCOPED_TRACE(path);
        LogCapture capture;
        EXPECT_EQ(Resources::Load<LevelAsset>(path), nullptr);  // a FIFO read would wait here for ever
        ASSERT_EQ(capture.Lines().size(), 1u);
        EXPECT_EQ(capture.Lines()[0].text, std::string("Asset '") + path + "' could not be read: not a regular file");
    }
}

// Add takes ownership and returns the stored object, which later loads of the path give back.
// Handles to the earlier object turn empty instead of moving on to the new one.
TEST_F(AssetsTest, AnAssetMadeInCodeReplacesTheLoadedOne) {
    WriteAsset("Lists/Shop", R"({"title": "From file"})");
    Ref<ItemList> loaded = Resources::Load<ItemList>("Lists/Shop");
    ASSERT_TRUE(loaded);
    auto made = std::make_unique<ItemList>();
    made->title = "Made";
    ItemList* added = runtime->Service<AssetDatabase>().Add("Lists/Shop", std::move(made));
    EXPECT_EQ(Resources::Load<ItemList>("Lists/Shop"), added);
    EXPECT_FALSE(loaded) << "a handle to the replaced asset reads none";
    LogCapture capture;
    auto other = std::make_unique<ItemList>();
    // There is no file for this path, so the load can succeed only through the object added here,
    // and no warning may appear.
    runtime->Service<AssetDatabase>().Add("Lists/Made Only", std::move(other));
    EXPECT_NE(Resources::Load<ItemList>("Lists/Made Only"), nullptr) << "no file needed";
    EXPECT_TRUE(capture.Lines().empty());
}

}  // namespace
