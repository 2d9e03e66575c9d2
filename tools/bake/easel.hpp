/*
 * Declares a canvas whose size is fixed at construction and whose drawing calls build up one image
 * until `save` writes it. The label measures are public constants, so that a layout can be worked
 * out before an easel exists.
 */
#pragma once

#include <string>

#include "bake/files.hpp"
#include "bake/raster.hpp"
#include "runtime/graphics/look.hpp"

namespace bake {

/// A picture for people to look at, on the mid-tone of a back wall.
class Easel {
public:
    explicit Easel(rt::Vec2 size);

    void picture(const Picture& picture, const rt::Transform& transform, rt::Colour colour = rt::white,
                 double alpha = 1, rt::Blend blend = rt::Blend::normal);
    void outline(const rt::Rect& area, const rt::Transform& transform, rt::Colour colour);
    void cross(rt::Vec2 at);
    void label(rt::Vec2 baseline, const std::string& text);
    void save(const fs::path& png);

    static constexpr double label_height = 18;
    // An estimate for the label font: ten letters take 73 pixels.
    static constexpr double letter_width = 7.3;
    static constexpr rt::Colour box_colour = rt::Colour::rgb(0x8a96c8);
    static constexpr rt::Colour mask_colour = rt::Colour::rgb(0x59f06a);

private:
    Image image_;
};

}  // namespace bake
