/*
 * Joins an SDL window, its renderer and the player's controls into one loop of `poll` and `show`.
 * `show` draws a list and keeps its GUI size, which the next `poll` hands to the controls together
 * with the window's size. Closing is remembered in `open_`, which is never set back to true.
 */
#include "platform/window.hpp"

#include <algorithm>
#include <cmath>

#include <SDL.h>

#include "platform/gl/renderer.hpp"
#include "runtime/graphics/sprite.hpp"

namespace platform {
namespace {

constexpr int smallest_width = 320;
constexpr int smallest_height = 180;

// Cuts the icon's first frame out of its atlas page, working on the page's pixels in a local
// buffer.
void set_icon(SDL_Window* window, const rt::Atlas& atlas, rt::SpriteId icon) {
    const rt::SpriteFrame& frame = atlas[icon].frames.at(0);
    const rt::AtlasPage& page = atlas.pages().at(frame.page);
    auto pixels = rt::read_pixels(page);
    // Pages are premultiplied and icons are not.
    for (std::size_t pixel = 0; pixel < pixels.size(); pixel += 4) {
        const int alpha = pixels[pixel + 3];
        // Divides the alpha back out: 64 at alpha 128 becomes 64 * 255 / 128 = 127. Clear pixels
        // are skipped, as they would divide by zero.
        for (std::size_t at = pixel; alpha > 0 && at < pixel + 3; ++at) pixels[at] = pixels[at] * 255 / alpha;
    }

    const auto texels = [](double share, int size) { return static_cast<int>(std::lround(share * size)); };
    const int first = texels(frame.uv.top, page.height) * page.width + texels(frame.uv.left, page.width);
    // The surface borrows `pixels` and copies nothing. Its pitch is a whole page row, so each step
    // down lands on the icon's next row and not on its neighbour in the atlas.
    SDL_Surface* picture = SDL_CreateRGBSurfaceWithFormatFrom(
        &pixels.at(std::size_t{4} * first), texels(frame.uv.width(), page.width),
        texels(frame.uv.height(), page.height), 32, 4 * page.width, SDL_PIXELFORMAT_RGBA32);
    SDL_SetWindowIcon(window, picture);
    SDL_FreeSurface(picture);
}

}  // namespace

// `window_` is declared before `renderer_`, so the GL context exists before the renderer is built
// and outlives it.
Window::Window(const WindowLook& look, const std::filesystem::path& baked, const rt::Atlas& atlas,
               const rt::Typeface& typeface)
    : window_(Video::Output::display, look.title, look.size),
      renderer_(std::make_unique<Renderer>(baked, atlas, typeface)),
      gui_size_(look.size) {
    if (look.icon) set_icon(window_.get(), atlas, look.icon);
    SDL_SetWindowMinimumSize(window_.get(), smallest_width, smallest_height);
    // Nothing is typed, and an input method would hold keys back to compose letters from them.
    SDL_StopTextInput();
    // A late frame may tear rather than wait for the next refresh, where the driver allows it.
    if (SDL_GL_SetSwapInterval(-1) != 0) SDL_GL_SetSwapInterval(1);
}

// Defined here because `Renderer` is only declared in the header, and `unique_ptr` needs the whole
// type to delete it.
Window::~Window() = default;

void Window::centre() {
    SDL_Window* window = window_.get();
    if ((SDL_GetWindowFlags(window) & (SDL_WINDOW_MAXIMIZED | SDL_WINDOW_FULLSCREEN)) != 0) return;
    // SDL gives a negative index on failure; the first display then stands in.
    const int display = std::max(SDL_GetWindowDisplayIndex(window), 0);
    SDL_SetWindowPosition(window, SDL_WINDOWPOS_CENTERED_DISPLAY(display), SDL_WINDOWPOS_CENTERED_DISPLAY(display));
}

bool Window::poll(rt::Input& input) {
    for (SDL_Event event; SDL_PollEvent(&event) != 0;) {
        if (event.type == SDL_QUIT) open_ = false;
        // Set anew for each event, since a resize may come in the middle of a batch.
        controls_.set_sizes(window_.size(), gui_size_);
        controls_.handle(event, input);
    }
    return open_;
}

void Window::show(const rt::DrawList& list) {
    gui_size_ = list.gui_size;
    if ((SDL_GetWindowFlags(window_.get()) & SDL_WINDOW_MINIMIZED) != 0) return;
    renderer_->render(list, window_.pixel_size());
    SDL_GL_SwapWindow(window_.get());
}

}  // namespace platform
