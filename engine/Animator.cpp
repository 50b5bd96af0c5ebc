/*
 * Plays a controller's state machine: parameters are written by name or hash, and each Step
 * advances every layer, calls the animation events passed and takes transitions whose conditions
 * hold. The controller is the shared description; this component holds the parameter values and
 * each layer's play position, indexed like the controller's lists. Events and exit callbacks run
 * arbitrary code in the middle of a step, so playSerial marks every restart or Play, and a step
 * whose serial is out of date stops. parameterWrites counts writes, which lets a layer with
 * nothing to wait for skip its transitions until a parameter is written.
 */
#include "engine/Animator.h"

#include "engine/AnimatorSystem.h"
#include "engine/CallBoundary.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Runtime.h"

#include <algorithm>
#include <cmath>
#include <exception>

namespace Engine {

namespace {

// A looping state far shorter than a frame only replays the events of its last few passes.
constexpr int kMaxEventPassesPerStep = 4;
// Keeps a state of zero length from dividing by zero in NormalizedStep.
constexpr float kShortestLength = 1e-4f;

bool IsBoolLike(AnimatorParameterType type) {
    return type == AnimatorParameterType::Bool || type == AnimatorParameterType::Trigger;
}
bool IsTrigger(AnimatorParameterType type) { return type == AnimatorParameterType::Trigger; }
bool IsInt(AnimatorParameterType type) { return type == AnimatorParameterType::Int; }
bool IsFloat(AnimatorParameterType type) { return type == AnimatorParameterType::Float; }

// Turns seconds into passes of the state: 0.5 seconds at state speed 2 and length 4 is 0.25. The
// animator's own speed is already in the seconds Step passes down.
float NormalizedStep(const AnimatorState& state, float seconds) {
    return seconds * state.speed / std::max(state.length, kShortestLength);
}

// The name getters return references, so the empty answer needs storage that outlives the call.
const std::string& NoName() {
    static const std::string empty;
    return empty;
}

}  // namespace

Animator::Animator(AnimatorController* initialController) : controller(initialController) {
    ResetParameters();
    StartLayers();
}

// The copy takes over the parameter values but not the play positions: its layers begin at their
// default states. Exit callbacks are not copied either.
Animator::Animator(const Animator& other)
    : Component(other), speed(other.speed), unscaledTime(other.unscaledTime), controller(other.controller),
      values(other.values) {
    StartLayers();
}

int Animator::StringToHash(std::string_view name) {
    // 32-bit FNV-1a: stable across runs and builds, unlike std::hash.
    uint32_t hash = 2166136261u;
    for (char c : name) {
        // The cast keeps bytes above 127 from being sign-extended where char is signed, which
        // would make the hash differ between platforms.
        hash ^= static_cast<unsigned char>(c);
        hash *= 16777619u;
    }
    return static_cast<int>(hash);
}

std::string Animator::Label() const { return GetGameObject() ? GetGameObject()->GetName() : GetName(); }

void Animator::SetController(AnimatorController* newController) {
    controller = newController;
    ResetParameters();
    StartLayers();
}

// Rebuilds values in the order of the controller's parameters, so one index serves both lists. The
// write count goes up so that settled layers look at their transitions again.
void Animator::ResetParameters() {
    ++parameterWrites;
    values.clear();
    const AnimatorController* c = controller.Get();
    if (!c) return;
    for (const AnimatorParameter& p : c->parameters) values.push_back({p.defaultFloat, p.defaultInt, p.defaultBool});
}

void Animator::StartLayers() {
    // A restart from inside an event or exit callback makes the running step's serial out of date,
    // so that step ends without touching the new layers.
    ++playSerial;
    layers.clear();
    const AnimatorController* c = controller.Get();
    if (!c) return;
    for (const AnimatorLayer& layer : c->layers) {
        LayerPlay play;
        // A layer without states gets -1, which StepLayer skips and the state getters answer with
        // an empty name or 0. The entry is still added to keep layer indices equal to the
        // controller's.
        play.state = layer.states.empty() ? -1 : layer.defaultState;
        layers.push_back(play);
    }
}

// Enabling again restarts the layers at their default states, while parameter values stay as they
// were.
void Animator::OnEnable() {
    enabledFrame = Runtime::Current().frameCount;
    StartLayers();
    Runtime::Current().Service<AnimatorSystem>().Register(this);
}

void Animator::OnDisable() {
    // The lookup may find no system, in which case there is nothing to unregister from.
    if (auto* system = Runtime::Current().FindService<AnimatorSystem>()) system->Unregister(this);
}

// ---- parameters ------------------------------------------------------------------------------------------

std::string Animator::ParameterLabel(int hash, std::string_view name) const {
    return name.empty() ? fmt::format("#{}", hash) : std::string(name);
}

// Pairs the type test for a family of calls with the word its warning uses.
struct Animator::ParameterKind {
    bool (*fits)(AnimatorParameterType);
    const char* name;
};

const Animator::ParameterKind Animator::kTrigger{IsTrigger, "trigger"};
// Bool calls also accept triggers, so GetBool can tell whether a trigger is still pending. The
// reverse does not hold: SetTrigger on a plain bool warns and changes nothing.
const Animator::ParameterKind Animator::kBool{IsBoolLike, "bool"};
const Animator::ParameterKind Animator::kInt{IsInt, "int"};
const Animator::ParameterKind Animator::kFloat{IsFloat, "float"};

// The one lookup behind all setters and getters. It answers an index valid in both the
// controller's parameters and values, or -1, after a warning when the controller or parameter is
// missing or the type does not fit.
int Animator::Parameter(int hash, std::string_view name, const ParameterKind& kind) const {
    const AnimatorController* c = controller.Get();
    if (!c) {
        Log::Warning(fmt::format("Animator on '{}' has no controller; parameter '{}' is not there", Label(),
                                 ParameterLabel(hash, name)));
        return -1;
    }
    int index = c->FindParameter(hash);
    if (index < 0) {
        Log::Warning(fmt::format("Animator on '{}': parameter '{}' does not exist", Label(), ParameterLabel(hash, name)));
        return -1;
    }
    if (!kind.fits(c->parameters[static_cast<size_t>(index)].type)) {
        Log::Warning(fmt::format("Animator on '{}': parameter '{}' is not a {}", Label(), ParameterLabel(hash, name),
                                 kind.name));
        return -1;
    }
    // The values were sized when the controller was set; a parameter the controller has gained
    // since then has no slot here.
    if (static_cast<size_t>(index) >= values.size()) return -1;
    return index;
}

template <class V>
void Animator::Write(int hash, std::string_view name, const ParameterKind& kind, V ParameterValue::*field, V value) {
    if (int i = Parameter(hash, name, kind); i >= 0) {
        values[static_cast<size_t>(i)].*field = value;
        // Counts every successful write, even of an unchanged value; settled layers then check
        // their transitions once more.
        ++parameterWrites;
    }
}

template <class V>
V Animator::Read(int hash, std::string_view name, const ParameterKind& kind, V ParameterValue::*field) const {
    int i = Parameter(hash, name, kind);
    // A failed lookup reads as false or 0.
    return i >= 0 ? values[static_cast<size_t>(i)].*field : V{};
}

// A trigger is a bool that stays true until a transition conditioned on it is taken or
// ResetTrigger clears it; setting it twice before that still counts once.
void Animator::SetTrigger(std::string_view name) { Write(StringToHash(name), name, kTrigger, &ParameterValue::boolValue, true); }
void Animator::SetTrigger(int hash) { Write(hash, {}, kTrigger, &ParameterValue::boolValue, true); }
void Animator::ResetTrigger(std::string_view name) {
    Write(StringToHash(name), name, kTrigger, &ParameterValue::boolValue, false);
}
void Animator::ResetTrigger(int hash) { Write(hash, {}, kTrigger, &ParameterValue::boolValue, false); }

void Animator::SetBool(std::string_view name, bool value) {
    Write(StringToHash(name), name, kBool, &ParameterValue::boolValue, value);
}
void Animator::SetBool(int hash, bool value) { Write(hash, {}, kBool, &ParameterValue::boolValue, value); }
bool Animator::GetBool(std::string_view name) const { return Read(StringToHash(name), name, kBool, &ParameterValue::boolValue); }
bool Animator::GetBool(int hash) const { return Read(hash, {}, kBool, &ParameterValue::boolValue); }

void Animator::SetInteger(std::string_view name, int value) {
    Write(StringToHash(name), name, kInt, &ParameterValue::intValue, value);
}
void Animator::SetInteger(int hash, int value) { Write(hash, {}, kInt, &ParameterValue::intValue, value); }
int Animator::GetInteger(std::string_view name) const { return Read(StringToHash(name), name, kInt, &ParameterValue::intValue); }
int Animator::GetInteger(int hash) const { return Read(hash, {}, kInt, &ParameterValue::intValue); }

void Animator::SetFloat(std::string_view name, float value) {
    Write(StringToHash(name), name, kFloat, &ParameterValue::floatValue, value);
}
void Animator::SetFloat(int hash, float value) { Write(hash, {}, kFloat, &ParameterValue::floatValue, value); }
float Animator::GetFloat(std::string_view name) const {
    return Read(StringToHash(name), name, kFloat, &ParameterValue::floatValue);
}
float Animator::GetFloat(int hash) const { return Read(hash, {}, kFloat, &ParameterValue::floatValue); }

// Asks without a warning, for callers that do not know whether the parameter exists.
bool Animator::HasParameter(std::string_view name) const {
    const AnimatorController* c = controller.Get();
    return c && c->FindParameter(StringToHash(name)) >= 0;
}

// ---- states ----------------------------------------------------------------------------------------------

int Animator::LayerCount() const { return static_cast<int>(layers.size()); }

const std::string& Animator::CurrentStateName(int layer) const {
    const AnimatorController* c = controller.Get();
    if (!c || layer < 0 || layer >= LayerCount() || layers[layer].state < 0) return NoName();
    return c->layers[layer].states[layers[layer].state].name;
}

const std::string& Animator::NextStateName(int layer) const {
    const AnimatorController* c = controller.Get();
    if (!c || layer < 0 || layer >= LayerCount() || layers[layer].transition < 0) return NoName();
    return c->layers[layer].states[layers[layer].next].name;
}

float Animator::CurrentStateNormalizedTime(int layer) const {
    if (layer < 0 || layer >= LayerCount()) return 0.0f;
    // Not wrapped at 1: a looping state at 2.25 is a quarter of the way through its third pass.
    return layers[layer].time;
}

float Animator::CurrentStateLength(int layer) const {
    const AnimatorController* c = controller.Get();
    if (!c || layer < 0 || layer >= LayerCount() || layers[layer].state < 0) return 0.0f;
    const AnimatorState& state = c->layers[layer].states[layers[layer].state];
    // Length 3 at state speed 2 and animator speed 1.5 lasts 1 second. The absolute value covers
    // backward play, and a stopped state answers 0 instead of dividing by zero.
    float rate = std::fabs(state.speed * speed);
    return rate > 0.0f ? state.length / rate : 0.0f;
}

bool Animator::IsInTransition(int layer) const {
    return layer >= 0 && layer < LayerCount() && layers[layer].transition >= 0;
}

bool Animator::IsInTransition(std::string_view transitionName, int layer) const {
    const AnimatorController* c = controller.Get();
    // IsInTransition also checks the layer's range, so the indexing below relies on it.
    if (!c || !IsInTransition(layer)) return false;
    return c->layers[layer].transitions[layers[layer].transition].name == transitionName;
}

void Animator::Play(std::string_view stateName, int layer, float normalizedTime) {
    const AnimatorController* c = controller.Get();
    if (!c || layer < 0 || layer >= LayerCount()) {
        Log::Warning(fmt::format("Animator on '{}': layer {} does not exist", Label(), layer));
        return;
    }
    int state = c->layers[layer].FindState(stateName);
    if (state < 0) {
        Log::Warning(fmt::format("Animator on '{}': state '{}' does not exist on layer {}", Label(), stateName, layer));
        return;
    }
    LayerPlay& play = layers[layer];
    // The state being left is read before the reset wipes it. The reset also drops a running
    // transition.
    int left = play.state;
    play = LayerPlay{};
    play.state = state;
    play.time = normalizedTime;
    uint64_t serial = ++playSerial;  // a step in progress stops where it is
    // Exit callbacks come last, when the layer is already in its new state, because a callback may
    // call Play again. They are also called when a state is replayed onto itself.
    if (left >= 0) Exited(c->layers[layer].states[left].name, serial);
}

void Animator::OnStateExit(const Object* owner, std::string stateName, std::function<void()> callback) {
    // A null owner is stored as a null id; Exited never drops such an entry. Entries stay after
    // being called, so the callback runs at every exit from the state.
    exitCallbacks.push_back({owner ? owner->Id() : ObjectId{}, std::move(stateName), std::move(callback)});
}

// ---- stepping --------------------------------------------------------------------------------------------

bool Animator::StillPlaying(uint64_t serial) const {
    return serial == playSerial && !IsMarkedForDestroy() && IsActiveAndEnabled();
}

void Animator::Step(float seconds) {
    const AnimatorController* c = controller.Get();
    // The layers were built from the controller when it was set; if its layer count has changed
    // since, indexing would no longer match, so nothing is stepped.
    if (!c || layers.size() != c->layers.size()) return;
    const uint64_t serial = playSerial;
    const float scaled = seconds * speed;
    // Layers go in order, and a false answer means playback was restarted or the animator is no
    // longer active, so the remaining layers are left alone.
    for (size_t i = 0; i < layers.size(); ++i)
        if (!StepLayer(*c, i, scaled, serial)) return;
}

bool Animator::StepLayer(const AnimatorController& source, size_t layerIndex, float seconds, uint64_t serial) {
    const AnimatorLayer& layer = source.layers[layerIndex];
    if (layers[layerIndex].state < 0) return true;

    // Advance the current state (and the destination of a running transition) and call the events passed.
    const AnimatorState& state = layer.states[layers[layerIndex].state];
    const float before = layers[layerIndex].time;
    const float now = before + NormalizedStep(state, seconds);
    const bool fresh = layers[layerIndex].fresh;
    // Position and fresh flag are stored before any event is called: a handler that calls Play
    // must not have its new position overwritten afterwards.
    layers[layerIndex].time = now;
    layers[layerIndex].fresh = false;
    // Most states have no events: asked here, that costs no call each frame.
    if (!state.events.empty() && !FireEvents(state, before, now, fresh, serial)) return false;

    if (layers[layerIndex].transition >= 0) {
        LayerPlay& play = layers[layerIndex];
        const AnimatorState& next = layer.states[play.next];
        const float nextBefore = play.nextTime;
        const bool nextFresh = play.nextFresh;
        play.nextTime += NormalizedStep(next, seconds);
        play.nextFresh = false;
        // Counted in seconds scaled by the animator's speed, not by either state's speed. With a
        // duration of 0.25 and steps of 0.1, the transition ends on the third step.
        play.transitionElapsed += seconds;
        if (!next.events.empty() && !FireEvents(next, nextBefore, layers[layerIndex].nextTime, nextFresh, serial))
            return false;
        LayerPlay& done = layers[layerIndex];
        // While a transition runs, no other one is considered, so it cannot be interrupted by a
        // parameter.
        if (done.transitionElapsed < layer.transitions[done.transition].duration) return true;
        const int left = done.state;
        const int entered = done.next;
        const float enteredTime = done.nextTime;
        done = LayerPlay{};
        done.state = entered;
        // The destination has been advancing during the transition and keeps its time. Clearing
        // fresh stops events exactly at that time from being called again.
        done.time = enteredTime;
        done.fresh = false;
        return Exited(layer.states[left].name, serial);
    }

    // Nothing was written since the last fruitless look, and none of this layer's candidates wait
    // for time, so the answer would be the same.
    if (layers[layerIndex].settledAt == parameterWrites) return true;
    // Any-state transitions first, then the current state's own, each in the order the controller lists them:
    // one pass, since looking at a transition changes nothing.
    const int current = layers[layerIndex].state;
    // An own transition is only remembered here, because an any-state one later in the list still
    // goes before it.
    int own = -1;
    bool waitsForTime = false;
    for (size_t t = 0; t < layer.transitions.size(); ++t) {
        const AnimatorTransition& transition = layer.transitions[t];
        if (transition.from == AnimatorTransition::kAnyState) {
            if (CanTake(source, transition, state, before, now)) return Take(source, layerIndex, static_cast<int>(t), serial);
            // A transition with an exit time can become ready just by time passing, so its layer
            // must not be marked as settled.
            waitsForTime = waitsForTime || transition.hasExitTime;
        } else if (own < 0 && transition.from == current) {
            if (CanTake(source, transition, state, before, now)) own = static_cast<int>(t);
            waitsForTime = waitsForTime || transition.hasExitTime;
        }
    }
    if (own >= 0) return Take(source, layerIndex, own, serial);
    if (!waitsForTime) layers[layerIndex].settledAt = parameterWrites;
    return true;
}

// Calls the events between two normalized times in pass order, and within a pass in listed order.
// The answer is false once a receiver has restarted playback or made the animator inactive, and
// the caller must then stop.
bool Animator::FireEvents(const AnimatorState& state, float from, float to, bool inclusive, uint64_t serial) {
    if (state.events.empty() || (to <= from && !inclusive)) return true;
    // The start is excluded and the end included, so an event exactly on a step's boundary is
    // called once, not by both steps. A fresh state includes its start, or an event at time 0
    // would be missed on entry.
    auto due = [&](float at) { return (at > from || (inclusive && at >= from)) && at <= to; };
    int firstPass = 0;
    int lastPass = 0;
    if (state.loop) {
        // Each pass shifts the event times by 1: from 0.9 to 1.1, an event at 0.05 is due in pass
        // 1, at 1.05.
        firstPass = static_cast<int>(std::floor(from));
        lastPass = static_cast<int>(std::floor(to));
        // A step from 0 to 10.5 replays passes 6 to 10 only.
        firstPass = std::max(firstPass, lastPass - kMaxEventPassesPerStep);
    }
    for (int pass = firstPass; pass <= lastPass; ++pass) {
        for (const AnimationEvent& event : state.events) {
            if (!due(static_cast<float>(pass) + event.time)) continue;
            GameObject* object = GetGameObject();
            if (!object->SendMessage(event.functionName, event.args)) {
                Log::Warning(fmt::format("Animation event '{}' of state '{}' on '{}' has no receiver",
                                         event.functionName, state.name, Label()));
            }
            // Checked after every single event, since each receiver may call Play, disable the
            // object or destroy it.
            if (!StillPlaying(serial)) return false;
        }
    }
    return true;
}

// All conditions must hold, and then the exit time, if there is one. A transition without
// conditions depends on the exit time alone.
bool Animator::CanTake(const AnimatorController& source, const AnimatorTransition& transition,
                       const AnimatorState& state, float before, float now) const {
    for (const AnimatorCondition& condition : transition.conditions) {
        const AnimatorParameter& parameter = source.parameters[static_cast<size_t>(condition.parameter)];
        const ParameterValue& value = values[static_cast<size_t>(condition.parameter)];
        float number = parameter.type == AnimatorParameterType::Int ? static_cast<float>(value.intValue)
                                                                    : value.floatValue;
        bool holds = false;
        switch (condition.mode) {
            case AnimatorConditionMode::If: holds = value.boolValue; break;
            case AnimatorConditionMode::IfNot: holds = !value.boolValue; break;
            case AnimatorConditionMode::Greater: holds = number > condition.threshold; break;
            case AnimatorConditionMode::Less: holds = number < condition.threshold; break;
            // Equality compares integers, with the threshold cut to a whole number, whereas
            // Greater and Less use the float value for any parameter that is not an Int.
            case AnimatorConditionMode::Equals: holds = value.intValue == static_cast<int>(condition.threshold); break;
            case AnimatorConditionMode::NotEqual: holds = value.intValue != static_cast<int>(condition.threshold); break;
        }
        if (!holds) return false;
    }
    if (!transition.hasExitTime) return true;
    const float exit = transition.exitTime;
    if (now < exit) return false;
    // A state that ends stays past its exit time, so a condition met later still leaves it; a looping state
    // only leaves at the moment each pass crosses the exit time.
    if (!state.loop || before < exit) return true;
    const float phase = exit - std::floor(exit);
    // Counts how often the exit phase has been crossed. With exit time 0.75, a step from 1.7 to
    // 1.8 goes from floor(0.95) = 0 to floor(1.05) = 1 and leaves; from 1.8 to 1.9 both are 1 and
    // it stays.
    return std::floor(now - phase) > std::floor(before - phase);
}

bool Animator::Take(const AnimatorController& source, size_t layerIndex, int transitionIndex, uint64_t serial) {
    const AnimatorLayer& layer = source.layers[layerIndex];
    const AnimatorTransition& transition = layer.transitions[static_cast<size_t>(transitionIndex)];
    for (const AnimatorCondition& condition : transition.conditions) {
        if (source.parameters[static_cast<size_t>(condition.parameter)].type != AnimatorParameterType::Trigger)
            continue;
        values[static_cast<size_t>(condition.parameter)].boolValue = false;  // a trigger is used up
        // Using up a trigger is a write too, so layers that settled earlier look again. Layers
        // later in this step already see it as false.
        ++parameterWrites;
    }
    LayerPlay& play = layers[layerIndex];
    if (transition.duration > 0.0f) {
        // With a duration, the old state stays current and keeps advancing; its exit callbacks
        // wait until StepLayer finishes the transition.
        play.transition = transitionIndex;
        play.next = transition.to;
        play.nextTime = transition.offset;
        play.nextFresh = true;
        play.transitionElapsed = 0.0f;
        return true;
    }
    const int left = play.state;
    // Without a duration the switch is complete before Exited runs, so callbacks already see the
    // new state.
    play = LayerPlay{};
    play.state = transition.to;
    play.time = transition.offset;
    return Exited(layer.states[left].name, serial);
}

bool Animator::Exited(const std::string& stateName, uint64_t serial) {
    // Copied first, because a callback may add others or cause another exit, and both change
    // exitCallbacks during the loop.
    std::vector<ExitCallback> due;
    for (const ExitCallback& c : exitCallbacks)
        if (c.state == stateName) due.push_back(c);
    // Entries whose owner no longer exists are dropped here, for every state name, not just this
    // one.
    std::erase_if(exitCallbacks, [](const ExitCallback& c) { return !c.owner.IsNull() && !ObjectRegistry::Resolve(c.owner); });
    for (const ExitCallback& c : due) {
        // Checked again right before each call, since an earlier callback in this list may have
        // destroyed the owner.
        if (!c.owner.IsNull() && !IsOwnerAlive(c.owner)) continue;
        CallBoundary::Run([&] { return fmt::format("State exit of '{}' on '{}'", stateName, Label()); }, c.callback);
    }
    // The callbacks may have restarted playback, so the caller learns whether its step may go on.
    return StillPlaying(serial);
}

}  // namespace Engine
