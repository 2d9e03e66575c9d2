/*
 * Draws an SVG drawing into a padded image and records which texels to show and where they lie in
 * the drawing. The extent is first estimated and laid out as one axis across and one down, then
 * rendered and searched for paint. A free axis that cuts the paint grows and the drawing is
 * rendered again, until the result can be trimmed to its paint. A tiled axis keeps its exact
 * length throughout.
 */
#include "bake/raster.hpp"

#include <memory>
#include <stdexcept>

#include <fmt/core.h>
#include <librsvg/rsvg.h>

namespace bake {
namespace {

using Document = std::unique_ptr<RsvgHandle, decltype(&g_object_unref)>;

/// A run of texels along one axis, and where texels lie in the drawing's pixels.
struct Axis {
    double density = 1;
    double start = 0;  ///< The pixel at which texel 0 begins.
    // May be negative, for a drawing that reaches left of its origin or above it.
    int first = 0;
    int count = 0;
    bool tiles = false;

    // With a density of 2 and a start of 10, texel 4 begins at pixel 12.
    double pixel(int texel) const { return start + texel / density; }
    // `from` and `to` count from `first`. A tiled axis returns itself, so neither trimming nor
    // growing can break its seam.
    Axis part(int from, int to) const { return tiles ? *this : Axis{density, start, first + from, to - from}; }
    Axis grown(int by) const { return part(-by, count + by); }
};

/// A tile's density is bent a little, so that its box is a whole number of texels.
Axis tile_axis(double from, double to, double density) {
    // A box 10.3 long at density 2 asks for 20.6 texels and gets 21, and the density becomes 21 /
    // 10.3, about 2.04.
    const int count = std::max(1, static_cast<int>(std::lround((to - from) * density)));
    return {count / (to - from), from, 0, count, true};
}

// Rounds outwards on a grid that starts at pixel 0. From -1.3 to 4.2 at density 2 is -2.6 to 8.4,
// so the axis runs from texel -3 up to 9, before the padding is added.
Axis free_axis(double from, double to, double density) {
    const int first = static_cast<int>(std::floor(from * density));
    return Axis{density, 0, first, static_cast<int>(std::ceil(to * density)) - first}.grown(padding);
}

rt::Rect covered(const Axis& x, const Axis& y) {
    return {x.pixel(x.first), y.pixel(y.first), x.pixel(x.first + x.count), y.pixel(y.first + y.count)};
}

void throw_if(GError* error) {
    if (error == nullptr) return;
    const std::string message = error->message;
    g_error_free(error);
    throw std::runtime_error(message);
}

Document parse(const Drawing& drawing, const std::string& viewport) {
    const std::string svg = fmt::format(
        R"(<svg xmlns="http://www.w3.org/2000/svg" xmlns:xlink="http://www.w3.org/1999/xlink" {} {}>{}</svg>)",
        viewport, drawing.root_attributes, drawing.content);
    GError* error = nullptr;
    Document document(rsvg_handle_new_from_data(reinterpret_cast<const guint8*>(svg.data()), svg.size(), &error),
                      g_object_unref);
    throw_if(error);
    return document;
}

/// Roughly what is drawn: clipping is not taken off, and blur is not added.
rt::Rect estimate_extent(const Drawing& drawing) {
    const RsvgRectangle viewport{0, 0, 16, 16};
    RsvgRectangle ink{};
    GError* error = nullptr;
    rsvg_handle_get_geometry_for_layer(parse(drawing, R"(overflow="visible")").get(), nullptr, &viewport, &ink, nullptr,
                                       &error);
    throw_if(error);
    return rt::Rect::sized({ink.x, ink.y}, {ink.width, ink.height});
}

Image render(const Drawing& drawing, const Axis& x, const Axis& y) {
    // Checked before memory is taken for the image. It also ends the loop in `rasterise` for paint
    // that keeps reaching the edge.
    if (std::max(x.count, y.count) > 4 * largest_page) throw std::runtime_error("is far too large for a page");

    const rt::Rect view = covered(x, y);
    // A tiled axis has a bent density, so the two axes may need different scales, which `none`
    // allows.
    const Document document = parse(drawing, fmt::format(R"(viewBox="{} {} {} {}" preserveAspectRatio="none")",
                                                         view.left, view.top, view.width(), view.height()));
    Image image = Image::blank(x.count, y.count);
    cairo_surface_t* surface = cairo_image_surface_create_for_data(
        reinterpret_cast<unsigned char*>(image.pixels.data()), CAIRO_FORMAT_ARGB32, x.count, y.count, x.count * 4);
    cairo_t* cairo = cairo_create(surface);
    const RsvgRectangle viewport{0, 0, static_cast<double>(x.count), static_cast<double>(y.count)};
    GError* error = nullptr;
    rsvg_handle_render_document(document.get(), cairo, &viewport, &error);
    cairo_destroy(cairo);
    cairo_surface_destroy(surface);
    // Comes after cairo's objects are destroyed, which a throw would otherwise leak.
    throw_if(error);
    return image;
}

// The right and bottom lie one past the last painted texel: paint in columns 3 to 7 has left 3 and
// right 8.
struct Painted {
    int left = 0;
    int top = 0;
    int right = 0;
    int bottom = 0;
};

Painted find_paint(const Image& image) {
    Painted paint{image.width, image.height, 0, 0};
    for (int y = 0; y < image.height; ++y) {
        for (int x = 0; x < image.width; ++x) {
            if (image.at(x, y) == 0) continue;
            paint = {std::min(paint.left, x), std::min(paint.top, y), std::max(paint.right, x + 1), y + 1};
        }
    }
    // A clear image gives an empty area one texel in from the top left, so that a left or top of 0
    // does not set off growth.
    return paint.right > 0 ? paint : Painted{1, 1, 1, 1};
}

/// Along a tiled axis the padding repeats the opposite edge; along any other it is clear.
Image cut_with_padding(const Image& source, const Axis& x, const Axis& y, int left, int top) {
    const auto source_texel = [](const Axis& axis, int texel, int offset) {
        // Adding whole tiles keeps the dividend from going negative. In a tile of 10, texel -1
        // reads 9 and texel 10 reads 0.
        if (axis.tiles) return (texel + padding * axis.count) % axis.count;
        return texel >= 0 && texel < axis.count ? texel + offset : -1;
    };
    Image image = Image::blank(x.count + 2 * padding, y.count + 2 * padding);
    for (int row = 0; row < image.height; ++row) {
        const int from_y = source_texel(y, row - padding, top);
        for (int column = 0; column < image.width; ++column) {
            const int from_x = source_texel(x, column - padding, left);
            if (from_x >= 0 && from_y >= 0) image.at(column, row) = source.at(from_x, from_y);
        }
    }
    return image;
}

Picture trim(const Image& source, const Painted& paint, const Axis& whole_x, const Axis& whole_y) {
    const Axis x = whole_x.part(paint.left, paint.right);
    const Axis y = whole_y.part(paint.top, paint.bottom);
    if (std::max(x.count, y.count) + 2 * padding > largest_page) {
        throw std::runtime_error(
            fmt::format("{} by {} texels do not fit a page; lower its data-density", x.count, y.count));
    }
    // One clear texel is drawn too, so that a turned edge fades out instead of ending in steps.
    const Axis drawn_x = x.grown(1);
    const Axis drawn_y = y.grown(1);
    const rt::Vec2 size{static_cast<double>(drawn_x.count), static_cast<double>(drawn_y.count)};
    const rt::Vec2 centre{padding + x.count / 2.0, padding + y.count / 2.0};
    return {cut_with_padding(source, x, y, paint.left, paint.top), rt::Rect::centred(centre, size),
            covered(drawn_x, drawn_y), covered(x, y)};
}

}  // namespace

Picture rasterise(const Drawing& drawing) {
    const rt::Rect extent = estimate_extent(drawing);
    // The box sets the length of tiled axes alone. A free axis follows the extent, so the box does
    // not crop it.
    const rt::Rect box = drawing.box.value_or(extent);
    Axis x = drawing.tiles_x ? tile_axis(box.left, box.right, drawing.density)
                             : free_axis(extent.left, extent.right, drawing.density);
    Axis y = drawing.tiles_y ? tile_axis(box.top, box.bottom, drawing.density)
                             : free_axis(extent.top, extent.bottom, drawing.density);

    // Paint that touches the edge has spread beyond the estimate.
    for (int growth = 32;; growth *= 2) {
        const Image image = render(drawing, x, y);
        const Painted paint = find_paint(image);
        // Paint at the edge of a tile is expected, and a tile cannot grow, so counting it as cut
        // would loop without end.
        const bool cut_x = !x.tiles && (paint.left == 0 || paint.right == x.count);
        const bool cut_y = !y.tiles && (paint.top == 0 || paint.bottom == y.count);
        if (!cut_x && !cut_y) return trim(image, paint, x, y);
        // Adds to both ends. An axis that is cut in the first two rounds gains 32 and then 64
        // texels at each.
        if (cut_x) x = x.grown(growth);
        if (cut_y) y = y.grown(growth);
    }
}

}  // namespace bake
