/*
 * Counts a collected key into the stored total first, then waits out the flight before running the
 * caller's continuation.
 */
#include "shop/GetKey.h"

#include "core/GameManager.h"
#include "engine/PlayerPrefs.h"

#include <utility>

namespace Glimmora {

void GetKey::Awake() { Instance = this; }

void GetKey::OnDestroy() {
    // A newer instance may have registered itself since, and must stay registered.
    if (Instance.Get() == this) Instance.Reset();
}

void GetKey::AddKey(std::function<void()> newCallBack) {
    callBack = std::move(newCallBack);
    CountKey();
    StartCoroutine(Flight());
}

void GetKey::CountKey() {
    Engine::PlayerPrefs::SetInt("KEYS", Engine::PlayerPrefs::GetInt("KEYS", 0) + 1);
    Engine::PlayerPrefs::Save();
    // Key rows refresh from the stored count.
    if (auto* gameManager = GameManager::instance.Get()) gameManager->keyUpdateAction.Invoke();
}

Engine::Routine GetKey::Flight() {
    co_await Engine::WaitSeconds(kFlightSeconds);
    // The slot is emptied before the call, so a continuation that calls AddKey again keeps its new
    // callback.
    auto done = std::exchange(callBack, nullptr);
    if (done) done();
}

}  // namespace Glimmora
