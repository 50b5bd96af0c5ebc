#pragma once
// JSON of plain records, for stored lists, saved looks and data assets. Declare a record's fields once:
//
//   struct ShopItem { CustomizeTypes cusType; ItemTypes itemType; int index = 0; };
//   GLIMMORA_RECORD(ShopItem, cusType, itemType, index)
//
// Field names become keys in declaration order, enumerations are integers, lists arrays, nested records
// objects, 3-vectors {"x","y","z"} and colours {"r","g","b","a"}. Reading tolerates missing keys (the field
// keeps its default) and unknown keys (ignored); a wrong type is an error returned to the caller.
#include "engine/Math.h"

#include <nlohmann/json.hpp>

#include <optional>
#include <string>
#include <string_view>

namespace Engine {

using Json = nlohmann::ordered_json;

/// A parse or type error, with the reason.
struct JsonError {
    std::string message;
};

template <class T>
std::string ToJson(const T& record, bool pretty = false) {
    Json j = record;
    return pretty ? j.dump(2) : j.dump();
}

/// Bounds on JSON read from files: deeper nesting is refused, and every number is clamped to the magnitude so it
/// converts safely into any int, float or enumeration field (a conversion out of range is undefined behaviour).
struct JsonLimits {
    int maxDepth = 32;
    double maxMagnitude = 1.0e9;
};

/// Parses text within `limits`; throws on malformed text or deeper nesting, as Json::parse does.
Json ParseWithin(std::string_view text, const JsonLimits& limits = {});

/// Appends `text` as a JSON string: quotes, backslashes and control characters escaped exactly as the JSON library
/// writes them, every other byte as it is (so UTF-8 stays UTF-8, and bytes that are not UTF-8 are not checked).
void AppendQuotedJson(std::string& out, std::string_view text);

/// Reads a record from text; on failure answers nothing and fills `error` when given.
template <class T>
std::optional<T> FromJson(std::string_view text, JsonError* error = nullptr) {
    try {
        Json j = Json::parse(text.begin(), text.end());
        T record{};
        from_json(j, record);
        return record;
    } catch (const std::exception& e) {
        if (error) error->message = e.what();
        return std::nullopt;
    }
}

/// Reads into an existing record, keeping its values for missing keys; false on failure.
template <class T>
bool FromJsonInto(const Json& j, T& record, JsonError* error = nullptr) {
    try {
        from_json(j, record);
        return true;
    } catch (const std::exception& e) {
        if (error) error->message = e.what();
        return false;
    }
}

template <class J>
void to_json(J& j, const Color& c) {
    j = J{{"r", c.r}, {"g", c.g}, {"b", c.b}, {"a", c.a}};
}
template <class J>
void from_json(const J& j, Color& c) {
    if (auto it = j.find("r"); it != j.end()) it->get_to(c.r);
    if (auto it = j.find("g"); it != j.end()) it->get_to(c.g);
    if (auto it = j.find("b"); it != j.end()) it->get_to(c.b);
    if (auto it = j.find("a"); it != j.end()) it->get_to(c.a);
}

}  // namespace Engine

namespace nlohmann {
template <>
struct adl_serializer<glm::vec3> {
    template <class J>
    static void to_json(J& j, const glm::vec3& v) {
        j = J{{"x", v.x}, {"y", v.y}, {"z", v.z}};
    }
    template <class J>
    static void from_json(const J& j, glm::vec3& v) {
        if (auto it = j.find("x"); it != j.end()) it->get_to(v.x);
        if (auto it = j.find("y"); it != j.end()) it->get_to(v.y);
        if (auto it = j.find("z"); it != j.end()) it->get_to(v.z);
    }
};
template <>
struct adl_serializer<glm::vec2> {
    template <class J>
    static void to_json(J& j, const glm::vec2& v) {
        j = J{{"x", v.x}, {"y", v.y}};
    }
    template <class J>
    static void from_json(const J& j, glm::vec2& v) {
        if (auto it = j.find("x"); it != j.end()) it->get_to(v.x);
        if (auto it = j.find("y"); it != j.end()) it->get_to(v.y);
    }
};
template <>
struct adl_serializer<glm::quat> {
    template <class J>
    static void to_json(J& j, const glm::quat& q) {
        j = J{{"x", q.x}, {"y", q.y}, {"z", q.z}, {"w", q.w}};
    }
    template <class J>
    static void from_json(const J& j, glm::quat& q) {
        if (auto it = j.find("x"); it != j.end()) it->get_to(q.x);
        if (auto it = j.find("y"); it != j.end()) it->get_to(q.y);
        if (auto it = j.find("z"); it != j.end()) it->get_to(q.z);
        if (auto it = j.find("w"); it != j.end()) it->get_to(q.w);
    }
};
}  // namespace nlohmann

#define GLIMMORA_JSON_FIELD_TO(field) nlohmannJson[#field] = nlohmannRecord.field;
#define GLIMMORA_JSON_FIELD_FROM(field)                                                      \
    if (auto nlohmannIt = nlohmannJson.find(#field); nlohmannIt != nlohmannJson.end()) {       \
        nlohmannIt->get_to(nlohmannRecord.field);                                            \
    }

/// Declares JSON reading and writing of a record's fields (at namespace scope, next to the record).
#define GLIMMORA_RECORD(Type, ...)                                                                           \
    template <class BasicJsonType,                                                                           \
              std::enable_if_t<nlohmann::detail::is_basic_json<BasicJsonType>::value, int> = 0>               \
    inline void to_json(BasicJsonType& nlohmannJson, const Type& nlohmannRecord) {                          \
        nlohmannJson = BasicJsonType::object();                                                              \
        NLOHMANN_JSON_EXPAND(NLOHMANN_JSON_PASTE(GLIMMORA_JSON_FIELD_TO, __VA_ARGS__))                       \
    }                                                                                                        \
    template <class BasicJsonType,                                                                           \
              std::enable_if_t<nlohmann::detail::is_basic_json<BasicJsonType>::value, int> = 0>               \
    inline void from_json(const BasicJsonType& nlohmannJson, Type& nlohmannRecord) {                        \
        if (!nlohmannJson.is_object())                                                                       \
            throw std::invalid_argument(std::string("expected an object for ") + #Type);                     \
        NLOHMANN_JSON_EXPAND(NLOHMANN_JSON_PASTE(GLIMMORA_JSON_FIELD_FROM, __VA_ARGS__))                     \
    }
