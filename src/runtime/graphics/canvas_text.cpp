/*
 * Measures text and turns it into quads, one for each letter with ink. Both paths break lines with
 * the same `take_line` calls, so the measured size agrees with what is drawn. `lay_out` fills
 * `set_letters_` in ems, and `text` then places that result at each point, so it has to run before
 * the quads are added.
 */
#include <algorithm>
#include <cmath>

#include "runtime/graphics/canvas.hpp"
#include "runtime/graphics/typeface.hpp"

// Text is laid out in ems and scaled to pixels as a whole.
namespace rt {
namespace {

/// Room around the ink for its smoothed edge, in ems.
constexpr double fringe = 3 / Typeface::texels_per_em;

/// How much of its size a text reaches back from its anchor.
template <class Align>
constexpr double share_before(Align align) {
    // Relies on the order of the enumerators: 0, 1 and 2 give 0, 0.5 and 1.
    return static_cast<int>(align) / 2.0;
}

double line_step(const Typeface& typeface, const Font& font, const TextLook& look) {
    // A look gives its line height in unscaled pixels: 60 with a font size of 40 is 1.5 ems.
    return look.line_height > 0 ? look.line_height / font.size : typeface.metrics().line_height;
}

Vec2 size_in_ems(const Typeface& typeface, const Font& font, std::string_view text, const TextLook& look) {
    // The first line counts with the typeface's own height, and only further lines add the step.
    // With a height of 1.2 and a step of 1.5, three lines take 4.2 ems.
    Vec2 size{0, typeface.metrics().line_height};
    while (true) {
        const auto line = typeface.take_line(text, look.wrap / font.size);
        size.x = std::max(size.x, line.width);
        if (line.last) return size;
        size.y += line_step(typeface, font, look);
    }
}

Vec2 pixels_per_em(const Font& font, const TextLook& look) {
    return Vec2{look.xscale, look.yscale} * look.scale * font.size;
}

}  // namespace

Vec2 Canvas::measure(std::string_view text, const TextLook& look) const {
    const Vec2 size = size_in_ems(typeface_, font_, text, look);
    const Vec2 em = pixels_per_em(font_, look);
    // A negative scale mirrors the text, but its size stays positive.
    return {size.x * std::abs(em.x), size.y * std::abs(em.y)};
}

void Canvas::text(Vec2 at, std::string_view text, const TextLook& look) {
    this->text(std::span(&at, 1), text, look);
}

void Canvas::text(std::span<const Vec2> places, std::string_view text, const TextLook& look) {
    const Vec2 em = pixels_per_em(font_, look);
    if (em.x == 0 || em.y == 0) return;

    // Text aligned to the top needs no height, which saves a pass over the lines.
    const double height = font_.valign == VAlign::top ? 0 : size_in_ems(typeface_, font_, text, look).y;
    const Vec2 first_baseline{0, typeface_.metrics().ascent - height * share_before(font_.valign)};
    lay_out(text, look);
    Paint ink = paint(look.colour, look.alpha);
    ink.edge = static_cast<float>(Typeface::field_at(0));
    for (const Vec2 at : places) {
        // The shift to the baseline is in ems, so it is scaled and turned along with the letters.
        const Transform transform = Transform::of(at, em.x, em.y, look.angle) * Transform{.origin = first_baseline};
        for (const SetLetter& letter : set_letters_) add_quad({Source::text}, transform, letter.shape, letter.uv, ink);
    }
}

void Canvas::lay_out(std::string_view text, const TextLook& look) {
    const double margin = fringe;
    const Transform to_page = Transform::of({}, Typeface::texels_per_em / typeface_.metrics().page_width,
                                            Typeface::texels_per_em / typeface_.metrics().page_height, 0);
    set_letters_.clear();
    Vec2 pen;
    for (Typeface::Line line; !line.last; pen.y += line_step(typeface_, font_, look)) {
        line = typeface_.take_line(text, look.wrap / font_.size);
        pen.x = -line.width * share_before(font_.halign);
        // Forgotten at each line start, so no kerning reaches across a break.
        const Typeface::Letter* previous = nullptr;
        while (!line.text.empty()) {
            const Typeface::Letter& letter = typeface_.letter(take_character(line.text));
            const Glyph& glyph = letter.glyph;
            pen.x += typeface_.kerning(previous, letter);
            // Characters without ink, such as spaces, still move the pen.
            if (!glyph.ink.empty()) {
                const Rect shape = glyph.ink.grown(margin);
                // Grown by the same margin as the shape, or the letter would be stretched on its
                // quad.
                const Rect uv = Rect::sized(glyph.uv - to_page({margin, margin}), to_page(shape.size()));
                set_letters_.push_back({shape.moved(pen), uv});
            }
            pen.x += glyph.advance;
            previous = &letter;
        }
    }
}

}  // namespace rt
