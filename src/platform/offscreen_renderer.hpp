#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <vector>

#include "platform/video.hpp"

namespace rt {
class Atlas;
class Typeface;
struct DrawList;
}  // namespace rt

namespace platform {

class Renderer;

/// Renders as the window does, but needs no display. Like a window, it serves one canvas. Throws `FatalError`.
class OffscreenRenderer {
public:
    OffscreenRenderer(const std::filesystem::path& baked, const rt::Atlas& atlas, const rt::Typeface& typeface,
                      int width, int height);
    ~OffscreenRenderer();

    /// Returns when the picture is finished.
    void render(const rt::DrawList& list);
    int draw_calls() const;
    int rows_held(int page) const;
    /// Red, green and blue of the last picture, top row first.
    std::vector<std::uint8_t> pixels() const;
    void save_png(const std::filesystem::path& file) const;

private:
    int width_;
    int height_;
    GlWindow window_;
    std::unique_ptr<Renderer> renderer_;
};

}  // namespace platform
