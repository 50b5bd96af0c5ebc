#pragma once
// Plays an AnimatorController on its object: keeps the parameter values, the current state of every layer and
// its normalized time, takes transitions when their conditions and exit times are met, and calls the states'
// events as GameObject::SendMessage(function, args) when their times are passed. Nothing is moved on screen: a
// state only has a length, so waits on states, exit times and events behave as they would with real clips.
// Stepped by the AnimatorSystem in the animation phase of the frame, while enabled and active; enabling (and
// swapping the controller) starts every layer at its default state again, keeping the parameter values.
// A missing parameter or state logs a warning and changes nothing.
#include "engine/AnimatorController.h"
#include "engine/Component.h"

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace Engine {

class Animator : public Component {
public:
    Animator() = default;
    /// Plays `initialController` from its default states.
    explicit Animator(AnimatorController* initialController);
    /// A copy has the controller and parameter values; its layers start afresh and no state-exit callbacks.
    Animator(const Animator& other);

    /// The number that stands for a parameter's or state's name in the hash overloads; the same in every run.
    static int StringToHash(std::string_view name);

    /// The controller played, or null.
    AnimatorController* Controller() const { return controller.Get(); }
    /// Swaps the controller: parameters take its defaults and every layer starts at its default state.
    void SetController(AnimatorController* newController);

    /// Sets a trigger: it stays pending (and reads true as a bool) until a transition uses it or it is reset.
    void SetTrigger(std::string_view name);
    void SetTrigger(int hash);
    /// Clears a pending trigger.
    void ResetTrigger(std::string_view name);
    void ResetTrigger(int hash);
    /// Bools, and triggers (read as pending).
    void SetBool(std::string_view name, bool value);
    void SetBool(int hash, bool value);
    bool GetBool(std::string_view name) const;
    bool GetBool(int hash) const;
    /// Int parameters.
    void SetInteger(std::string_view name, int value);
    void SetInteger(int hash, int value);
    int GetInteger(std::string_view name) const;
    int GetInteger(int hash) const;
    /// Float parameters.
    void SetFloat(std::string_view name, float value);
    void SetFloat(int hash, float value);
    float GetFloat(std::string_view name) const;
    float GetFloat(int hash) const;
    /// The controller declares a parameter of this name (asks without a warning).
    bool HasParameter(std::string_view name) const;

    /// Switches `layer` to `stateName` at once, at `normalizedTime`; the state left gets its exit callbacks.
    void Play(std::string_view stateName, int layer = 0, float normalizedTime = 0.0f);
    /// Name of the current state of `layer` (the source while a transition runs); empty without a controller.
    const std::string& CurrentStateName(int layer = 0) const;
    /// The current state of `layer` is named `stateName`.
    bool IsInState(std::string_view stateName, int layer = 0) const { return CurrentStateName(layer) == stateName; }
    /// Normalized time of the current state: 0 at its start, 1 after one length, growing on in loops.
    float CurrentStateNormalizedTime(int layer = 0) const;
    /// Seconds one pass of the current state lasts at the current speeds.
    float CurrentStateLength(int layer = 0) const;
    /// Some transition runs on `layer`.
    bool IsInTransition(int layer = 0) const;
    /// A transition named `transitionName` ("From-To" unless the controller names it) runs on `layer`.
    bool IsInTransition(std::string_view transitionName, int layer) const;
    /// The destination of the running transition, or empty.
    const std::string& NextStateName(int layer = 0) const;
    /// Layers of the controller played.
    int LayerCount() const;

    /// Calls `callback` each time this animator leaves `stateName` on any layer, while `owner` lives.
    void OnStateExit(const Object* owner, std::string stateName, std::function<void()> callback);

    /// Multiplies the speed of every state.
    float speed = 1.0f;
    /// Plays on unscaled time, through pauses of the game clock.
    bool unscaledTime = false;

    /// Advances every layer by `seconds` (the animator system calls it once a frame).
    void Step(float seconds);
    /// The frame in which it was last enabled; that frame's step covers no time.
    int64_t EnabledFrame() const { return enabledFrame; }

    /// Enabling starts the layers over and lists it for stepping; disabling takes it off.
    void OnEnable() override;
    void OnDisable() override;

private:
    struct ParameterValue {
        float floatValue = 0.0f;
        int intValue = 0;
        bool boolValue = false;  // bools and pending triggers
    };
    struct LayerPlay {
        int state = -1;
        float time = 0.0f;      // normalized
        bool fresh = true;      // just entered: events right at `time` are still due
        int transition = -1;    // index into the layer's transitions, or -1
        int next = -1;
        float nextTime = 0.0f;
        bool nextFresh = true;
        float transitionElapsed = 0.0f;
        // The parameters' write count at which no transition out of `state` could be taken and none of them
        // waits for an exit time: until a parameter is written again, none can be, and the layer only plays on.
        uint64_t settledAt = 0;
    };
    struct ExitCallback {
        ObjectId owner;
        std::string state;
        std::function<void()> callback;
    };

    void ResetParameters();
    void StartLayers();
    struct ParameterKind;  // which parameter types a call accepts, and its name in warnings
    static const ParameterKind kTrigger;
    static const ParameterKind kBool;
    static const ParameterKind kInt;
    static const ParameterKind kFloat;

    /// Index of the parameter for a call, with the warning when it is missing or of another type.
    int Parameter(int hash, std::string_view name, const ParameterKind& kind) const;
    template <class V>
    void Write(int hash, std::string_view name, const ParameterKind& kind, V ParameterValue::*field, V value);
    template <class V>
    V Read(int hash, std::string_view name, const ParameterKind& kind, V ParameterValue::*field) const;
    std::string ParameterLabel(int hash, std::string_view name) const;
    bool StepLayer(const AnimatorController& source, size_t layerIndex, float seconds, uint64_t serial);
    bool FireEvents(const AnimatorState& state, float from, float to, bool inclusive, uint64_t serial);
    bool CanTake(const AnimatorController& source, const AnimatorTransition& transition, const AnimatorState& state,
                 float before, float now) const;
    bool Take(const AnimatorController& source, size_t layerIndex, int transitionIndex, uint64_t serial);
    bool Exited(const std::string& stateName, uint64_t serial);
    bool StillPlaying(uint64_t serial) const;
    std::string Label() const;

    Ref<AnimatorController> controller;
    std::vector<ParameterValue> values;
    std::vector<LayerPlay> layers;
    std::vector<ExitCallback> exitCallbacks;
    uint64_t playSerial = 0;  // bumped when the layers restart, so a step cut short by an event stops there
    uint64_t parameterWrites = 1;  // bumped by every write of a parameter
    int64_t enabledFrame = -1;
};

}  // namespace Engine
