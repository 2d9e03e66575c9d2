#include "frame/text.hpp"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <limits>
#include <span>

namespace vk {
namespace {

constexpr double size_of(FontId font) {
    switch (font) {
        case FontId::huge: return 150;
        case FontId::title: return 96;
        case FontId::notification: return 60;
        case FontId::row: return 52;
        case FontId::label: return 46;
        case FontId::name:
        case FontId::button: return 44;
        case FontId::count: return 40;
        case FontId::stats: return 36;
        case FontId::description: return 34;
        case FontId::small: return 30;
    }
    return 0;
}

}  // namespace

void font_set(Canvas& canvas, FontId font, HAlign halign, VAlign valign) {
    canvas.set_font({size_of(font), halign, valign});
}

void draw_text_outline(Canvas& canvas, Vec2 at, std::string_view text, TextLook look, const Outline& outline) {
    std::string broken;
    std::string_view lines = text;
    if (text.find('#') != std::string_view::npos) {
        broken = text;
        std::ranges::replace(broken, '#', '\n');
        lines = broken;
    }

    // The first copy goes up and to the right, and the ring closes where it began. The places are set out a handful
    // at a time, so that the ring needs no memory of its own; any usual ring is one handful.
    TextLook rim = look;
    rim.colour = outline.colour;
    const double turn = 360.0 / outline.copies;
    std::array<Vec2, 32> ring;
    for (int first = 0; first < outline.copies; first += std::ssize(ring)) {
        const int count = std::min(static_cast<int>(std::ssize(ring)), outline.copies - first);
        for (int copy = 0; copy < count; ++copy) {
            ring[static_cast<std::size_t>(copy)] = at + polar(outline.thickness, 45 + (first + copy) * turn);
        }
        canvas.text(std::span(ring).first(static_cast<std::size_t>(count)), lines, rim);
    }
    canvas.text(at, lines, look);
}

// The HUD writes a few numbers every step, and `to_chars` does that with much less code than a format string would run.
std::string number_text(double number) {
    constexpr double exact_whole = 1LL << 53;  // every whole number up to here is a double, and fits an int64
    std::array<char, std::numeric_limits<double>::max_exponent10 + 8> text{};  // room for the widest fixed number
    const bool whole = number == std::floor(number);
    const auto written =
        whole && std::abs(number) < exact_whole
            ? std::to_chars(text.begin(), text.end(), static_cast<std::int64_t>(number))
            : std::to_chars(text.begin(), text.end(), number + 0.0, std::chars_format::fixed, whole ? 0 : 2);
    return {text.begin(), written.ptr};
}

}  // namespace vk
