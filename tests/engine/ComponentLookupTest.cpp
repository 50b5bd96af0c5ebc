#include "engine/GameObject.h"
#include "engine/Runtime.h"
#include "engine/Transform.h"
#include "tests/support/EngineFixture.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace Engine;
using Glimmora::Testing::EngineTest;

namespace {

/// An interface some components implement beside Component, as the UI handler interfaces are.
class Pressable {
public:
    virtual ~Pressable() = default;
    virtual std::string Press() = 0;
};

class Tool : public Component {
public:
    virtual std::string Kind() const { return "tool"; }
};
class Brush : public Tool {
public:
    std::string Kind() const override { return "brush"; }
};
class Comb final : public Tool {
public:
    std::string Kind() const override { return "comb"; }
};
// The interface comes first, so the Component part does not start the object: every pointer needs adjusting.
class Switch : public Pressable, public Component {
public:
    std::string state = "off";
    std::string Press() override { return state = "on"; }
};
class Knob : public Tool, public Pressable {
public:
    std::string Press() override { return "turned"; }
};
class Plain : public Component {};

TEST_F(EngineTest, TypeLookupsFindExactBaseAndInterfaceMatchesWhateverWasAskedBefore) {
    GameObject* brushes = GameObject::Create("Brushes");
    auto* plain = brushes->AddComponent<Plain>();
    auto* brush = brushes->AddComponent<Brush>();
    GameObject* combs = GameObject::Create("Combs");
    auto* comb = combs->AddComponent<Comb>();
    auto* light = combs->AddComponent<Switch>();
    GameObject* knobs = GameObject::Create("Knobs");
    auto* knob = knobs->AddComponent<Knob>();

    // Each query twice: the first answer of a pair of classes is remembered, the second must read it right.
    for (int round = 0; round < 2; ++round) {
        SCOPED_TRACE(round == 0 ? "first queries" : "remembered answers");
        EXPECT_EQ(brushes->GetComponent<Brush>(), brush);
        EXPECT_EQ(brushes->GetComponent<Tool>(), brush);
        EXPECT_EQ(brushes->GetComponent<Component>(), brushes->GetTransform());
        EXPECT_EQ(brushes->GetComponent<Comb>(), nullptr);
        EXPECT_EQ(brushes->GetComponent<Pressable>(), nullptr);
        EXPECT_EQ(combs->GetComponent<Tool>(), comb);
        EXPECT_EQ(combs->GetComponent<Brush>(), nullptr);
        EXPECT_EQ(knobs->GetComponent<Tool>(), knob);

        Switch* found = combs->GetComponent<Switch>();
        ASSERT_EQ(found, light);
        EXPECT_EQ(found->GetName(), "Combs");
        Pressable* pressable = combs->GetComponent<Pressable>();
        ASSERT_EQ(pressable, static_cast<Pressable*>(light));
        EXPECT_EQ(pressable->Press(), "on");
        Pressable* turned = knobs->GetComponent<Pressable>();
        ASSERT_EQ(turned, static_cast<Pressable*>(knob));
        EXPECT_EQ(turned->Press(), "turned");

        EXPECT_EQ(brushes->GetComponents<Component>().size(), 3u);
        EXPECT_EQ(combs->GetComponents<Tool>(), std::vector<Tool*>{comb});
        EXPECT_EQ(brushes->GetComponentAt<Component>(1), plain);
        EXPECT_EQ(plain->GetComponent<const Tool>(), brush);
    }

    // Copies are of the same classes and answer the same.
    GameObject* copy = Instantiate(knobs);
    ASSERT_NE(copy->GetComponent<Knob>(), nullptr);
    EXPECT_EQ(copy->GetComponent<Pressable>()->Press(), "turned");

    // A component being destroyed is no longer found, by any of its types.
    Destroy(brush);
    EXPECT_EQ(brushes->GetComponent<Brush>(), nullptr);
    EXPECT_EQ(brushes->GetComponent<Tool>(), nullptr);
}

}  // namespace
