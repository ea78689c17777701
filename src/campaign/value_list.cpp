// The value list's text form, written and read with nlohmann-json.
#include "campaign/value_list.h"

#include <cmath>
#include <nlohmann/json.hpp>

namespace game {

std::string value_list_to_text(const ValueList& values) {
    nlohmann::json array = nlohmann::json::array();
    for (const Value& v : values) {
        if (const auto* text = std::get_if<std::string>(&v)) array.push_back(*text);
        else array.push_back(std::get<double>(v));
    }
    // Texts are UTF-8; a broken sequence is written as U+FFFD rather than
    // failing the whole save.
    return array.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

std::optional<ValueList> value_list_from_text(std::string_view text) {
    if (text.empty()) return ValueList{};
    const nlohmann::json array = nlohmann::json::parse(text, nullptr, false);
    if (!array.is_array()) return std::nullopt;
    ValueList out;
    out.reserve(array.size());
    for (const nlohmann::json& v : array) {
        if (v.is_string()) out.emplace_back(v.get<std::string>());
        else if (v.is_number()) out.emplace_back(v.get<double>());
        else return std::nullopt;
    }
    return out;
}

std::optional<std::string> text_at(const ValueList& values, std::size_t i) {
    if (i >= values.size()) return std::nullopt;
    if (const auto* text = std::get_if<std::string>(&values[i])) return *text;
    return std::nullopt;
}

std::optional<double> number_at(const ValueList& values, std::size_t i) {
    if (i >= values.size()) return std::nullopt;
    if (const auto* n = std::get_if<double>(&values[i])) return *n;
    return std::nullopt;
}

}  // namespace game
