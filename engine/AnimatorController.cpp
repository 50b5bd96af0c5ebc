/*
 * Builds an AnimatorController from parsed JSON and looks up its states and parameters. Names
 * become vector indices during the load, so order matters: parameters are read before any layer,
 * and a layer's states before its transitions. An entry that is incomplete or doesn't fit is
 * dropped with a warning and the rest still loads, while a value of the wrong JSON type throws and
 * ends the whole load.
 */
#include "engine/AnimatorController.h"

#include "engine/Animator.h"
#include "engine/Log.h"

#include <algorithm>
#include <optional>

namespace Engine {

namespace {

/// Warnings of one load, naming the asset.
class Reader {
public:
    // Holds only a reference, so it must not outlive the controller being read.
    explicit Reader(const AnimatorController& asset) : controller(asset) {}

    // AssetDatabase::Load sets the path before the fields are read, so the path is there to name;
    // a controller made in code has none and goes by its name.
    void Warn(std::string_view detail) const {
        std::string source = controller.Path().empty() ? controller.GetName() : controller.Path();
        Log::Warning(fmt::format("Animator controller '{}': {}", source, detail));
    }

private:
    const AnimatorController& controller;
};

// Matching is exact, including case: "float" gives none, and the caller then drops the parameter.
std::optional<AnimatorParameterType> ParseType(std::string_view text) {
    if (text == "Float") return AnimatorParameterType::Float;
    if (text == "Int") return AnimatorParameterType::Int;
    if (text == "Bool") return AnimatorParameterType::Bool;
    if (text == "Trigger") return AnimatorParameterType::Trigger;
    return std::nullopt;
}

std::optional<AnimatorConditionMode> ParseMode(std::string_view text) {
    if (text == "If") return AnimatorConditionMode::If;
    if (text == "IfNot") return AnimatorConditionMode::IfNot;
    if (text == "Greater") return AnimatorConditionMode::Greater;
    if (text == "Less") return AnimatorConditionMode::Less;
    if (text == "Equals") return AnimatorConditionMode::Equals;
    if (text == "NotEqual") return AnimatorConditionMode::NotEqual;
    return std::nullopt;
}

// Tells whether a condition of this mode can test a parameter of this type. Equals and NotEqual
// take Int only, so "Equals" on a Float is refused while "Greater" on it passes.
bool ModeFits(AnimatorConditionMode mode, AnimatorParameterType type) {
    switch (mode) {
        case AnimatorConditionMode::If:
        case AnimatorConditionMode::IfNot:
            return type == AnimatorParameterType::Bool || type == AnimatorParameterType::Trigger;
        case AnimatorConditionMode::Greater:
        case AnimatorConditionMode::Less:
            return type == AnimatorParameterType::Float || type == AnimatorParameterType::Int;
        case AnimatorConditionMode::Equals:
        case AnimatorConditionMode::NotEqual: return type == AnimatorParameterType::Int;
    }
    return false;
}

// A missing key and an explicit null both read as an empty list. The result is a reference into
// `json`, or to the static empty array, so `json` must stay alive while the caller loops over it.
const Json& Array(const Json& json, const char* key) {
    static const Json empty = Json::array();
    auto it = json.find(key);
    if (it == json.end() || it->is_null()) return empty;
    if (!it->is_array()) throw std::invalid_argument(fmt::format("'{}' must be an array", key));
    return *it;
}

void ReadParameters(const Json& json, AnimatorController& controller, const Reader& reader) {
    for (const Json& entry : Array(json, "parameters")) {
        AnimatorParameter parameter;
        parameter.name = entry.value("name", std::string());
        std::string typeName = entry.value("type", std::string());
        std::optional<AnimatorParameterType> type = ParseType(typeName);
        if (parameter.name.empty() || !type) {
            reader.Warn(fmt::format("parameter '{}' of type '{}' is left out", parameter.name, typeName));
            continue;
        }
        parameter.hash = Animator::StringToHash(parameter.name);
        // Duplicates are found by hash, the same key that conditions are resolved with, so each
        // hash leads to one parameter. The first declaration wins.
        if (controller.FindParameter(parameter.hash) >= 0) {
            reader.Warn(fmt::format("parameter '{}' is declared twice; the second is left out", parameter.name));
            continue;
        }
        parameter.type = *type;
        // Only the field of the declared type is read: a Trigger's default is ignored, and text
        // given as the default of an Int throws.
        if (auto it = entry.find("default"); it != entry.end()) {
            if (parameter.type == AnimatorParameterType::Float) parameter.defaultFloat = it->get<float>();
            if (parameter.type == AnimatorParameterType::Int) parameter.defaultInt = it->get<int>();
            if (parameter.type == AnimatorParameterType::Bool) parameter.defaultBool = it->get<bool>();
        }
        controller.parameters.push_back(std::move(parameter));
    }
}

// Reads one state with its events; the caller checks the name, so a state that is later dropped
// may already have warned about its length or events.
AnimatorState ReadState(const Json& entry, const Reader& reader) {
    AnimatorState state;
    state.name = entry.value("name", std::string());
    state.hash = Animator::StringToHash(state.name);
    state.length = entry.value("length", 1.0f);
    state.speed = entry.value("speed", 1.0f);
    state.loop = entry.value("loop", false);
    if (state.length < 0.0f) {
        reader.Warn(fmt::format("state '{}' has a negative length; it plays as 0", state.name));
        state.length = 0.0f;
    }
    for (const Json& e : Array(entry, "events")) {
        AnimationEvent event;
        event.time = e.value("time", 0.0f);
        event.functionName = e.value("function", std::string());
        event.args.floatValue = e.value("float", 0.0f);
        event.args.intValue = e.value("int", 0);
        event.args.stringValue = e.value("string", std::string());
        if (event.functionName.empty()) {
            reader.Warn(fmt::format("an event of state '{}' names no function; it is left out", state.name));
            continue;
        }
        state.events.push_back(std::move(event));
    }
    // Events end up in ascending time whatever their order in the file; the stable sort keeps
    // those with equal times in file order.
    std::stable_sort(state.events.begin(), state.events.end(),
                     [](const AnimationEvent& a, const AnimationEvent& b) { return a.time < b.time; });
    return state;
}

// Resolves names to indices in `layer` and `controller`, so both must already hold all their
// states and parameters. Returns none, after a warning, when the transition has to be left out.
std::optional<AnimatorTransition> ReadTransition(const Json& entry, const AnimatorController& controller,
                                                 const AnimatorLayer& layer, const Reader& reader) {
    AnimatorTransition transition;
    std::string from = entry.value("from", std::string("Any"));
    std::string to = entry.value("to", std::string());
    transition.from = from == "Any" ? AnimatorTransition::kAnyState : layer.FindState(from);
    transition.to = layer.FindState(to);
    // FindState's -1 for an unknown name equals kAnyState, so the text is checked as well. Without
    // that, a misspelt "Idel" as source would turn into a transition from any state.
    if ((from != "Any" && transition.from < 0) || transition.to < 0) {
        reader.Warn(fmt::format("transition '{}-{}' names an unknown state; it is left out", from, to));
        return std::nullopt;
    }
    transition.name = entry.value("name", from + "-" + to);
    transition.hasExitTime = entry.value("hasExitTime", false);
    transition.exitTime = entry.value("exitTime", 1.0f);
    // A negative duration becomes 0.
    transition.duration = std::max(0.0f, entry.value("duration", 0.0f));
    transition.offset = entry.value("offset", 0.0f);
    for (const Json& c : Array(entry, "conditions")) {
        std::string parameterName = c.value("parameter", std::string());
        std::string modeName = c.value("mode", std::string("If"));
        int parameter = controller.FindParameter(Animator::StringToHash(parameterName));
        std::optional<AnimatorConditionMode> mode = ParseMode(modeName);
        // The order of these tests matters: the index and the mode must be known good before
        // ModeFits uses them.
        if (parameter < 0 || !mode ||
            !ModeFits(*mode, controller.parameters[static_cast<size_t>(parameter)].type)) {
            reader.Warn(fmt::format("transition '{}' has a condition '{} {}' that does not fit its parameters; "
                                    "it is left out",
                                    transition.name, parameterName, modeName));
            // One bad condition drops the whole transition; keeping it without that condition
            // would let it be taken more easily than the file says.
            return std::nullopt;
        }
        transition.conditions.push_back({parameter, *mode, c.value("threshold", 0.0f)});
    }
    // An exit time doesn't count as a condition here, so an any-state transition that has only
    // hasExitTime is dropped too.
    if (transition.from == AnimatorTransition::kAnyState && transition.conditions.empty()) {
        // It would restart its destination every frame.
        reader.Warn(fmt::format("transition '{}' from any state has no condition; it is left out", transition.name));
        return std::nullopt;
    }
    return transition;
}

AnimatorLayer ReadLayer(const Json& json, const AnimatorController& controller, const Reader& reader) {
    AnimatorLayer layer;
    layer.name = json.value("name", std::string("Base Layer"));
    for (const Json& entry : Array(json, "states")) {
        AnimatorState state = ReadState(entry, reader);
        // The first state of a name is kept. Indices count kept states only: if the second of
        // three entries is dropped, the third gets index 1.
        if (state.name.empty() || layer.FindState(state.name) >= 0) {
            reader.Warn(fmt::format("state '{}' has no name or repeats one; it is left out", state.name));
            continue;
        }
        layer.states.push_back(std::move(state));
    }
    // Without this key defaultState stays 0, the first state kept.
    if (auto it = json.find("defaultState"); it != json.end()) {
        std::string name = it->get<std::string>();
        layer.defaultState = layer.FindState(name);
        if (layer.defaultState < 0) {
            reader.Warn(fmt::format("default state '{}' of layer '{}' does not exist; the first state is used", name,
                                    layer.name));
            layer.defaultState = 0;
        }
    }
    // A layer without states is still added, so the layers after it keep their index. Its
    // transitions all drop out, as no destination can be found.
    if (layer.states.empty()) reader.Warn(fmt::format("layer '{}' has no states", layer.name));
    for (const Json& entry : Array(json, "transitions"))
        if (auto transition = ReadTransition(entry, controller, layer, reader)) layer.transitions.push_back(*transition);
    return layer;
}

}  // namespace

// Linear search by exact name. ReadLayer keeps no state with an empty name, so a transition
// without "to" finds nothing and is refused.
int AnimatorLayer::FindState(std::string_view stateName) const {
    for (size_t i = 0; i < states.size(); ++i)
        if (states[i].name == stateName) return static_cast<int>(i);
    return -1;
}

// The index returned is what conditions store, so reordering or removing parameters after a load
// would make them test the wrong one.
int AnimatorController::FindParameter(int hash) const {
    for (size_t i = 0; i < parameters.size(); ++i)
        if (parameters[i].hash == hash) return static_cast<int>(i);
    return -1;
}

// Old contents are cleared first, so reading into a used controller replaces it. If something
// throws later, the controller is left partly filled; AssetDatabase::Load then discards it.
void from_json(const Json& json, AnimatorController& controller) {
    if (!json.is_object()) throw std::invalid_argument("expected an object for AnimatorController");
    Reader reader(controller);
    controller.parameters.clear();
    controller.layers.clear();
    ReadParameters(json, controller, reader);
    // When "layers" is present, even as null, states and transitions at the top level are ignored.
    // Otherwise the whole object is read as one layer, its "name" included.
    if (json.contains("layers")) {
        for (const Json& layer : Array(json, "layers")) controller.layers.push_back(ReadLayer(layer, controller, reader));
    } else {
        controller.layers.push_back(ReadLayer(json, controller, reader));
    }
}

}  // namespace Engine
