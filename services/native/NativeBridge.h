#pragma once
// The engine side of the device bridge: holds the installed native SDK (none on a machine without one) and, at the
// start of every frame, delivers the messages it reports to their receiving object, as the engine's bridge to the
// device runtime does. Messages sent during a frame are delivered on a later one; nothing runs on another thread.
#include "engine/Runtime.h"
#include "services/native/NativeSdk.h"

#include <memory>

namespace Harvane::QeltPlugins {

class NativeBridge : public Engine::EngineService {
public:
    explicit NativeBridge(Engine::Runtime& runtime);
    ~NativeBridge() override;

    /// Installs the native side; replaces any earlier one. Null uninstalls.
    void Install(std::unique_ptr<NativeSdk> native);
    /// The native side, or null when none is installed (the SDK then runs its empty implementation).
    NativeSdk* Native() const { return native.get(); }

    /// Delivers every message due now (the frame hook calls it; tests may too).
    void DeliverDueMessages();

private:
    Engine::Runtime& runtime;
    std::unique_ptr<NativeSdk> native;
};

}  // namespace Harvane::QeltPlugins
