#pragma once

#include <cstdint>

namespace rt {

struct Colour {
    std::uint8_t red = 255;
    std::uint8_t green = 255;
    std::uint8_t blue = 255;

    /// As artists write it: 0xRRGGBB.
    static constexpr Colour rgb(std::uint32_t value) { return {byte(value, 2), byte(value, 1), byte(value, 0)}; }
    /// As room settings hold it: a whole number with blue in the high byte.
    static constexpr Colour bgr(std::uint32_t value) { return {byte(value, 0), byte(value, 1), byte(value, 2)}; }

    constexpr bool operator==(const Colour&) const = default;

private:
    static constexpr std::uint8_t byte(std::uint32_t value, unsigned index) {
        return static_cast<std::uint8_t>(value >> (8 * index));
    }
};

constexpr Colour white = Colour::rgb(0xffffff);
constexpr Colour black = Colour::rgb(0x000000);

/// The one colour seen through the other.
constexpr Colour tinted(Colour colour, Colour tint) {
    const auto channel = [](int a, int b) { return static_cast<std::uint8_t>(a * b / 255); };
    return {channel(colour.red, tint.red), channel(colour.green, tint.green), channel(colour.blue, tint.blue)};
}

constexpr Colour mix(Colour from, Colour to, double share) {
    const auto channel = [share](int a, int b) { return static_cast<std::uint8_t>(a + (b - a) * share); };
    return {channel(from.red, to.red), channel(from.green, to.green), channel(from.blue, to.blue)};
}

}  // namespace rt
