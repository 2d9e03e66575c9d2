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

void draw_text_outline(Canvas& canvas, Vec2 at, std::string_view text, TextLook look) {
    constexpr double thickness = 7;
    std::string lines(text);
    std::ranges::replace(lines, '#', '\n');
    look.outline = thickness;
    look.outline_colour = colour::outline;
    canvas.text(at, lines, look);
}

std::string number_text(double number) {
    return fmt::format("{:.{}f}", number + 0.0, number == std::floor(number) ? 0 : 2);
}

}  // namespace vk
