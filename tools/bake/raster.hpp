#pragma once

#include <optional>
#include <string>

#include "bake/image.hpp"
#include "runtime/geometry.hpp"

namespace bake {

/// Texels around every picture, so that filtering never reaches into its neighbour on the page.
constexpr int padding = 2;
constexpr int largest_page = 4096;

/// One frame of a sprite as a piece of SVG that stands alone.
struct Drawing {
    std::string root_attributes;
    std::string content;
    double density = 1;
    std::optional<rt::Rect> box;
    bool tiles_x = false;
    bool tiles_y = false;
};

struct Picture {
    Image image;      ///< Padding included.
    rt::Rect texels;  ///< The part of the image that the game draws.
    rt::Rect quad;    ///< What that covers, in pixels from the origin.
    rt::Rect paint;   ///< The same without the clear margin.

    bool operator==(const Picture&) const = default;
    void fields(auto& archive) { archive(image, texels, quad, paint); }
};

/// The smallest rectangle around both. An empty one adds nothing.
constexpr rt::Rect joined(const rt::Rect& a, const rt::Rect& b) {
    if (a.empty() || b.empty()) return a.empty() ? b : a;
    return {std::min(a.left, b.left), std::min(a.top, b.top), std::max(a.right, b.right), std::max(a.bottom, b.bottom)};
}

/// The upright rectangle around a transformed one.
constexpr rt::Rect bounds(const rt::Rect& area, const rt::Transform& transform) {
    const rt::Rect falling = rt::Rect::between(transform(area.corner()), transform({area.right, area.bottom}));
    const rt::Rect rising = rt::Rect::between(transform({area.left, area.bottom}), transform({area.right, area.top}));
    return joined(falling, rising);
}

/// Renders, trims and pads. Throws `std::runtime_error`.
Picture rasterise(const Drawing& drawing);

}  // namespace bake
