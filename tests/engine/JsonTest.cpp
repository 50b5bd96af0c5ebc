/*
 * Checks JSON handling from two sides: free-form text read under limits, and typed records written
 * out and read back. The first test gives texts to ParseWithin and compares the dump, or the start
 * of the exception's message. The second fills a Look with nested Slots, passes it through ToJson,
 * FromJson and ToJson again, then tries partial and wrongly typed texts.
 */
#include "engine/Json.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace JsonTestTypes {

// The values leave gaps, so the expected text shows that the enumerator's value is stored and not
// its position: Dress is written as 3, not 1.
enum class Kind { Hair = 0, Dress = 3, Shoes = 7 };

struct Slot {
    Kind kind = Kind::Hair;
    int index = 0;
    Engine::Vector3 offset{0.0f, 0.0f, 0.0f};
};
GLIMMORA_RECORD(Slot, kind, index, offset)

struct Look {
    std::string name;
    std::vector<Slot> slots;
    std::vector<int> unlocked;
    Kind favourite = Kind::Hair;
    Engine::Vector3 position{0.0f, 0.0f, 0.0f};
    bool saved = false;
};
// The round-trip test expects the keys in this order, so moving a name here changes the text it
// compares with.
GLIMMORA_RECORD(Look, name, slots, unlocked, favourite, position, saved)

}  // namespace JsonTestTypes

namespace {

using namespace JsonTestTypes;

// Data files read within limits: each text reads as the library's own reading with numbers clamped and depth
// bounded, or fails with its words, whichever of the two readings takes it.
TEST(JsonTest, TextsReadWithinLimitsAsTheLibraryReadsThem) {
    struct Case {
        const char* text;
        int maxDepth;
        const char* read;  // the reading's dump, or the start of the error
        bool fails;
    };
    // Whole numbers past one billion are clamped yet stay integers, while 18446744073709551616 is
    // one too large for 64 bits, is read as floating point and so dumps as 1000000000.0. A
    // repeated key keeps its first place but takes its last value. With a limit of 3, a fourth
    // bracket passes while it is empty, as in [[[[]]]], and fails once it holds something.
    const Case cases[] = {
        {R"({"b":1,"a":[2.5,-3,"x"],"b":4})", 32, R"({"b":4,"a":[2.5,-3,"x"]})", false},
        {"[99999999999, -99999999999]", 32, "[1000000000,-1000000000]", false},
        {"[18446744073709551616, -9223372036854775809]", 32, "[1000000000.0,-1000000000.0]", false},
        {"[0.1, 1E2, -2.5e-3, -0]", 32, "[0.1,100.0,-0.0025,0]", false},
        {"\xEF\xBB\xBF{\"a\":1}", 32, R"({"a":1})", false},
        {R"(["\u00e9\ud83d\ude00"])", 32, "[\"\xC3\xA9\xF0\x9F\x98\x80\"]", false},
        {"[[[1]]]", 3, "[[[1]]]", false},
        {"[[[[]]]]", 3, "[[[[]]]]", false},
        {R"({"a":{"b":{"c":1}}})", 3, R"({"a":{"b":{"c":1}}})", false},
        {"[[[[1]]]]", 3, "nested deeper than 3 levels", true},
        {R"({"a":{"b":{"c":{"d":1}}}})", 3, "nested deeper than 3 levels", true},
        {"[1e400]", 32, "[json.exception.out_of_range.406] number overflow", true},
        {"[1,]", 32, "[json.exception.parse_error.101] parse error at line 1, column 4", true},
        {R"({"a":"\ud800"})", 32, "[json.exception.parse_error.101]", true},
        {"", 32, "[json.exception.parse_error.101]", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        Engine::JsonLimits limits;
        limits.maxDepth = c.maxDepth;
        try {
            const Engine::Json read = Engine::ParseWithin(c.text, limits);
            EXPECT_FALSE(c.fails) << read.dump();
            EXPECT_EQ(read.dump(), c.read);
        } catch (const std::exception& e) {
            EXPECT_TRUE(c.fails) << e.what();
            // Searching backwards from position 0 can match at the start alone, so a row may give
            // just the opening words of a long message.
            EXPECT_EQ(std::string(e.what()).rfind(c.read, 0), 0u) << e.what();
        }
    }
    // Integers keep their kinds: non-negative ones unsigned, negative ones signed.
    const Engine::Json kinds = Engine::ParseWithin("[5, -5]");
    EXPECT_TRUE(kinds[0].is_number_unsigned());
    // is_number_integer also holds for unsigned values, so the second half is what shows that -5
    // is kept as signed.
    EXPECT_TRUE(kinds[1].is_number_integer() && !kinds[1].is_number_unsigned());
}

TEST(JsonTest, NestedRecordsRoundTripInDeclarationOrderAndReportWrongTypes) {
    Look look;
    look.name = "Sunday";
    look.slots = {Slot{Kind::Dress, 4, {1.0f, 2.5f, -3.0f}}, Slot{Kind::Shoes, 0, {0.0f, 0.0f, 0.0f}}};
    look.unlocked = {1, 2, 3};
    look.favourite = Kind::Shoes;
    look.position = {0.5f, 0.0f, 2.0f};
    look.saved = true;
    const std::string text = Engine::ToJson(look);
    EXPECT_EQ(text,
              R"({"name":"Sunday","slots":[{"kind":3,"index":4,"offset":{"x":1.0,"y":2.5,"z":-3.0}},)"
              R"({"kind":7,"index":0,"offset":{"x":0.0,"y":0.0,"z":0.0}}],"unlocked":[1,2,3],"favourite":7,)"
              R"("position":{"x":0.5,"y":0.0,"z":2.0},"saved":true})");

    std::optional<Look> back = Engine::FromJson<Look>(text);
    ASSERT_TRUE(back.has_value());
    // Look has no equality operator, so the value read back is written again and the two texts are
    // compared.
    EXPECT_EQ(Engine::ToJson(*back), text);

    // Missing keys keep their defaults, unknown keys are ignored, at every level.
    std::optional<Look> partial = Engine::FromJson<Look>(
        R"({"slots":[{"index":2,"colour":"red","offset":{"y":1}}],"favourite":3,"addedLater":[1]})");
    ASSERT_TRUE(partial.has_value());
    EXPECT_EQ(partial->name, "");
    ASSERT_EQ(partial->slots.size(), 1u);
    EXPECT_EQ(partial->slots[0].kind, Kind::Hair);
    EXPECT_EQ(partial->slots[0].index, 2);
    EXPECT_EQ(partial->slots[0].offset, Engine::Vector3(0.0f, 1.0f, 0.0f));
    EXPECT_EQ(partial->favourite, Kind::Dress);
    EXPECT_FALSE(partial->saved);

    struct Bad {
        const char* text;
    };
    // Wrong types at the top level, inside a list element, inside a vector and in a list of
    // integers, then an array in place of the record and a text that breaks off.
    for (Bad bad : {Bad{R"({"name":5})"}, Bad{R"({"slots":{"kind":1}})"}, Bad{R"({"slots":[{"index":"two"}]})"},
                    Bad{R"({"position":{"x":"left"}})"}, Bad{R"({"unlocked":[1,"2"]})"}, Bad{R"([])"},
                    Bad{R"({"name":)"}}) {
        SCOPED_TRACE(bad.text);
        Engine::JsonError error;
        EXPECT_FALSE(Engine::FromJson<Look>(bad.text, &error).has_value());
        EXPECT_FALSE(error.message.empty());
    }
}

}  // namespace
