/*
 * Draws lists on a window held in memory and gives the result as RGB bytes or a PNG file. Methods
 * that call GL make this window's context current first, as another may have been made current
 * since.
 */
#include "platform/offscreen_renderer.hpp"

#include <algorithm>

#include <GLES3/gl3.h>
#include <stb_image_write.h>

#include "platform/gl/renderer.hpp"
#include "runtime/fatal_error.hpp"

namespace platform {

OffscreenRenderer::OffscreenRenderer(const std::filesystem::path& baked, const rt::Atlas& atlas,
                                     const rt::Typeface& typeface, int width, int height)
    : width_(width),
      height_(height),
      window_(Video::Output::memory, "", {static_cast<double>(width), static_cast<double>(height)}),
      renderer_(std::make_unique<Renderer>(baked, atlas, typeface)) {}

OffscreenRenderer::~OffscreenRenderer() {
    // The renderer is destroyed after this body, and its GL objects can only be deleted in their
    // own context.
    window_.make_current();
}

void OffscreenRenderer::render(const rt::DrawList& list) {
    window_.make_current();
    renderer_->render(list, window_.size());
    // Waits until the drawing is done.
    glFinish();
}

int OffscreenRenderer::draw_calls() const {
    return renderer_->draw_calls();
}

int OffscreenRenderer::rows_held(int page) const {
    return renderer_->rows_held(page);
}

std::vector<std::uint8_t> OffscreenRenderer::pixels() const {
    const std::size_t columns = width_;
    const std::size_t rows = height_;
    std::vector<std::uint8_t> bottom_up(columns * rows * 4);
    window_.make_current();
    glReadPixels(0, 0, width_, height_, GL_RGBA, GL_UNSIGNED_BYTE, bottom_up.data());

    std::vector<std::uint8_t> picture(columns * rows * 3);
    for (std::size_t y = 0; y < rows; ++y) {
        for (std::size_t x = 0; x < columns; ++x) {
            // GL's first row is the bottom one, so rows are flipped: of 3 rows, y = 0 reads row 2.
            // Alpha is dropped.
            std::copy_n(&bottom_up[((rows - 1 - y) * columns + x) * 4], 3, &picture[(y * columns + x) * 3]);
        }
    }
    return picture;
}

void OffscreenRenderer::save_png(const std::filesystem::path& file) const {
    // A stride of 0 means rows without gaps.
    if (stbi_write_png(file.c_str(), width_, height_, 3, pixels().data(), 0) == 0) {
        throw rt::FatalError("cannot write " + file.string());
    }
}

}  // namespace platform
