// The value list's text form, written and read with nlohmann-json (read
// through its event parser, see ListReader).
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

namespace {

// Hands each value to the taker straight from the parser's events, so that
// nothing is kept of a text that is refused: a value inside a value, a value
// of another type, more values than the limit, or one the taker refuses.
class ListReader final : public nlohmann::json::json_sax_t {
public:
    explicit ListReader(const ValueTaker& take) : take_(take) {}
    std::string why;

    bool null() override { return refuse("a null value"); }
    bool boolean(bool) override { return refuse("a true or false value"); }
    bool number_integer(std::int64_t n) override { return add(static_cast<double>(n)); }
    bool number_unsigned(std::uint64_t n) override { return add(static_cast<double>(n)); }
    bool number_float(double n, const std::string&) override { return add(n); }
    bool string(std::string& s) override { return add(std::move(s)); }
    bool binary(binary_t&) override { return refuse("binary data"); }
    bool start_object(std::size_t) override { return refuse("an object"); }
    bool key(std::string&) override { return refuse("an object"); }
    bool end_object() override { return refuse("an object"); }
    bool start_array(std::size_t) override {
        if (opened_) return refuse("a list inside the list (only one level is allowed)");
        opened_ = true;
        return true;
    }
    bool end_array() override { return true; }
    bool parse_error(std::size_t position, const std::string&, const nlohmann::json::exception&) override {
        if (why.empty()) why = "offset " + std::to_string(position) + ": not a list of texts and numbers";
        return false;
    }

private:
    bool add(Value v) {
        if (!opened_) return refuse("a single value instead of a list");
        if (count_ >= max_value_list_values)
            return refuse("more than " + std::to_string(max_value_list_values) + " values");
        if (std::string what = take_(count_, std::move(v)); !what.empty()) return refuse(what);
        ++count_;
        return true;
    }
    bool refuse(const std::string& what) {
        why = "value " + std::to_string(count_) + ": " + what;
        return false;
    }
    const ValueTaker& take_;
    std::size_t count_ = 0;
    bool opened_ = false;
};

}  // namespace

bool read_value_list(std::string_view text, const ValueTaker& take, std::string* why) {
    if (text.empty()) return true;
    if (text.size() > max_value_list_bytes) {
        if (why) *why = "offset 0: longer than " + std::to_string(max_value_list_bytes) + " bytes";
        return false;
    }
    ListReader reader(take);
    if (nlohmann::json::sax_parse(text, &reader)) return true;
    if (why) *why = reader.why;
    return false;
}

std::optional<ValueList> value_list_from_text(std::string_view text, std::string* why) {
    ValueList values;
    const ValueTaker keep = [&](std::size_t, Value&& v) {
        values.push_back(std::move(v));
        return std::string();
    };
    if (!read_value_list(text, keep, why)) return std::nullopt;
    return values;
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
