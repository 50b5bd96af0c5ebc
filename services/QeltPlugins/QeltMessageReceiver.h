#pragma once
// The receiver of one SDK service's native messages, a component on the persistent message object: the native side
// sends a message by name, and the receiver of the service that owns that name hands the JSON text to the service.
#include "engine/Component.h"

#include <string>
#include <string_view>

namespace Harvane::QeltPlugins {

class QeltMessageReceiver : public Engine::Component {
public:
    QeltMessageReceiver() = default;
    explicit QeltMessageReceiver(std::string serviceName) : service(std::move(serviceName)) {}

    std::string service;  // the family whose messages this receiver takes ("QeltRewardedAds")

    /// Whether the family `serviceName` receives native messages.
    static bool HasReceiver(std::string_view serviceName);
    /// The receiver's name as the set-up log writes it ("QeltRewardedAdsReceiver").
    static std::string ReceiverName(std::string_view serviceName);

    bool ReceiveMessage(std::string_view method, const Engine::MessageArgs& args) override;
};

}  // namespace Harvane::QeltPlugins
