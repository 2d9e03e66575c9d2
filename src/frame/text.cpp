#include "frame/text.hpp"

#include <algorithm>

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
    std::string lines(text);
    std::ranges::replace(lines, '#', '\n');

    // The first copy goes up and to the right, and the ring closes where it began.
    TextLook rim = look;
    rim.colour = outline.colour;
    const double turn = 360.0 / outline.copies;
    for (int copy = 0; copy < outline.copies; ++copy) {
        canvas.text(at + polar(outline.thickness, 45 + copy * turn), lines, rim);
    }
    canvas.text(at, lines, look);
}

std::string number_text(double number) {
    return fmt::format("{:.{}f}", number + 0.0, number == std::floor(number) ? 0 : 2);
}

}  // namespace vk
