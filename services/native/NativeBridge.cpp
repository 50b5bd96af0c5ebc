#include "services/native/NativeBridge.h"

#include "engine/GameObject.h"
#include "engine/Log.h"

#include <fmt/format.h>

namespace Harvane::QeltPlugins {

NativeBridge::NativeBridge(Engine::Runtime& owner) : runtime(owner) {
    // Before input, so a message's effects are visible to the whole frame.
    runtime.AddPhaseHook(Engine::FramePhase::Input, [this] { DeliverDueMessages(); });
}

NativeBridge::~NativeBridge() = default;

void NativeBridge::Install(std::unique_ptr<NativeSdk> newNative) { native = std::move(newNative); }

void NativeBridge::DeliverDueMessages() {
    if (!native) return;
    // Taken first: a handler may send further requests, whose messages come on a later frame.
    std::vector<NativeMessage> due = native->TakeDueMessages(runtime.unscaledTime);
    for (const NativeMessage& message : due) {
        Engine::GameObject* receiver = runtime.Find(message.objectName);
        if (!receiver) {
            Engine::Log::Warning(fmt::format("Native message {} dropped: no object named '{}'", message.method,
                                             message.objectName));
            continue;
        }
        Engine::MessageArgs args;
        args.stringValue = message.payload;
        if (!receiver->SendMessage(message.method, args))
            Engine::Log::Warning(fmt::format("Native message {} has no receiver on '{}'", message.method,
                                             message.objectName));
    }
}

}  // namespace Harvane::QeltPlugins
