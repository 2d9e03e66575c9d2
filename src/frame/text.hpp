#pragma once

#include <string>
#include <string_view>

#include "frame/kind.hpp"
#include "runtime/graphics/canvas.hpp"

namespace vk {

namespace colour {
constexpr Colour light_grey = Colour::bgr(12632256);  ///< Nearly every text.
constexpr Colour grey = Colour::bgr(8421504);
constexpr Colour dark_grey = Colour::bgr(4210752);
constexpr Colour pressed = Colour::bgr(12548656);  ///< The blue of what is selected or held.
constexpr Colour outline = Colour::bgr(2500134);
constexpr Colour red = Colour::bgr(255);
constexpr Colour green = Colour::bgr(65280);
constexpr Colour orange = Colour::bgr(4235519);
}  // namespace colour

/// The game's thirteen sizes of its one typeface.
enum class FontId {
    row = 0,
    huge = 1,
    notification = 2,
    stats = 3,
    label = 4,
    title = 5,
    name = 6,
    small = 9,
    description = 10,
    button = 11,
    count = 12,
};

void font_set(Canvas& canvas, FontId font, HAlign halign, VAlign valign);

/// The dark rim that keeps a text readable over the world: copies of the text set around it.
struct Outline {
    double thickness = 7;
    Colour colour = colour::outline;
    int copies = 16;
};

/// Text over its outline, in the look's colour. A "#" starts a new line.
void draw_text_outline(Canvas& canvas, Vec2 at, std::string_view text, TextLook look = {.colour = colour::light_grey},
                       const Outline& outline = {});

/// A whole number without decimals, any other with two.
std::string number_text(double number);

}  // namespace vk
