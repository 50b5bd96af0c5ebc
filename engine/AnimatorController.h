#pragma once
// A data-driven animation controller, loaded with Resources::Load<AnimatorController>("Animations/Fader"): its
// parameters, and per layer the named states with their lengths, the transitions between them and the events
// each state calls at a normalized time. It animates nothing itself; an Animator plays it. The JSON:
//
//   { "parameters": [ {"name": "FadeIn", "type": "Trigger"}, {"name": "percent", "type": "Float", "default": 0} ],
//     "layers": [ { "name": "Base Layer", "defaultState": "Idle",
//       "states": [ {"name": "Idle", "length": 1, "loop": true},
//                   {"name": "FadeIn", "length": 0.5, "events": [ {"time": 1, "function": "FinishedFadeIn"} ]} ],
//       "transitions": [ {"from": "Any", "to": "FadeIn", "duration": 0.1,
//                         "conditions": [ {"parameter": "FadeIn", "mode": "If"} ]},
//                        {"from": "FadeIn", "to": "Idle", "hasExitTime": true, "exitTime": 1} ] } ] }
//
// A single-layer controller may put "defaultState", "states" and "transitions" at the top instead of "layers".
// Parameter types: "Float", "Int", "Bool", "Trigger"; condition modes: "If", "IfNot" (bools, triggers),
// "Greater", "Less" (numbers), "Equals", "NotEqual" (ints). Event arguments: "float", "int", "string".
// A transition's name is "From-To" unless given ("Any" for any-state ones). Entries that name unknown states or
// parameters, or mix types, are left out with a warning naming the asset; wrong JSON types fail the load.
#include "engine/Assets.h"
#include "engine/Component.h"
#include "engine/Json.h"

#include <string>
#include <string_view>
#include <vector>

namespace Engine {

enum class AnimatorParameterType { Float, Int, Bool, Trigger };

struct AnimatorParameter {
    std::string name;
    int hash = 0;
    AnimatorParameterType type = AnimatorParameterType::Float;
    float defaultFloat = 0.0f;
    int defaultInt = 0;
    bool defaultBool = false;
};

enum class AnimatorConditionMode { If, IfNot, Greater, Less, Equals, NotEqual };

struct AnimatorCondition {
    int parameter = 0;  // index into the controller's parameters
    AnimatorConditionMode mode = AnimatorConditionMode::If;
    float threshold = 0.0f;
};

/// A named method called on the animated object's components when its state passes `time` (normalized).
struct AnimationEvent {
    float time = 0.0f;
    std::string functionName;
    MessageArgs args;
};

struct AnimatorState {
    std::string name;
    int hash = 0;
    float length = 1.0f;  // seconds at speed 1
    float speed = 1.0f;
    bool loop = false;
    std::vector<AnimationEvent> events;
};

struct AnimatorTransition {
    static constexpr int kAnyState = -1;

    std::string name;
    int from = kAnyState;   // state index, or kAnyState
    int to = 0;             // state index
    bool hasExitTime = false;
    float exitTime = 1.0f;  // normalized time of the source state at which it may leave
    float duration = 0.0f;  // seconds from the source to the destination
    float offset = 0.0f;    // normalized time the destination starts at
    std::vector<AnimatorCondition> conditions;
};

struct AnimatorLayer {
    std::string name;
    int defaultState = 0;
    std::vector<AnimatorState> states;
    std::vector<AnimatorTransition> transitions;

    /// Index of the state named `stateName`, or -1.
    int FindState(std::string_view stateName) const;
};

class AnimatorController : public DataAsset {
public:
    std::vector<AnimatorParameter> parameters;
    std::vector<AnimatorLayer> layers;

    /// Index of the parameter with this hash (Animator::StringToHash of its name), or -1.
    int FindParameter(int hash) const;
};

/// Reads a controller; warnings name the asset's path.
void from_json(const Json& json, AnimatorController& controller);

}  // namespace Engine
