#include "platform/gl/textures.hpp"

#include "runtime/fatal_error.hpp"
#include "runtime/graphics/sprite.hpp"
#include "runtime/graphics/typeface.hpp"

namespace platform::gl {
namespace {

/// Above this many bytes, a new page pushes out those that have gone unseen the longest...
constexpr std::size_t page_budget = std::size_t{96} << 20U;
/// ...unless they were seen within this many frames: reading one again costs more than a frame.
constexpr int frames_kept = 30;

}  // namespace

Texture make_texture(GLenum format, int width, int height, const std::uint8_t* pixels) {
    auto texture = Texture::create();
    glBindTexture(GL_TEXTURE_2D, texture.name());
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glTexImage2D(GL_TEXTURE_2D, 0, format == GL_RED ? GL_R8 : GL_RGBA8, width, height, 0, format, GL_UNSIGNED_BYTE,
                 pixels);
    for (const GLenum filter : {GL_TEXTURE_MIN_FILTER, GL_TEXTURE_MAG_FILTER}) {
        glTexParameteri(GL_TEXTURE_2D, filter, GL_LINEAR);
    }
    for (const GLenum axis : {GL_TEXTURE_WRAP_S, GL_TEXTURE_WRAP_T}) {
        glTexParameteri(GL_TEXTURE_2D, axis, GL_CLAMP_TO_EDGE);
    }
    if (glGetError() != GL_NO_ERROR) {
        throw rt::FatalError("the graphics driver cannot hold a picture of " + std::to_string(width) + " by " +
                             std::to_string(height));
    }
    return texture;
}

GLuint Pages::page(int index) {
    pages_.resize(atlas_.pages().size());
    Page& page = pages_.at(index);
    page.last_frame = frame_;
    if (!page.texture) {
        const rt::AtlasPage& baked = atlas_.pages()[index];
        pixels_ = rt::read_pixels(baked, std::move(pixels_));
        page.bytes = pixels_.size();
        bytes_ += page.bytes;
        release_stale_pages();
        page.texture = make_texture(GL_RGBA, baked.width, baked.height, pixels_.data());
    }
    return page.texture.name();
}

void Pages::release_stale_pages() {
    while (bytes_ > page_budget) {
        Page* stalest = nullptr;
        for (Page& page : pages_) {
            if (page.texture && page.last_frame < (stalest ? stalest->last_frame : frame_ - frames_kept))
                stalest = &page;
        }
        if (!stalest) return;
        bytes_ -= stalest->bytes;
        *stalest = {};
    }
}

GLuint Pages::font() {
    const auto& metrics = typeface_.metrics();
    if (!font_) font_ = make_texture(GL_RED, metrics.page_width, metrics.page_height, typeface_.page().data());
    return font_.name();
}

}  // namespace platform::gl
