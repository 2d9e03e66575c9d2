#pragma once

#include <filesystem>
#include <vector>

#include "platform/gl/batcher.hpp"
#include "platform/gl/object.hpp"
#include "platform/gl/shaders.hpp"
#include "platform/gl/textures.hpp"
#include "runtime/graphics/draw_list.hpp"

namespace platform {

/// Draws one canvas's lists on the window of the current GL context. Throws `FatalError`.
class Renderer {
public:
    Renderer(const std::filesystem::path& baked, const rt::Atlas& atlas, const rt::Typeface& typeface);

    void render(const rt::DrawList& list, rt::Vec2 window_pixels);
    /// Of the last frame.
    int draw_calls() const { return draw_calls_; }
    /// Rows of the atlas page's width that its texture takes up.
    int rows_held(int page) const { return pages_.rows_held(page); }

private:
    /// The pixels of a surface.
    struct Backing {
        gl::Texture texture;
        gl::Framebuffer framebuffer;
        rt::Vec2 size;
        std::uint64_t revision = 0;
    };

    struct Target {
        rt::Rect area;  ///< In the framebuffer's own pixels.
        bool top_row_first = false;
    };

    void release_freed_surfaces(const rt::DrawList& list);
    void refresh_surfaces_in(const rt::Picture& picture, const rt::DrawList& list, rt::Vec2 screen_pixels);
    void refresh_surface(int index, const rt::DrawList& list, rt::Vec2 screen_pixels);
    void copy_screen_to(const rt::Rect& area);
    void draw(const rt::Picture& picture, const Target& target);
    GLuint texture_of(rt::Source source);

    gl::Pages pages_;
    gl::Shaders shaders_;
    gl::VertexArray layout_ = gl::VertexArray::create();
    gl::Buffer vertices_ = gl::Buffer::create();
    gl::Buffer indices_ = gl::Buffer::create();
    std::vector<Backing> backings_;
    Batcher batcher_;
    int draw_calls_ = 0;
};

}  // namespace platform
