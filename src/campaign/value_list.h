// The value list: an ordered list of texts and numbers (64-bit reals) that
// the progress files and the level file store in the save container. Its
// text form is a JSON array; texts and reals come back exactly as stored.
#pragma once

#include <cstddef>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "core/grid_limits.h"

namespace game {

using Value = std::variant<std::string, double>;
using ValueList = std::vector<Value>;

std::string value_list_to_text(const ValueList& values);
// What a list may hold: the largest the game writes is the level file of the
// largest grid (three values and one kind name per cell, border included). A
// longer text or list is refused before it is stored.
inline constexpr std::size_t max_value_list_values = 3 + static_cast<std::size_t>(largest_grid_cells());
inline constexpr std::size_t max_value_list_bytes = 48 * 1024 * 1024;

// The empty text is the empty list; any text that is not an array of texts
// and numbers, or exceeds the limits, gives nothing, and why (when given)
// says where and what is wrong.
std::optional<ValueList> value_list_from_text(std::string_view text, std::string* why = nullptr);

// The same reader, value by value, for callers that check each value before
// they keep it: take(i, value) gets value i as soon as it has been read and
// returns an empty text to go on, or what is wrong with the value to refuse
// the whole text (why is then "value i: " and that). false when the text is
// refused; the values taken until then are the caller's to drop.
using ValueTaker = std::function<std::string(std::size_t index, Value&& value)>;
bool read_value_list(std::string_view text, const ValueTaker& take, std::string* why = nullptr);

// Value i as a text or as a number; nothing when it is missing or of the
// other type.
std::optional<std::string> text_at(const ValueList& values, std::size_t i);
std::optional<double> number_at(const ValueList& values, std::size_t i);

}  // namespace game
