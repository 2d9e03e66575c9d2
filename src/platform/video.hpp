#pragma once

#include <memory>
#include <string>

#include "runtime/geometry.hpp"

struct SDL_Window;

namespace platform {

/// Keeps SDL's video running for as long as it lives. Throws `FatalError` where there is no display.
class Video {
public:
    enum class Output { display, memory };

    explicit Video(Output output = Output::display);
    Video(const Video&) = delete;
    Video& operator=(const Video&) = delete;
    ~Video();
};

/// A window with an OpenGL ES 3 context. On the display it is made to fit the desktop. Throws `FatalError`.
class GlWindow {
public:
    GlWindow(Video::Output output, const std::string& title, rt::Vec2 size);

    SDL_Window* get() const { return window_.get(); }
    void make_current() const;
    /// On a dense display a window has more pixels than its size says.
    rt::Vec2 pixel_size() const;
    rt::Vec2 size() const;

private:
    Video video_;
    std::unique_ptr<SDL_Window, void (*)(SDL_Window*)> window_;
    std::unique_ptr<void, void (*)(void*)> context_;
};

}  // namespace platform
