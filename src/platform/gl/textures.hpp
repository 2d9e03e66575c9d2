#pragma once

#include <cstdint>
#include <vector>

#include "platform/gl/object.hpp"

namespace rt {
class Atlas;
class Typeface;
}  // namespace rt

namespace platform::gl {

/// Smoothly filtered, and left bound. `format` is `GL_RGBA` or `GL_RED`; `pixels` may be null.
Texture make_texture(GLenum format, int width, int height, const std::uint8_t* pixels);

/// The atlas's pages and the font's, each uploaded when it is first drawn from.
class Pages {
public:
    Pages(const rt::Atlas& atlas, const rt::Typeface& typeface) : atlas_(atlas), typeface_(typeface) {}

    void begin_frame() { ++frame_; }
    GLuint page(int index);
    GLuint font();

private:
    struct Page {
        Texture texture;
        std::size_t bytes = 0;
        std::int64_t last_frame = 0;
    };

    void release_stale_pages();

    const rt::Atlas& atlas_;
    const rt::Typeface& typeface_;
    std::vector<Page> pages_;
    std::vector<std::uint8_t> pixels_;  ///< Of the page read last, kept for its memory.
    Texture font_;
    std::size_t bytes_ = 0;
    std::int64_t frame_ = 0;
};

}  // namespace platform::gl
