/*
 * Parses a JSON text and hands out its values as fields that know their path. The fields of one
 * reading share a Reading, which keeps the first fault, so callers can go on with fallbacks and
 * the fault comes out at the end as the result of read.
 */
#include "engine/armature/JsonField.h"

#include <fmt/format.h>

#include <nlohmann/json.hpp>

#include "base/Files.h"

namespace zorvy {

namespace {
constexpr double kLargestNumber = 1e6;
}

std::optional<Error> JsonField::read(std::string_view file, std::string_view text,
                                     const std::function<void(const JsonField&)>& use) {
    nlohmann::json top;
    try {
        top = nlohmann::json::parse(text);
    } catch (const nlohmann::json::parse_error& error) {
        // The parser counts bytes from 1 and may point one past the end; this gives an offset from
        // 0 to the text's size.
        const std::size_t offset = std::clamp<std::size_t>(error.byte, 1, text.size() + 1) - 1;
        return Error{fmt::format("{}: malformed JSON", describePosition(file, text, offset))};
    } catch (const nlohmann::json::exception& error) {
        return Error{fmt::format("{}: {}", file, error.what())};
    }
    // The fields point to `top` and `reading`, so `use` must not keep any beyond its call.
    Reading reading{file, {}};
    use(JsonField(&top, "", reading));
    return reading.error;
}

JsonField::JsonField(const nlohmann::json* value, std::string path, Reading& reading)
    : value_(value && !value->is_null() ? value : nullptr), path_(std::move(path)), reading_(&reading) {}

JsonField JsonField::operator[](const char* key) const {
    // An absent parent gives an absent child without a fault, so keys can be chained without
    // checks in between.
    const bool present = value_ && check(value_->is_object(), "an object") && value_->contains(key);
    return {present ? &value_->at(key) : nullptr, path_ + "/" + key, *reading_};
}

std::vector<JsonField> JsonField::items() const {
    std::vector<JsonField> found;
    if (!value_ || !check(value_->is_array(), "a list")) return found;
    for (const nlohmann::json& item : *value_) {
        found.push_back({&item, fmt::format("{}/{}", path_, found.size()), *reading_});
    }
    return found;
}

float JsonField::number(float fallback) const {
    if (!value_) return fallback;
    // The kind is tested first, since get throws on a value that is no number, and nothing catches
    // that here.
    const bool fitting = value_->is_number() && std::abs(value_->get<double>()) <= kLargestNumber;
    return check(fitting, "a number up to a million") ? value_->get<float>() : fallback;
}

int JsonField::integer(int fallback, int lowest, int highest) const {
    // Fractions are cut off: 2.7 reads as 2. The fallback has to lie within the limits too.
    const int value = static_cast<int>(number(static_cast<float>(fallback)));
    if (value >= lowest && value <= highest) return value;
    fail(fmt::format("is not between {} and {}", lowest, highest));
    return fallback;
}

std::string JsonField::text(std::string_view fallback) const {
    return value_ && check(value_->is_string(), "a text") ? value_->get<std::string>() : std::string(fallback);
}

void JsonField::fail(std::string_view reason) const {
    if (!reading_->error) reading_->error = Error{fmt::format("{}:{}: {}", reading_->file, path_, reason)};
}

bool JsonField::check(bool fitting, std::string_view kind) const {
    if (!fitting) fail(fmt::format("is not {}", kind));
    return fitting;
}

}  // namespace zorvy
