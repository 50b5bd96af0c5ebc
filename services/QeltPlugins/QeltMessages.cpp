/*
 * Turns native JSON texts into small records, reporting bad input by a warning instead of an
 * exception. Each reader starts from a record of default values, lets ParseObject check length and
 * shape, then looks up its field and checks the type. The first check that fails returns the
 * record with its defaults.
 */
#include "services/QeltPlugins/QeltMessages.h"

#include "engine/Json.h"
#include "engine/Log.h"

#include <fmt/format.h>

#include <limits>
#include <optional>

namespace Harvane::QeltPlugins {

namespace {

// Messages are short; anything far longer is not one of ours and is not parsed at all.
constexpr size_t kMaxMessageLength = 64 * 1024;

void Warn(std::string_view messageName, std::string_view reason) {
    Engine::Log::Warning(fmt::format("Native message {}: {}", messageName, reason));
}

/// The message's top-level object, or none with a warning.
std::optional<Engine::Json> ParseObject(std::string_view messageName, std::string_view json) {
    // Exactly 65536 bytes still pass; 65537 are refused.
    if (json.size() > kMaxMessageLength) {
        Warn(messageName, "too long");
        return std::nullopt;
    }
    // The last argument turns parse exceptions off, so malformed text comes back as a discarded
    // value and has to be tested for. Valid JSON such as [1] parses but fails the object test.
    Engine::Json parsed = Engine::Json::parse(json.begin(), json.end(), nullptr, false);
    if (parsed.is_discarded() || !parsed.is_object()) {
        Warn(messageName, "not a JSON object");
        return std::nullopt;
    }
    return parsed;
}

// The pointer leads into `object`, so it is valid only while the caller keeps the parsed object
// alive and unchanged.
const Engine::Json* Field(const Engine::Json& object, const char* key) {
    auto it = object.find(key);
    return it == object.end() ? nullptr : &*it;
}

}  // namespace

LoadedMessage ReadLoadedMessage(std::string_view messageName, std::string_view json) {
    LoadedMessage message;
    std::optional<Engine::Json> object = ParseObject(messageName, json);
    if (!object) return message;
    const Engine::Json* loaded = Field(*object, "loaded");
    if (!loaded || !loaded->is_boolean()) {
        Warn(messageName, "no bool 'loaded'");
        return message;
    }
    message.loaded = loaded->get<bool>();
    // The error text is optional: when it is missing or not a text it stays empty without a
    // warning, and the loaded flag stands.
    if (const Engine::Json* error = Field(*object, "error"); error && error->is_string())
        message.error = error->get<std::string>();
    return message;
}

OnClosedMessage ReadClosedMessage(std::string_view messageName, std::string_view json) {
    OnClosedMessage message;
    std::optional<Engine::Json> object = ParseObject(messageName, json);
    if (!object) return message;
    const Engine::Json* shouldReward = Field(*object, "shouldReward");
    // Only a real JSON bool can grant the reward; 1 or "true" in quotes leaves it false.
    if (!shouldReward || !shouldReward->is_boolean()) {
        Warn(messageName, "no bool 'shouldReward'");
        return message;
    }
    message.shouldReward = shouldReward->get<bool>();
    return message;
}

OnStatusChangeMessage ReadStatusChangeMessage(std::string_view messageName, std::string_view json) {
    OnStatusChangeMessage message;
    std::optional<Engine::Json> object = ParseObject(messageName, json);
    if (!object) return message;
    const Engine::Json* height = Field(*object, "adHeight");
    // Only whole numbers in range: a cast of anything else would be undefined.
    bool valid = height && height->is_number_integer();
    // The parser keeps non-negative whole numbers as unsigned, so they are compared unsigned.
    // 3000000000 exceeds 2147483647 and is refused; 18446744073709551615 read as signed would
    // become -1 and slip through the range test.
    if (valid && height->is_number_unsigned()) {
        valid = height->get<uint64_t>() <= static_cast<uint64_t>(std::numeric_limits<int>::max());
    } else if (valid) {
        int64_t value = height->get<int64_t>();
        valid = value >= std::numeric_limits<int>::min() && value <= std::numeric_limits<int>::max();
    }
    if (!valid) {
        Warn(messageName, "no whole 'adHeight'");
        return message;
    }
    // The range test above guarantees that the value fits an int, so neither conversion changes
    // it.
    message.adHeight = static_cast<int>(height->get<int64_t>());
    return message;
}

OnRemoteConsentModeReadyEventMessage ReadConsentModeMessage(std::string_view messageName, std::string_view json) {
    OnRemoteConsentModeReadyEventMessage message;
    std::optional<Engine::Json> object = ParseObject(messageName, json);
    if (!object) return message;
    const Engine::Json* type = Field(*object, "consentFormType");
    if (!type || !type->is_string()) {
        Warn(messageName, "no text 'consentFormType'");
        return message;
    }
    message.consentFormType = type->get<std::string>();
    return message;
}

}  // namespace Harvane::QeltPlugins
