#pragma once

#include "frame/text.hpp"

// Text that keeps to its place in either language, by shrinking where it has to.
namespace vk {

/// The scale, 1 at most, at which one line in the canvas's font is no wider than `width`.
double scale_to_fit(const Canvas& canvas, std::string_view text, double width);

/// One light grey line in the middle of `area`, which `scale` swells along with it.
void draw_label(Canvas& canvas, FontId font, const Rect& area, std::string_view text, double scale = 1);
/// Centred lines that hang from the top of `area`.
void draw_paragraph(Canvas& canvas, const Rect& area, std::string_view text, Colour colour);
/// A number of the HUD or of the components panel.
void draw_number(Canvas& canvas, Vec2 at, HAlign align, int number, TextLook look = {.colour = colour::light_grey});

}  // namespace vk
