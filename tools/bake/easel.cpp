/*
 * Paints through cairo straight into the pixels of `image_`. The drawing methods make a brush of
 * their own, so a transform, clip or operator set in one call is gone before the next. What is
 * drawn later covers or blends with what was there, and `save` writes the pixels as they stand.
 */
#include "bake/easel.hpp"

#include <cairo.h>

namespace bake {
namespace {

constexpr std::uint32_t wall = 0xff4a5486;

/// A cairo context on an image's own pixels.
class Brush {
public:
    explicit Brush(Image& image)
        : surface_(cairo_image_surface_create_for_data(reinterpret_cast<unsigned char*>(image.pixels.data()),
                                                       CAIRO_FORMAT_ARGB32, image.width, image.height,
                                                       image.width * 4)),
          cairo_(cairo_create(surface_)) {}
    Brush(const Brush&) = delete;
    Brush& operator=(const Brush&) = delete;
    // Frees the cairo handles alone. The pixels belong to the image, which has to outlive the
    // brush and keep its vector unresized.
    ~Brush() {
        cairo_destroy(cairo_);
        cairo_surface_destroy(surface_);
    }

    operator cairo_t*() const { return cairo_; }  // NOLINT(*-explicit-*): it stands in every cairo call
    cairo_surface_t* surface() const { return surface_; }

    // Cairo applies the newest transform to a point first, so the calls run from the outermost to
    // the innermost.
    void transform(const rt::Transform& by) const {
        const cairo_matrix_t matrix{by.x_axis.x, by.x_axis.y, by.y_axis.x, by.y_axis.y, by.origin.x, by.origin.y};
        cairo_transform(cairo_, &matrix);
    }

private:
    cairo_surface_t* surface_;
    cairo_t* cairo_;
};

// Scales the colour channels of a copy and leaves alpha as it is. Factors of at most 255 cannot
// lift a premultiplied channel above its alpha: 128 tinted by 128 becomes 128 * 128 / 255 = 64.
Image tinted(Image image, rt::Colour colour) {
    for (std::uint32_t& pixel : image.pixels) {
        const auto channel = [pixel](unsigned shift, unsigned by) {
            return (pixel >> shift & 255U) * by / 255 << shift;
        };
        pixel = channel(24, 255) | channel(16, colour.red) | channel(8, colour.green) | channel(0, colour.blue);
    }
    return image;
}

}  // namespace

// The cast drops the fraction, and the extra pixel makes up for it: a width of 100.5 gives 101.
Easel::Easel(rt::Vec2 size) : image_(Image::blank(static_cast<int>(size.x) + 1, static_cast<int>(size.y) + 1)) {
    std::ranges::fill(image_.pixels, wall);
}

void Easel::picture(const Picture& picture, const rt::Transform& transform, rt::Colour colour, double alpha,
                    rt::Blend blend) {
    // Cairo refuses to draw anything more after a transform that flattens the picture.
    if (transform.x_axis.x * transform.y_axis.y == transform.x_axis.y * transform.y_axis.x) return;

    const rt::Rect& quad = picture.quad;
    Image source = tinted(picture.image, colour);
    const Brush brush(image_);
    brush.transform(transform);
    // Takes texels to the picture's quad, before the transform above takes the quad to the canvas.
    brush.transform(rt::Transform::of(quad.corner(), quad.width() / picture.texels.width(),
                                      quad.height() / picture.texels.height(), 0));
    // Hides the part of the image outside `texels`, which the source would otherwise paint too.
    cairo_rectangle(brush, 0, 0, picture.texels.width(), picture.texels.height());
    cairo_clip(brush);
    const Brush texture(source);
    cairo_set_source_surface(brush, texture.surface(), -picture.texels.left, -picture.texels.top);
    if (blend == rt::Blend::add) cairo_set_operator(brush, CAIRO_OPERATOR_ADD);
    cairo_paint_with_alpha(brush, alpha);
}

void Easel::outline(const rt::Rect& area, const rt::Transform& transform, rt::Colour colour) {
    const Brush brush(image_);
    // The corners are transformed here and not by the brush, which would scale the line width as
    // well.
    const auto shown = rt::Rect::between(transform(area.corner()), transform({area.right, area.bottom}));
    cairo_rectangle(brush, shown.left, shown.top, shown.width(), shown.height());
    cairo_set_source_rgba(brush, colour.red / 255.0, colour.green / 255.0, colour.blue / 255.0, 0.6);
    cairo_set_line_width(brush, 1);
    cairo_stroke(brush);
}

void Easel::cross(rt::Vec2 at) {
    // A rectangle without height or width is stroked as a line.
    outline(rt::Rect::centred(at, {9, 0}), {}, rt::white);
    outline(rt::Rect::centred(at, {0, 9}), {}, rt::white);
}

void Easel::label(rt::Vec2 baseline, const std::string& text) {
    const Brush brush(image_);
    cairo_select_font_face(brush, "monospace", CAIRO_FONT_SLANT_NORMAL, CAIRO_FONT_WEIGHT_NORMAL);
    cairo_set_font_size(brush, 12);
    cairo_set_source_rgb(brush, 1, 1, 1);
    cairo_move_to(brush, baseline.x, baseline.y);
    cairo_show_text(brush, text.c_str());
}

void Easel::save(const fs::path& png) {
    if (cairo_surface_write_to_png(Brush(image_).surface(), png.c_str()) != CAIRO_STATUS_SUCCESS) {
        throw std::runtime_error("cannot write " + png.string());
    }
}

}  // namespace bake
