#include "engine/Json.h"

#include <gtest/gtest.h>

#include <vector>

namespace JsonTestTypes {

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
GLIMMORA_RECORD(Look, name, slots, unlocked, favourite, position, saved)

}  // namespace JsonTestTypes

namespace {

using namespace JsonTestTypes;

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
