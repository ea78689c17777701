// The value list: an ordered list of texts and numbers (64-bit reals) that
// the progress files and the level file store in the save container. Its
// text form is a JSON array; texts and reals come back exactly as stored.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace game {

using Value = std::variant<std::string, double>;
using ValueList = std::vector<Value>;

std::string value_list_to_text(const ValueList& values);
// The empty text is the empty list; any text that is not an array of texts
// and numbers gives nothing.
std::optional<ValueList> value_list_from_text(std::string_view text);

// Value i as a text or as a number; nothing when it is missing or of the
// other type.
std::optional<std::string> text_at(const ValueList& values, std::size_t i);
std::optional<double> number_at(const ValueList& values, std::size_t i);

}  // namespace game
