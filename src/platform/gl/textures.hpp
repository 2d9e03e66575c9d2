#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "platform/gl/object.hpp"
#include "runtime/graphics/page_reader.hpp"

namespace rt {
class Typeface;
}  // namespace rt

namespace platform::gl {

/// Smoothly filtered, and left bound. `format` is `GL_RGBA` or `GL_RED`; `pixels` may be null.
Texture make_texture(GLenum format, int width, int height, const void* pixels);

/// The atlas's pages and the font's. Every page is kept once it is uploaded: all of them together are a small share of
/// what even a modest machine offers, and reading one costs more than a frame.
class Pages {
public:
    Pages(const rt::Atlas& atlas, const rt::Typeface& typeface);

    /// Uploads the rest of the page at once, if it is not all there yet.
    GLuint page(int index);
    GLuint font();

    /// Uploads a band of the first page that is not all there yet. A frame does this while the picture is drawn, so
    /// that the pages are there before a new room asks for them, and the fade into it never stalls.
    void upload_ahead();

private:
    struct Page {
        Texture texture;
        std::optional<rt::PageReader> unread;  ///< Until the last row is uploaded.

        bool complete() const { return texture && !unread; }
    };

    void upload_rows(int index, int rows);

    const rt::Atlas& atlas_;
    const rt::Typeface& typeface_;
    std::vector<Page> pages_;
    std::vector<std::size_t> upload_order_;
    std::size_t next_ahead_ = 0;  ///< Into `upload_order_`: the pages before it are all there.
    Texture font_;
};

}  // namespace platform::gl
