/*
 * Draws a frame with GL: the world, then the GUI over it, into the window's letterboxed area.
 * Rendering first frees the textures of surfaces no longer in use, then redraws the stale surfaces
 * that the world and the GUI show, nested ones first, and only then paints the window. Window and
 * surfaces go through the same draw, which has the batcher plan the calls, uploads vertices and
 * indices, and sets program, texture, blend and clip for each call it makes. Surfaces store their
 * top row first, the window its bottom row, which top_row_first tells apart.
 */
#include "platform/gl/renderer.hpp"

#include <cmath>
#include <cstddef>

#include "platform/letterbox.hpp"

namespace platform {
namespace {

using rt::Rect;
using rt::Vec2;

/// GL takes a place within a buffer as a pointer.
const void* offset(std::size_t bytes) {
    return reinterpret_cast<const void*>(bytes);  // NOLINT(performance-no-int-to-ptr)
}

GLint whole(double pixels) {
    return static_cast<GLint>(std::lround(pixels));
}

void describe_vertices() {
    const auto attribute = [](GLuint location, GLint count, GLenum type, std::size_t start) {
        glEnableVertexAttribArray(location);
        // Types other than float are normalised: a tint byte of 255 reaches the shader as 1.
        glVertexAttribPointer(location, count, type, type != GL_FLOAT, sizeof(rt::Vertex), offset(start));
    };
    attribute(0, 2, GL_FLOAT, offsetof(rt::Vertex, x));
    attribute(1, 2, GL_FLOAT, offsetof(rt::Vertex, u));
    attribute(2, 4, GL_UNSIGNED_BYTE, offsetof(rt::Vertex, tint));
    attribute(3, 1, GL_FLOAT, offsetof(rt::Vertex, edge));
}

/// What is drawn has its colour already weighted by its opacity.
void set_blend(rt::Blend blend) {
    switch (blend) {
        case rt::Blend::normal: glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA); break;
        // Colour comes already weighted by opacity and is added as it is. Alpha does not, so it is
        // multiplied by itself here: an alpha of 0.5 adds 0.25 to what is there.
        case rt::Blend::add: glBlendFuncSeparate(GL_ONE, GL_ONE, GL_SRC_ALPHA, GL_ONE); break;
        case rt::Blend::subtract: glBlendFunc(GL_ZERO, GL_ONE_MINUS_SRC_COLOR); break;
    }
}

void cut_off_outside(const Rect& pixels) {
    glEnable(GL_SCISSOR_TEST);
    // The size is taken between rounded edges, so that neighbouring areas meet without a gap or an
    // overlap: edges at 10.4 and 20.6 give 10 to 21, 11 pixels, where rounding the width of 10.2
    // would give 10.
    glScissor(whole(pixels.left), whole(pixels.top), whole(pixels.right) - whole(pixels.left),
              whole(pixels.bottom) - whole(pixels.top));
}

void set_clip(const Rect& clip, const Rect& area, bool top_row_first) {
    if (clip == rt::whole_picture) return glDisable(GL_SCISSOR_TEST);
    const auto pixel = [&](double x, double y) {
        // A clip counts in shares of the area with y going down, while the window's rows count up.
        // In an area 200 high, a clip top of 0.25 lies at row 50 of a surface, but 150 rows up in
        // the window.
        return area.corner() + Vec2{x * area.width(), (top_row_first ? y : 1 - y) * area.height()};
    };
    cut_off_outside(Rect::between(pixel(clip.left, clip.top), pixel(clip.right, clip.bottom)));
}

void fill(rt::Colour colour, double alpha) {
    const auto share = [](int channel) { return static_cast<float>(channel) / 255; };
    glClearColor(share(colour.red), share(colour.green), share(colour.blue), static_cast<float>(alpha));
    glClear(GL_COLOR_BUFFER_BIT);
}

}  // namespace

Renderer::Renderer(const std::filesystem::path& baked, const rt::Atlas& atlas, const rt::Typeface& typeface)
    : pages_(atlas, typeface), shaders_(baked) {
    // The vertex array records the index buffer and the attribute pointers, so it is bound first.
    // Later uploads go to these bindings without setting them again.
    glBindVertexArray(layout_.name());
    glBindBuffer(GL_ARRAY_BUFFER, vertices_.name());
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, indices_.name());
    describe_vertices();
    glEnable(GL_BLEND);
    glDisable(GL_DITHER);
}

void Renderer::render(const rt::DrawList& list, Vec2 window_pixels) {
    draw_calls_ = 0;
    release_freed_surfaces(list);

    // The world goes straight to the window, unless the GUI layer wants its pixels.
    const Target window{letterbox(window_pixels, list.gui_size)};
    const bool world_is_sampled = list.gui.shows({rt::Source::surface, rt::DrawList::screen});
    refresh_surfaces_in(list.world(), list, window.area.size());
    refresh_surfaces_in(list.gui, list, window.area.size());

    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    fill(rt::black, 1);
    if (world_is_sampled) {
        copy_screen_to(window.area);
    } else {
        if (list.world().background != rt::black) {
            // Clearing ignores the viewport but obeys the scissor, which keeps this colour off the
            // black bars.
            cut_off_outside(window.area);
            fill(list.world().background, 1);
        }
        draw(list.world(), window);
    }
    draw(list.gui, window);

    pages_.end_frame();
}

void Renderer::release_freed_surfaces(const rt::DrawList& list) {
    backings_.resize(list.surfaces.size());
    for (std::size_t index = 0; index < backings_.size(); ++index) {
        if (!list.surfaces[index].in_use) backings_[index] = {};
    }
}

// Surfaces are finished before anything that shows them is begun, so no target is ever left and taken up again.
void Renderer::refresh_surfaces_in(const rt::Picture& picture, const rt::DrawList& list, Vec2 screen_pixels) {
    for (const rt::Batch& batch : picture.batches) {
        const rt::Source source = batch.material.source;
        if (source.type == rt::Source::surface) refresh_surface(source.index, list, screen_pixels);
    }
}

void Renderer::refresh_surface(int index, const rt::DrawList& list, Vec2 screen_pixels) {
    const rt::Surface& surface = list.surfaces[index];
    if (!surface.in_use) return;
    Backing& backing = backings_[index];
    const Vec2 size = index == rt::DrawList::screen ? screen_pixels
                                                    : letterbox(screen_pixels * surface.sharpness, surface.size).size();
    if (backing.size == size && backing.revision == surface.revision) return;

    if (backing.size != size) {
        backing = {gl::make_texture(GL_RGBA, whole(size.x), whole(size.y), nullptr), gl::Framebuffer::create(), size};
        glBindFramebuffer(GL_FRAMEBUFFER, backing.framebuffer.name());
        glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, backing.texture.name(), 0);
    }
    // Marked as done before going deeper: a surface that shows itself, or two that show each
    // other, then stop at the check above instead of recursing without end.
    backing.revision = surface.revision;
    refresh_surfaces_in(surface.picture, list, screen_pixels);

    glBindFramebuffer(GL_FRAMEBUFFER, backing.framebuffer.name());
    fill(surface.picture.background, surface.picture.background_alpha);
    draw(surface.picture, {Rect::sized({}, size), true});
}

void Renderer::copy_screen_to(const Rect& area) {
    glBindFramebuffer(GL_READ_FRAMEBUFFER, backings_[rt::DrawList::screen].framebuffer.name());
    // The target's bottom and top are swapped to turn the image over, since row 0 is the surface's
    // top but the window's bottom.
    glBlitFramebuffer(0, 0, whole(area.width()), whole(area.height()), whole(area.left), whole(area.bottom),
                      whole(area.right), whole(area.top), GL_COLOR_BUFFER_BIT, GL_NEAREST);
    glBindFramebuffer(GL_READ_FRAMEBUFFER, 0);
}

void Renderer::draw(const rt::Picture& picture, const Target& target) {
    batcher_.plan(picture);
    const auto upload = [](GLenum buffer, auto items) {
        glBufferData(buffer, static_cast<GLsizeiptr>(items.size_bytes()), items.data(), GL_STREAM_DRAW);
    };
    upload(GL_ARRAY_BUFFER, pages_.place(picture));
    upload(GL_ELEMENT_ARRAY_BUFFER, batcher_.indices());
    const Rect& area = target.area;
    glViewport(whole(area.left), whole(area.top), whole(area.width()), whole(area.height()));

    for (const Batcher::Call& call : batcher_.calls()) {
        const rt::Material& material = *call.material;
        const GLuint texture = texture_of(material.source);
        if (material.source.type == rt::Source::surface && texture == 0) continue;  // freed since it was drawn

        const gl::Program& program = shaders_.program(material.shader, material.source.type);
        program.use(target.top_row_first);
        if (material.shader) program.set(picture.uniforms[material.uniforms]);
        glBindTexture(GL_TEXTURE_2D, texture);
        set_blend(material.blend);
        set_clip(material.clip, area, target.top_row_first);
        // GL wants the start in bytes: a first index of 12 is byte 48.
        glDrawElements(GL_TRIANGLES, call.index_count, GL_UNSIGNED_INT, offset(call.first_index * sizeof(GLuint)));
        ++draw_calls_;
    }
    // A clip left on would also limit the clear that begins the next target.
    glDisable(GL_SCISSOR_TEST);
}

GLuint Renderer::texture_of(rt::Source source) {
    switch (source.type) {
        case rt::Source::page: return pages_.page(source.index);
        case rt::Source::text: return pages_.font();
        case rt::Source::surface: return backings_[source.index].texture.name();
        case rt::Source::solid: break;
    }
    return 0;
}

}  // namespace platform
