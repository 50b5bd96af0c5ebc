#include "services/HapticManager.h"

#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/PlayerPrefs.h"
#include "engine/Runtime.h"

namespace Glimmora {

namespace {
constexpr const char* kBlockedKey = "hapticBlocked";
constexpr const char* kFirstInitKey = "FirstHapticInit";

HapticDevice& Device() { return Engine::Runtime::Current().Service<HapticDevice>(); }
}  // namespace

void HapticManager::Awake() {
    if (HapticManager* existing = instance.Get(); existing && existing != this && !existing->IsMarkedForDestroy()) {
        Engine::Destroy(this);
        return;
    }
    instance = this;
    CheckHaptic();
}

void HapticManager::OnDestroy() {
    if (instance.Get() == this) instance.Reset();
}

bool HapticManager::CheckHaptic() {
    if (Engine::PlayerPrefs::GetInt(kFirstInitKey, 0) == 0) {
        Engine::PlayerPrefs::SetInt(kBlockedKey, isBlocked ? 1 : 0);
        Engine::PlayerPrefs::SetInt(kFirstInitKey, 1);
    }
    isBlocked = Engine::PlayerPrefs::GetInt(kBlockedKey, 0) != 0;
    return isBlocked;
}

void HapticManager::ToggleHaptic() {
    isBlocked = !isBlocked;
    Engine::PlayerPrefs::SetInt(kBlockedKey, isBlocked ? 1 : 0);
}

void HapticManager::Feedback(const char* logText, HapticTypes pattern) {
    if (CheckHaptic()) return;
    Engine::Log::Info(logText);
    Device().Play(pattern);
}

void HapticManager::ButtonHaptic() { Feedback("Button haptic", buttonHaptic); }
void HapticManager::SuccessHaptic() { Feedback("Success haptic", successHaptic); }
void HapticManager::WarningHaptic() { Feedback("Warning haptic", warningHaptic); }
void HapticManager::LightHaptic() { Feedback("Light Haptic", HapticTypes::LightImpact); }
void HapticManager::MediumHaptic() { Feedback("Medium Haptic", HapticTypes::MediumImpact); }
void HapticManager::HeavyHaptic() { Feedback("Heavy haptic", HapticTypes::HeavyImpact); }

void HapticManager::StartContinousHaptic() {
    if (CheckHaptic()) return;
    Engine::Log::Info("Start continous Haptic");
    // A repetition that ended by itself (vibration switched off, object deactivated) no longer counts as running,
    // so the next hold of a tool vibrates again.
    if (isCallOnce && continousHapticRoutine.IsRunning()) return;
    isCallOnce = true;
    continousHapticRoutine = StartCoroutine(ContinousHaptic());
    continuous = true;
}

void HapticManager::StopContinousHaptic() {
    if (continousHapticRoutine.IsSet()) {
        StopCoroutine(continousHapticRoutine);
        continousHapticRoutine = {};
    }
    isCallOnce = false;
}

void HapticManager::StopAllHaptics() {
    Device().StopAll();
    StopContinousHaptic();
}

Engine::Routine HapticManager::ContinousHaptic() {
    for (;;) {
        if (CheckHaptic()) co_return;
        Device().Play(continousHapticType);
        co_await Engine::WaitSeconds(continousHapticInterval);
    }
}

}  // namespace Glimmora
