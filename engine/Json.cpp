#include "engine/Json.h"

#include <fmt/format.h>
#include <simdjson.h>

#include <algorithm>
#include <cstdint>
#include <stdexcept>

namespace Engine {
namespace {

/// One reading of `text` by the library's own parser, checking depth and clamping numbers as it goes: what every
/// text the fast path below does not take exactly is read by.
Json ParseChecked(std::string_view text, const JsonLimits& limits) {
    auto guard = [&limits](int depth, Json::parse_event_t event, Json& parsed) -> bool {
        if (depth > limits.maxDepth)
            throw std::invalid_argument(fmt::format("nested deeper than {} levels", limits.maxDepth));
        if (event != Json::parse_event_t::value || !parsed.is_number()) return true;
        if (parsed.is_number_float()) {
            parsed = std::clamp(parsed.get<double>(), -limits.maxMagnitude, limits.maxMagnitude);
        } else if (parsed.is_number_unsigned()) {
            parsed = std::min<uint64_t>(parsed.get<uint64_t>(), static_cast<uint64_t>(limits.maxMagnitude));
        } else {
            const auto limit = static_cast<int64_t>(limits.maxMagnitude);
            parsed = std::clamp<int64_t>(parsed.get<int64_t>(), -limit, limit);
        }
        return true;
    };
    return Json::parse(text.begin(), text.end(), guard);
}

/// `element` copied into `out` as the checked reading would make it: non-negative integers unsigned, numbers
/// clamped. False, leaving `out` partly made, at a nesting as deep as the limit (the checked reading then decides
/// exactly where the limit falls and words the error).
bool Copy(simdjson::dom::element element, Json& out, int depth, const JsonLimits& limits) {
    using Type = simdjson::dom::element_type;
    const auto unsignedNumber = [&](uint64_t value) {
        out = std::min<uint64_t>(value, static_cast<uint64_t>(limits.maxMagnitude));
    };
    switch (element.type()) {
        case Type::ARRAY: {
            if (depth + 1 >= limits.maxDepth) return false;
            out = Json::array();
            auto& items = out.get_ref<Json::array_t&>();
            // Taken out of the result first: iterating the result's value itself would outlive the result.
            const simdjson::dom::array array = element.get_array().value_unsafe();
            items.reserve(array.size());
            for (simdjson::dom::element item : array) {
                items.emplace_back();
                if (!Copy(item, items.back(), depth + 1, limits)) return false;
            }
            return true;
        }
        case Type::OBJECT: {
            if (depth + 1 >= limits.maxDepth) return false;
            out = Json::object();
            // By key, as the checked reading does: a repeated key keeps its first place and its last value.
            const simdjson::dom::object object = element.get_object().value_unsafe();
            // Room for every field at once: growing moves the fields, and a field's key, being const, is copied.
            out.get_ref<Json::object_t&>().reserve(object.size());
            for (simdjson::dom::key_value_pair field : object)
                if (!Copy(field.value, out[std::string(field.key)], depth + 1, limits)) return false;
            return true;
        }
        case Type::INT64: {
            const int64_t value = element.get_int64().value_unsafe();
            if (value >= 0) {
                unsignedNumber(static_cast<uint64_t>(value));
            } else {
                out = std::max<int64_t>(value, -static_cast<int64_t>(limits.maxMagnitude));
            }
            return true;
        }
        case Type::UINT64: unsignedNumber(element.get_uint64().value_unsafe()); return true;
        case Type::DOUBLE: {
            const double value = element.get_double().value_unsafe();
            out = std::clamp(value, -limits.maxMagnitude, limits.maxMagnitude);
            return true;
        }
        case Type::STRING: out = std::string(element.get_string().value_unsafe()); return true;
        case Type::BOOL: out = element.get_bool().value_unsafe(); return true;
        case Type::NULL_VALUE: out = nullptr; return true;
    }
    return false;
}

}  // namespace

void AppendQuotedJson(std::string& out, std::string_view text) {
    out.reserve(out.size() + text.size() + 2);
    out.push_back('"');
    size_t plainFrom = 0;
    for (size_t i = 0; i < text.size(); ++i) {
        const auto byte = static_cast<unsigned char>(text[i]);
        if (byte >= 0x20 && byte != '"' && byte != '\\') continue;
        out.append(text, plainFrom, i - plainFrom);
        plainFrom = i + 1;
        switch (byte) {
            case '"': out += "\\\""; break;
            case '\\': out += "\\\\"; break;
            case '\b': out += "\\b"; break;
            case '\f': out += "\\f"; break;
            case '\n': out += "\\n"; break;
            case '\r': out += "\\r"; break;
            case '\t': out += "\\t"; break;
            default: out += fmt::format("\\u{:04x}", byte); break;
        }
    }
    out.append(text, plainFrom, std::string_view::npos);
    out.push_back('"');
}

Json ParseWithin(std::string_view text, const JsonLimits& limits) {
    // The data assets are hundreds of files read while scenes are built; the library's own parser spent most of
    // that time on each character. A faster parser reads well-formed text, and anything it refuses or cannot
    // give exactly (too deep, integers past 64 bits, malformed) is read again by the checked reading, so the
    // result and every error stay as that reading has them.
    thread_local simdjson::dom::parser parser;
    simdjson::dom::element root;
    if (parser.parse(text.data(), text.size()).get(root) == simdjson::SUCCESS) {
        Json parsed;
        if (Copy(root, parsed, 0, limits)) return parsed;
    }
    return ParseChecked(text, limits);
}

}  // namespace Engine
