#pragma once
// Writes a dictionary of parameters (text keys, values of any kind given by their text form) as JSON text. Keys and
// text values are escaped, so outside text cannot break or inject into the text built.
#include <cstdint>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace Glimmora {

class JsonUtils {
public:
    struct Value;
    struct Entry;
    /// Entries in the dictionary's order.
    using Dictionary = std::vector<Entry>;
    using Array = std::vector<Value>;

    /// A value: missing, a text form, a nested dictionary or an array.
    struct Value {
        std::variant<std::monostate, std::string, Dictionary, Array> data;

        Value() = default;
        Value(std::nullptr_t) {}
        Value(std::string text) : data(std::move(text)) {}
        Value(const char* text) : data(std::string(text ? text : "")) {}
        Value(int32_t number);
        Value(float number);
        Value(double number);
        /// Written "True" or "False", as the text form of a flag reads.
        Value(bool flag);
        Value(Dictionary dictionary);
        Value(Array array);
    };
    struct Entry {
        std::string key;
        Value value;
    };

    /// "NULL" for no dictionary; otherwise "{ ", the entries `"key": value` separated by ", ", then " }".
    static std::string ToJsonString(const Dictionary* dictionary);
    static std::string ToJsonString(const Dictionary& dictionary) { return ToJsonString(&dictionary); }
    /// "[ ", the elements separated by ", ", then " ]".
    static std::string ToJsonString(const Array& array);

private:
    static void AppendValue(std::string& out, const Value& value);
    static void AppendQuoted(std::string& out, std::string_view text);
};

}  // namespace Glimmora
