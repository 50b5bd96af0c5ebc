#pragma once
// Plays the reward of a collected key: the key is counted into "KEYS" at once (so quitting during its flight
// loses nothing), flies to the key row, and the continuation runs when it lands.
#include "engine/Component.h"
#include "engine/Object.h"
#include "engine/Routine.h"

#include <functional>

namespace Glimmora {

class GetKey : public Engine::Component {
public:
    /// The live key reward.
    static inline Engine::Ref<GetKey> Instance;

    /// Seconds the key takes to grow and fly to its slot.
    static constexpr float kFlightSeconds = 1.25f;

    std::function<void()> callBack;  // the continuation of the reward in flight

    void Awake() override;
    void OnDestroy() override;

    /// Counts one key and plays its flight; `callBack` runs once when the key has landed.
    void AddKey(std::function<void()> newCallBack);
    /// Adds one key to the stored count (the count the key row and the chest reward read).
    static void CountKey();

private:
    Engine::Routine Flight();
};

}  // namespace Glimmora
