#pragma once
// The records the SDK reads from the native side's JSON messages, and their readers. A message that is not JSON,
// lacks a field or holds a field of the wrong type is bad data: the reader warns, naming the message, and gives the
// safe value (not loaded, not rewarded, no banner height, no consent form).
#include <string>
#include <string_view>

namespace Harvane::QeltPlugins {

/// Interstitials, rewarded videos and the promotion stand report their loading.
struct LoadedMessage {
    bool loaded = false;
    std::string error;
};

/// A rewarded video closed.
struct OnClosedMessage {
    bool shouldReward = false;
};

/// The banner's height changed.
struct OnStatusChangeMessage {
    int adHeight = 0;
};

/// The remote consent mode is known.
struct OnRemoteConsentModeReadyEventMessage {
    std::string consentFormType;
};

/// Readers; `messageName` names the message in the warning.
LoadedMessage ReadLoadedMessage(std::string_view messageName, std::string_view json);
OnClosedMessage ReadClosedMessage(std::string_view messageName, std::string_view json);
OnStatusChangeMessage ReadStatusChangeMessage(std::string_view messageName, std::string_view json);
OnRemoteConsentModeReadyEventMessage ReadConsentModeMessage(std::string_view messageName, std::string_view json);

}  // namespace Harvane::QeltPlugins
