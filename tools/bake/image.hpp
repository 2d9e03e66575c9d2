#pragma once

#include <cstdint>
#include <vector>

namespace bake {

/// Premultiplied pixels, top row first, each a word 0xAARRGGBB as cairo draws them.
struct Image {
    int width = 0;
    int height = 0;
    std::vector<std::uint32_t> pixels;

    static Image blank(int width, int height) {
        return {width, height, std::vector<std::uint32_t>(static_cast<std::size_t>(width) * height)};
    }
    std::uint32_t& at(int x, int y) { return pixels[static_cast<std::size_t>(y) * width + x]; }
    std::uint32_t at(int x, int y) const { return pixels[static_cast<std::size_t>(y) * width + x]; }

    bool operator==(const Image&) const = default;
    void fields(auto& archive) { archive(width, height, pixels); }
};

}  // namespace bake
