/*
 * Parses stored JSON under fixed limits, merges it recursively into the authored JSON, and sets
 * aside text that fails. The header's Load drives the steps: ReadText, then ParseText and Merge
 * inside Parse, then KeepCorrupt if either the parsing or the typed read fails. The class holds no
 * state, so all that persists is in the preferences.
 */
#include "shop/StoredList.h"

#include "engine/Log.h"
#include "engine/PlayerPrefs.h"

#include <algorithm>
#include <stdexcept>

namespace Glimmora::Shops {

using Engine::Json;

std::optional<Json> StoredList::ParseText(std::string_view text, std::string* error) {
    try {
        return Engine::ParseWithin(text, {kMaxDepth, kMaxMagnitude});
    } catch (const std::exception& e) {
        // Parse passes null by default, so the reason is written only for callers that asked for
        // it.
        if (error) *error = e.what();
        return std::nullopt;
    }
}

Json StoredList::Merge(Json authored, Json stored) {
    if (authored.is_object() && stored.is_object()) {
        // Walking the authored keys is what drops unknown stored ones: they are never copied
        // across.
        for (auto& [key, value] : authored.items()) {
            auto it = stored.find(key);
            if (it != stored.end()) value = Merge(std::move(value), std::move(*it));
        }
        return authored;
    }
    if (authored.is_array() && stored.is_array()) {
        size_t common = std::min(authored.size(), stored.size());
        // Authored [1,2,3] with stored [9] gives [9,2,3], while a longer stored list keeps its
        // extra entries.
        for (size_t i = 0; i < common; ++i) stored[i] = Merge(std::move(authored[i]), std::move(stored[i]));
        for (size_t i = stored.size(); i < authored.size(); ++i) stored.push_back(std::move(authored[i]));
        return stored;
    }
    return stored;
}

void StoredList::KeepCorrupt(std::string_view key, std::string_view text, std::string_view reason) {
    std::string corruptKey = std::string(key) + std::string(kCorruptSuffix);
    if (text.size() <= kMaxCorruptCopy) {
        // There is one copy per key, so later unreadable text replaces the earlier copy.
        Engine::PlayerPrefs::SetString(corruptKey, text);
        Engine::Log::Warning(fmt::format("Stored \"{}\" is unreadable ({}); kept as \"{}\", using the authored list",
                                         key, reason, corruptKey));
        return;
    }
    // Cut before a character, not inside one, so the copy stays text.
    size_t kept = kMaxCorruptCopy;
    while (kept > 0 && (static_cast<unsigned char>(text[kept]) & 0xC0) == 0x80) --kept;
    // A three-byte character starting at byte 65535 moves the cut from 65536 back to 65535,
    // leaving it out whole.
    Engine::PlayerPrefs::SetString(corruptKey, text.substr(0, kept));
    Engine::Log::Warning(fmt::format("Stored \"{}\" is unreadable ({}); kept its first {} of {} bytes as \"{}\", using "
                                     "the authored list",
                                     key, reason, kept, text.size(), corruptKey));
}

std::string StoredList::ReadText(std::string_view key) { return Engine::PlayerPrefs::GetString(key); }

void StoredList::WriteText(std::string_view key, const std::string& text) {
    Engine::PlayerPrefs::SetString(key, text);
}

}  // namespace Glimmora::Shops
