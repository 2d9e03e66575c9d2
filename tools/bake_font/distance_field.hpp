#pragma once

#include <cstdint>
#include <vector>

namespace bake {

/// A byte a pixel, top row first.
struct Bitmap {
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> pixels;

    Bitmap(int columns, int rows) : width(columns), height(rows), pixels(static_cast<std::size_t>(columns) * rows) {}

    std::uint8_t& at(int x, int y) { return pixels[static_cast<std::size_t>(y) * width + x]; }
    std::uint8_t at(int x, int y) const { return pixels[static_cast<std::size_t>(y) * width + x]; }
};

/// A letter is drawn this many times finer than its field. Odd, so that a texel's centre is a pixel's centre.
constexpr int fineness = 11;

/// The field of a finely drawn letter, as `rt::Typeface` reads it.
Bitmap distance_field(const Bitmap& letter);

}  // namespace bake
