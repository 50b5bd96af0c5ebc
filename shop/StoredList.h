#pragma once
// Reading and writing the shop's records as JSON text in the stored preferences. Stored text is laid over the
// authored record: missing keys keep the authored values, unknown keys are ignored, and a stored list shorter than
// the authored one (the game's content grew since the save) keeps its entries and gains the authored ones beyond
// them. Text that cannot be read is kept aside under the key plus "_corrupt" and the authored record is used, so
// the economy always starts and the player's text is not lost; a copy kept aside is bounded (its first
// kMaxCorruptCopy bytes), so a huge bad value cannot double every later save.
#include "engine/Json.h"

#include <optional>
#include <string>
#include <string_view>

namespace Glimmora::Shops {

class StoredList {
public:
    /// Appended to a key to keep unreadable text aside.
    static constexpr std::string_view kCorruptSuffix = "_corrupt";
    /// Deeper nesting than any record has is refused before it is built.
    static constexpr int kMaxDepth = 32;
    /// Stored numbers are clamped to this magnitude, so every price, count and position converts safely.
    static constexpr double kMaxMagnitude = 1.0e9;
    /// The most of an unreadable text kept aside: far more than any record's text.
    static constexpr size_t kMaxCorruptCopy = 64 * 1024;

    /// The record that `text` describes over `authored`; none, with the reason in `error`, when it is malformed.
    template <class T>
    static std::optional<T> Parse(std::string_view text, const T& authored, std::string* error = nullptr);
    /// The record stored under `key`, or `authored` when the key is absent or empty or its text is unreadable.
    template <class T>
    static T Load(std::string_view key, const T& authored);
    /// Stores the record's JSON text under `key`.
    template <class T>
    static void Save(std::string_view key, const T& record);

    /// Parses stored text, refusing nesting beyond kMaxDepth and clamping numbers; none when it does not parse.
    static std::optional<Engine::Json> ParseText(std::string_view text, std::string* error);
    /// Lays `stored` over `authored` by the rules above; a mismatch of kinds keeps `stored`, for the typed read to
    /// refuse.
    static Engine::Json Merge(Engine::Json authored, Engine::Json stored);
    /// Keeps unreadable `text` (at most its first kMaxCorruptCopy bytes) under `key` plus "_corrupt" and logs a
    /// warning naming the key.
    static void KeepCorrupt(std::string_view key, std::string_view text, std::string_view reason);
    static std::string ReadText(std::string_view key);
    static void WriteText(std::string_view key, const std::string& text);
};

template <class T>
std::optional<T> StoredList::Parse(std::string_view text, const T& authored, std::string* error) {
    std::optional<Engine::Json> stored = ParseText(text, error);
    if (!stored) return std::nullopt;
    Engine::Json authoredJson = authored;
    Engine::Json merged = Merge(std::move(authoredJson), std::move(*stored));
    T record = authored;
    Engine::JsonError jsonError;
    if (!Engine::FromJsonInto(merged, record, &jsonError)) {
        if (error) *error = jsonError.message;
        return std::nullopt;
    }
    return record;
}

template <class T>
T StoredList::Load(std::string_view key, const T& authored) {
    std::string text = ReadText(key);
    if (text.empty()) return authored;
    std::string error;
    if (std::optional<T> record = Parse(text, authored, &error)) return std::move(*record);
    KeepCorrupt(key, text, error);
    return authored;
}

template <class T>
void StoredList::Save(std::string_view key, const T& record) {
    WriteText(key, Engine::ToJson(record));
}

}  // namespace Glimmora::Shops
