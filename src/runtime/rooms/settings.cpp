/*
 * Looks up a placement's properties by name and converts their text into typed fields. Each read
 * goes through take(), which marks the property as used, and an absent one leaves the field alone.
 * expect_all_read() must therefore come after all reads, when whatever is still unmarked is a
 * mistake. The placement is held by reference and has to outlive the object.
 */
#include "runtime/rooms/settings.hpp"

#include <charconv>
#include <cmath>
#include <limits>

#include "runtime/fatal_error.hpp"

namespace rt {

std::optional<double> parse_number(std::string_view text) {
    double value = 0;
    const auto [end, error] = std::from_chars(text.begin(), text.end(), value);
    // The number must reach the end of the text, so "12px" and an empty text give nothing. The
    // last test is needed because from_chars also accepts "inf" and "nan".
    if (error != std::errc{} || end != text.end() || !std::isfinite(value)) return std::nullopt;
    return value;
}

Settings::Settings(const Placement& placement, const PlacedInstances* placed)
    : placement_(placement), placed_(placed), taken_(placement.properties.size()) {}

void Settings::read(std::string_view name, double& field) {
    const std::string* text = take(name);
    if (text == nullptr) return;
    const auto value = parse_number(*text);
    if (!value) fail(name, "must be a number, not '" + *text + "'");
    field = *value;
}

void Settings::read(std::string_view name, int& field) {
    // Starts from the present value, so an absent setting passes the checks and is written back
    // unchanged. "3.0" is accepted as 3, "2.5" is not. The range is checked before the cast, which
    // is undefined for a value that does not fit.
    double value = field;
    read(name, value);
    if (value != std::floor(value) || std::abs(value) > std::numeric_limits<int>::max()) {
        fail(name, "must be a whole number");
    }
    field = static_cast<int>(value);
}

void Settings::read(std::string_view name, bool& field) {
    read(name, field, {{"true", true}, {"1", true}, {"false", false}, {"0", false}});
}

void Settings::read(std::string_view name, std::string& field) {
    if (const std::string* text = take(name)) field = *text;
}

void Settings::read(std::string_view name, Colour& field) {
    const std::string* text = take(name);
    if (text == nullptr) return;
    const bool hex = text->starts_with('#');
    const std::string_view digits = std::string_view(*text).substr(hex ? 1 : 0);
    std::uint32_t value = 0;
    const auto [end, error] = std::from_chars(digits.begin(), digits.end(), value, hex ? 16 : 10);
    if (error != std::errc{} || end != digits.end()) fail(name, "must be a colour, not '" + *text + "'");
    // The two notations order the bytes differently: "#ff0000" is red, while 16711680, the same
    // number in decimal, is blue.
    field = hex ? Colour::rgb(value) : Colour::bgr(value);
}

// Finds the first property of that name, however often it is called. A second one with the same
// name stays unmarked, and expect_all_read() fails on it.
const std::string* Settings::take(std::string_view name) {
    for (std::size_t i = 0; i < taken_.size(); ++i) {
        if (placement_.properties[i].name != name) continue;
        taken_[i] = true;
        return &placement_.properties[i].value;
    }
    return nullptr;
}

void Settings::expect_all_read() const {
    for (std::size_t i = 0; i < taken_.size(); ++i) {
        if (!taken_[i]) fail(placement_.properties[i].name, "is unknown, or given twice");
    }
}

void Settings::fail(std::string_view name, const std::string& problem) const {
    const std::string owner = placement_.type.empty() ? "the room" : placement_.type;
    throw FatalError(placement_.where + ": the setting '" + std::string(name) + "' of " + owner + " " + problem);
}

// Gives null for an absent setting or 0. Any other number must be in `placed_`, so without that
// map every real link fails.
Instance* Settings::linked(std::string_view name) {
    int id = 0;
    read(name, id);
    if (id == 0) return nullptr;
    if (placed_ == nullptr || !placed_->contains(id))
        fail(name, "links to " + std::to_string(id) + ", which is not here");
    return placed_->at(id);
}

}  // namespace rt
