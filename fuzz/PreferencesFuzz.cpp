// Starts the preferences store on a data folder whose "prefs.json" holds arbitrary bytes. Whatever the bytes,
// starting must not crash, hang or misbehave, and what the store then holds must survive a save: a store started
// on the file written at quit reads every key exactly as the first store did.
#include "engine/Json.h"
#include "engine/Log.h"
#include "engine/Preferences.h"
#include "engine/Runtime.h"
#include "fuzz/support/ScratchFolder.h"

#include <bit>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace {

// Keys the game reads whatever the file holds, so they are asked even when the bytes name none.
constexpr std::string_view kGameKeys[] = {
    "Level", "Balance", "KEYS", "IsTutorial", "FantasyLevel", "ItemLockedList", "TodayDate", "DisableAudio",
};
// Written by the harness, so the quit really saves what the store holds.
constexpr std::string_view kWrittenKey = "fuzz written";
// Enough to reach every entry of the small files the fuzzer makes, few enough to keep a run quick.
constexpr size_t kMaxKeysRead = 64;

// Defaults nothing would store, so a read that fell back is told apart from a stored value.
constexpr int kIntDefault = -1234567;
constexpr float kFloatDefault = -7654.25f;
constexpr std::string_view kStringDefault = "\x01 default";

struct Reading {
    bool has = false;
    int intValue = 0;
    float floatValue = 0.0f;
    std::string stringValue;

    bool operator==(const Reading& other) const {
        const bool sameFloat = std::isnan(floatValue) ? std::isnan(other.floatValue)
                                                      : std::bit_cast<uint32_t>(floatValue) ==
                                                            std::bit_cast<uint32_t>(other.floatValue);
        return has == other.has && intValue == other.intValue && sameFloat && stringValue == other.stringValue;
    }
};

std::vector<std::string> KeysToRead(std::string_view bytes) {
    std::vector<std::string> keys(std::begin(kGameKeys), std::end(kGameKeys));
    keys.emplace_back(kWrittenKey);
    Engine::Json root = Engine::Json::parse(bytes.begin(), bytes.end(), nullptr, false);
    if (root.is_object()) {
        for (const auto& [key, value] : root.items()) {
            if (keys.size() >= kMaxKeysRead) break;
            keys.push_back(key);
        }
    }
    return keys;
}

std::vector<Reading> ReadAll(const Engine::Preferences& prefs, const std::vector<std::string>& keys) {
    std::vector<Reading> readings;
    readings.reserve(keys.size());
    for (const std::string& key : keys) {
        readings.push_back({prefs.HasKey(key), prefs.GetInt(key, kIntDefault), prefs.GetFloat(key, kFloatDefault),
                            prefs.GetString(key, kStringDefault)});
    }
    return readings;
}

Engine::RuntimeOptions OptionsFor(const std::filesystem::path& dataFolder) {
    Engine::RuntimeOptions options;
    options.dataDirectory = dataFolder;
    options.assetsDirectory = dataFolder;
    options.clock = std::make_shared<Engine::ManualClock>();
    return options;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static const FuzzSupport::ScratchFolder scratch("glimmora-preferences-fuzz");
    Engine::Log::SetEnabled(false);
    const std::filesystem::path dataFolder = scratch.Path() / "data";
    scratch.Clear(dataFolder);
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    FuzzSupport::ScratchFolder::WriteFile(dataFolder / std::string(Engine::Preferences::kFileName), bytes);
    const std::vector<std::string> keys = KeysToRead(bytes);

    std::vector<Reading> before;
    {
        Engine::Runtime runtime(OptionsFor(dataFolder));
        auto& prefs = runtime.Service<Engine::Preferences>();
        prefs.SetInt(kWrittenKey, 1);
        before = ReadAll(prefs, keys);
        runtime.Quit();
    }
    Engine::Runtime runtime(OptionsFor(dataFolder));
    if (ReadAll(runtime.Service<Engine::Preferences>(), keys) != before) std::abort();
    return 0;
}
