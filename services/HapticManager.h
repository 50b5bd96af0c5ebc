#pragma once
// Short vibration feedback for buttons, successes, refusals and impacts, a repeating vibration while a tool is
// held, and the player's vibration switch, stored as "hapticBlocked". The manager belongs to the scene that holds
// it: the first one becomes `instance`, a later one removes only its own component.
#include "engine/Component.h"
#include "engine/Object.h"
#include "engine/Routine.h"
#include "services/native/HapticDevice.h"

namespace Glimmora {

class HapticManager : public Engine::Component {
public:
    /// The live manager; null when none exists.
    static inline Engine::Ref<HapticManager> instance;

    // Scene settings.
    HapticTypes buttonHaptic = HapticTypes::Selection;       // button presses
    HapticTypes successHaptic = HapticTypes::Success;        // purchase, unlock, finished step
    HapticTypes warningHaptic = HapticTypes::Warning;        // a refusal (not enough money)
    HapticTypes continousHapticType = HapticTypes::LightImpact;  // repeated by the continuous vibration
    float continousHapticInterval = 0.1f;                    // seconds between two repetitions

    Engine::RoutineHandle continousHapticRoutine;  // the running repetition, if any
    bool isBlocked = false;   // the player switched vibration off (read for the settings icon)
    bool continuous = false;  // set when a continuous vibration is started
    bool isCallOnce = false;  // a continuous vibration is running; further starts are ignored

    void Awake() override;
    void OnDestroy() override;

    /// True when vibration is off. Writes the switch the very first time the game runs, then reads the stored
    /// switch on every call, so a change written elsewhere counts from the next feedback.
    bool CheckHaptic();
    /// Flips the player's switch and stores it ("hapticBlocked": 1 off, 0 on).
    void ToggleHaptic();

    /// One pattern each, unless vibration is off.
    void ButtonHaptic();
    void SuccessHaptic();
    void WarningHaptic();
    void LightHaptic();
    void MediumHaptic();
    void HeavyHaptic();

    /// Starts the repeating vibration; further starts do nothing while one runs.
    void StartContinousHaptic();
    /// Stops the repeating vibration when one runs.
    void StopContinousHaptic();
    /// Stops every vibration on the device, the repeating one included.
    void StopAllHaptics();

private:
    void Feedback(const char* logText, HapticTypes pattern);
    Engine::Routine ContinousHaptic();
};

}  // namespace Glimmora
