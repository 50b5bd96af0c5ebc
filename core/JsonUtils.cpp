/*
 * Turns a nested Value into text by mutual recursion: ToJsonString writes brackets and separators,
 * while AppendValue picks the form of each value and calls back for nested dictionaries and
 * arrays. The constructors store numbers and flags as text, so their kind is worked out again at
 * writing time by trying ParseInt, ParseFloat and ParseBool in that order. A string that reads as
 * a number or flag is therefore written unquoted too. Keys skip this test and are always quoted.
 */
#include "core/JsonUtils.h"

#include "engine/Json.h"

#include <fmt/format.h>

#include <cctype>
#include <charconv>
#include <cmath>
#include <optional>

namespace Glimmora {

namespace {

std::string_view Trim(std::string_view text) {
    while (!text.empty() && std::isspace(static_cast<unsigned char>(text.front()))) text.remove_prefix(1);
    while (!text.empty() && std::isspace(static_cast<unsigned char>(text.back()))) text.remove_suffix(1);
    return text;
}

/// A leading '+' is allowed, as number parsing of text forms allows it.
std::string_view WithoutPlus(std::string_view text) {
    // std::from_chars rejects a leading '+', so "+5" is cut to "5". "+-5" keeps its plus and so
    // fails to parse, rather than passing as -5.
    if (text.size() > 1 && text.front() == '+' && text[1] != '-') text.remove_prefix(1);
    return text;
}

std::optional<int32_t> ParseInt(std::string_view text) {
    text = WithoutPlus(Trim(text));
    int32_t value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // The whole text must be consumed: "12px" stops after the 2 and is no integer. A whole number
    // beyond the int32_t range fails here as well and goes on to ParseFloat.
    if (error != std::errc() || end != text.data() + text.size() || text.empty()) return std::nullopt;
    return value;
}

/// Only finite numbers: "NaN" or "Infinity" are no JSON numbers and stay text.
std::optional<float> ParseFloat(std::string_view text) {
    text = WithoutPlus(Trim(text));
    float value = 0.0f;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || end != text.data() + text.size() || text.empty() || !std::isfinite(value))
        return std::nullopt;
    return value;
}

std::optional<bool> ParseBool(std::string_view text) {
    text = Trim(text);
    auto equalsIgnoringCase = [text](std::string_view word) {
        if (text.size() != word.size()) return false;
        for (size_t i = 0; i < text.size(); ++i)
            if (std::tolower(static_cast<unsigned char>(text[i])) != word[i]) return false;
        return true;
    };
    if (equalsIgnoringCase("true")) return true;
    if (equalsIgnoringCase("false")) return false;
    return std::nullopt;
}

}  // namespace

JsonUtils::Value::Value(int32_t number) : data(std::to_string(number)) {}
JsonUtils::Value::Value(float number) : data(fmt::format("{}", number)) {}
JsonUtils::Value::Value(double number) : data(fmt::format("{}", number)) {}
JsonUtils::Value::Value(bool flag) : data(std::string(flag ? "True" : "False")) {}
JsonUtils::Value::Value(Dictionary dictionary) : data(std::move(dictionary)) {}
JsonUtils::Value::Value(Array array) : data(std::move(array)) {}

void JsonUtils::AppendQuoted(std::string& out, std::string_view text) { Engine::AppendQuotedJson(out, text); }

void JsonUtils::AppendValue(std::string& out, const Value& value) {
    if (std::holds_alternative<std::monostate>(value.data)) {
        out += "null";
    } else if (const auto* dictionary = std::get_if<Dictionary>(&value.data)) {
        out += ToJsonString(dictionary);
    } else if (const auto* array = std::get_if<Array>(&value.data)) {
        out += ToJsonString(*array);
    } else {
        const std::string& text = std::get<std::string>(value.data);
        // Integers come before floats, so "007" is written as 7 and "1.50" falls through to 1.5.
        // Trimming serves only these tests: text that fails all three is quoted with its outer
        // spaces intact.
        if (const auto integer = ParseInt(text)) {
            out += std::to_string(*integer);
        } else if (const auto number = ParseFloat(text)) {
            out += fmt::format("{}", *number);
        } else if (const auto flag = ParseBool(text)) {
            out += *flag ? "true" : "false";
        } else {
            AppendQuoted(out, text);
        }
    }
}

std::string JsonUtils::ToJsonString(const Dictionary* dictionary) {
    // Only a null pointer gives this word; an empty dictionary still gets both braces, as "{  }".
    if (!dictionary) return "NULL";
    std::string out = "{ ";
    for (size_t i = 0; i < dictionary->size(); ++i) {
        if (i > 0) out += ", ";
        AppendQuoted(out, (*dictionary)[i].key);
        out += ": ";
        AppendValue(out, (*dictionary)[i].value);
    }
    out += " }";
    return out;
}

std::string JsonUtils::ToJsonString(const Array& array) {
    std::string out = "[ ";
    for (size_t i = 0; i < array.size(); ++i) {
        if (i > 0) out += ", ";
        // Elements follow the value rules too, so a text element is quoted and escaped like any text value.
        AppendValue(out, array[i]);
    }
    out += " ]";
    return out;
}

}  // namespace Glimmora
