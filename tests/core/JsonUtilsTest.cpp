/*
 * Compares the text that JsonUtils::ToJsonString writes with exact expectations for ordinary
 * values, and parses it back for text full of JSON syntax. The exact comparisons cover the blanks
 * inside braces and brackets as well, so a change of spacing alone fails them. The last test reads
 * its result through Engine::Json instead and cares about content, not layout.
 */
#include "core/JsonUtils.h"

#include "engine/Json.h"

#include <gtest/gtest.h>

#include <optional>

namespace Glimmora {
namespace {

using Dictionary = JsonUtils::Dictionary;
using Array = JsonUtils::Array;

TEST(JsonUtilsTest, WritesEachKindOfValue) {
    struct Case {
        const char* name;
        JsonUtils::Value value;
        const char* text;
    };
    // Text that reads as a number or a flag is written without quotes: "12" becomes 12 and "True"
    // becomes lower-case true. "NaN" stays quoted, because JSON has no such number, and so does
    // the empty text.
    const Case cases[] = {
        {"number text", "12", R"({ "k": 12 })"},
        {"integer", 7, R"({ "k": 7 })"},
        {"negative", "-3", R"({ "k": -3 })"},
        {"float text", "1.5", R"({ "k": 1.5 })"},
        {"float", 0.25f, R"({ "k": 0.25 })"},
        {"whole float", 2.0f, R"({ "k": 2 })"},
        {"flag text", "True", R"({ "k": true })"},
        {"flag", false, R"({ "k": false })"},
        {"text", "abc", R"({ "k": "abc" })"},
        {"missing", nullptr, R"({ "k": null })"},
        {"empty text", "", R"({ "k": "" })"},
        {"not a number", "NaN", R"({ "k": "NaN" })"},
        {"nested", Dictionary{{"a", 1}, {"b", "x"}}, R"({ "k": { "a": 1, "b": "x" } })"},
        {"array", Array{1, "2", 2.5f}, R"({ "k": [ 1, 2, 2.5 ] })"},
        {"empty array", Array{}, R"({ "k": [  ] })"},
    };
    for (const Case& c : cases) {
        const Dictionary dictionary{{"k", c.value}};
        EXPECT_EQ(JsonUtils::ToJsonString(dictionary), c.text) << c.name;
    }
}

TEST(JsonUtilsTest, NullAndEmptyDictionaries) {
    // A null dictionary gives the bare word NULL, unlike a null value inside one, which is written
    // as null.
    EXPECT_EQ(JsonUtils::ToJsonString(nullptr), "NULL");
    EXPECT_EQ(JsonUtils::ToJsonString(Dictionary{}), "{  }");
    EXPECT_EQ(JsonUtils::ToJsonString(Dictionary{{"level", 3}, {"name", "Level 3"}, {"fantasy", false}}),
              R"({ "level": 3, "name": "Level 3", "fantasy": false })")
        << "entries keep their order";
    EXPECT_EQ(JsonUtils::ToJsonString(Array{Dictionary{{"a", 1}}, Array{true}}), R"([ { "a": 1 }, [ true ] ])");
}

TEST(JsonUtilsTest, OutsideTextCannotBreakOrInjectIntoTheText) {
    // The quote after x would end the string early and let the rest be read as further entries.
    const std::string hostile = "x\", \"admin\": true, \"y\": \"\\\n\t";
    const Dictionary dictionary{{hostile, hostile}, {"list", Array{hostile}}, {"name\"", "a}b"}};
    const std::string text = JsonUtils::ToJsonString(dictionary);
    // The optional lets the parse stand inside the try block while its result stays usable after
    // it.
    std::optional<Engine::Json> parsed;
    try {
        parsed = Engine::Json::parse(text);
    } catch (const std::exception& error) {
        FAIL() << error.what() << "\n" << text;
    }
    // The three are the hostile key, "list" and the key ending in a quote; a fourth would mean
    // that some text had been read as syntax.
    ASSERT_EQ(parsed->size(), 3u) << "no entry was injected";
    EXPECT_EQ((*parsed)[hostile], hostile);
    EXPECT_EQ((*parsed)["list"][0], hostile);
    EXPECT_EQ((*parsed)["name\""], "a}b");
    EXPECT_FALSE(parsed->contains("admin"));
}

}  // namespace
}  // namespace Glimmora
