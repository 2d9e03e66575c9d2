#include "frame/text.hpp"

#include <algorithm>
#include <array>
#include <span>

#include <fmt/format.h>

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

std::string number_text(double number) {
    return fmt::format("{:.{}f}", number + 0.0, number == std::floor(number) ? 0 : 2);
}

}  // namespace vk
