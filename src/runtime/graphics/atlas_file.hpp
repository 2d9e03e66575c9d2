#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "runtime/graphics/sprite.hpp"

namespace rt {

/// What the bake writes to `art/<area>.atlas`. Its frames count pages from the area's first.
struct AtlasFile {
    struct Page {
        std::string file;
        int width = 0;
        int height = 0;

        void fields(auto& archive) { archive(file, width, height); }
    };

    std::vector<Page> pages;
    std::vector<Sprite> sprites;

    void fields(auto& archive) { archive(pages, sprites); }
};

/// A page is a list of words: a count, then that many pixels, or with this bit set one pixel to repeat that often.
/// Flat-toned art shrinks to a fraction, and unpacks about as fast as memory can be filled.
constexpr std::uint32_t repeat_bit = 1U << 31U;

}  // namespace rt
