#include "platform/gl/textures.hpp"

#include <algorithm>
#include <numeric>
#include <string>
#include <string_view>

#include "runtime/fatal_error.hpp"
#include "runtime/graphics/typeface.hpp"

namespace platform::gl {
namespace {

/// About two milliseconds of unpacking and copying, which the drawing of a frame hides on most machines.
constexpr std::size_t bytes_ahead_a_frame = std::size_t{4} << 20U;

/// The HUD draws from this area's pages in every room, so they are uploaded ahead of all others.
constexpr std::string_view area_of_every_room = "interface.";

/// The order in which pages are uploaded ahead: those of every room first, then as the atlas lists them.
std::vector<std::size_t> upload_order(const rt::Atlas& atlas) {
    std::vector<std::size_t> order(atlas.pages().size());
    std::iota(order.begin(), order.end(), 0);
    std::stable_partition(order.begin(), order.end(), [&](std::size_t index) {
        return atlas.pages()[index].file.filename().string().starts_with(area_of_every_room);
    });
    return order;
}

}  // namespace

Texture make_texture(GLenum format, int width, int height, const void* pixels) {
    auto texture = Texture::create();
    glBindTexture(GL_TEXTURE_2D, texture.name());
    glTexStorage2D(GL_TEXTURE_2D, 1, format == GL_RED ? GL_R8 : GL_RGBA8, width, height);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    if (pixels != nullptr) {
        glTexSubImage2D(GL_TEXTURE_2D, 0, 0, 0, width, height, format, GL_UNSIGNED_BYTE, pixels);
    }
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

Pages::Pages(const rt::Atlas& atlas, const rt::Typeface& typeface)
    : atlas_(atlas), typeface_(typeface), pages_(atlas.pages().size()), upload_order_(upload_order(atlas)) {}

GLuint Pages::page(int index) {
    Page& page = pages_.at(index);
    if (!page.complete()) upload_rows(index, atlas_.pages()[index].height);
    return page.texture.name();
}

void Pages::upload_ahead() {
    while (next_ahead_ < upload_order_.size() && pages_[upload_order_[next_ahead_]].complete()) ++next_ahead_;
    if (next_ahead_ == upload_order_.size()) return;

    const auto index = static_cast<int>(upload_order_[next_ahead_]);
    const std::size_t row_bytes = sizeof(std::uint32_t) * atlas_.pages()[index].width;
    upload_rows(index, static_cast<int>(std::max<std::size_t>(1, bytes_ahead_a_frame / row_bytes)));
}

void Pages::upload_rows(int index, int rows) {
    const rt::AtlasPage& baked = atlas_.pages()[index];
    Page& page = pages_[index];
    if (!page.texture) {
        page.texture = make_texture(GL_RGBA, baked.width, baked.height, nullptr);
        page.unread.emplace(baked);
    }
    const int first_row = page.unread->rows_read();
    const auto band = page.unread->read_rows(rows);
    glBindTexture(GL_TEXTURE_2D, page.texture.name());
    glTexSubImage2D(GL_TEXTURE_2D, 0, 0, first_row, baked.width, page.unread->rows_read() - first_row, GL_RGBA,
                    GL_UNSIGNED_BYTE, band.data());
    if (page.unread->finished()) page.unread.reset();
}

GLuint Pages::font() {
    const auto& metrics = typeface_.metrics();
    if (!font_) font_ = make_texture(GL_RED, metrics.page_width, metrics.page_height, typeface_.page().data());
    return font_.name();
}

}  // namespace platform::gl
