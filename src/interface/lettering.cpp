/*
 * Fits text to its place by measuring it first; the font must be set before that, since the widths
 * depend on it.
 */
#include "interface/lettering.hpp"

namespace vk {

double scale_to_fit(const Canvas& canvas, std::string_view text, double width) {
    // Text 200 wide in a width of 100 gives 0.5; shorter text gives 1. The width must be above 0.
    return width / std::max(canvas.measure(text).x, width);
}

void draw_label(Canvas& canvas, FontId font, const Rect& area, std::string_view text, double scale) {
    font_set(canvas, font, HAlign::centre, VAlign::middle);
    canvas.text(area.centre(), text,
                {.scale = scale * scale_to_fit(canvas, text, area.width()), .colour = colour::light_grey});
}

void draw_paragraph(Canvas& canvas, const Rect& area, std::string_view text, Colour colour) {
    constexpr double smallest = 0.5;
    font_set(canvas, FontId::description, HAlign::centre, VAlign::top);
    TextLook look{.colour = colour, .wrap = area.width(), .line_height = 40};
    const auto spills = [&] {
        const Vec2 size = canvas.measure(text, look);
        return size.x > area.width() || size.y > area.height();
    };
    // Shrinking stops at about half size, even if the text still spills.
    while (look.scale > smallest && spills()) {
        look.scale -= 0.05;
        // The wrap is in unscaled units: 400 pixels at scale 0.8 hold 500.
        look.wrap = area.width() / look.scale;
    }
    canvas.text({area.centre().x, area.top}, text, look);
}

void draw_number(Canvas& canvas, Vec2 at, HAlign align, int number, TextLook look) {
    constexpr double widest = 95;  // what lies between the reserve's right edge and the edge of the screen
    const std::string text = number_text(number);
    font_set(canvas, FontId::label, align, VAlign::middle);
    // Fitted before the swell, so a swollen number may briefly exceed the limit.
    look.scale *= scale_to_fit(canvas, text, widest);
    draw_text_outline(canvas, at, text, look);
}

}  // namespace vk
