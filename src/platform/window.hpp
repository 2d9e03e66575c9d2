#pragma once

#include <filesystem>
#include <memory>
#include <string>

#include "platform/controls.hpp"
#include "platform/video.hpp"
#include "runtime/id.hpp"

namespace rt {
class Atlas;
class Typeface;
struct DrawList;
}  // namespace rt

namespace platform {

class Renderer;

struct WindowLook {
    std::string title;
    rt::Vec2 size;
    rt::SpriteId icon;
};

/// The game's window: resizable and letterboxed. It opens at the size asked where that fits the desktop, frame and all,
/// and else at the largest of the same shape that does. Throws `FatalError`.
class Window {
public:
    Window(const WindowLook& look, const std::filesystem::path& baked, const rt::Atlas& atlas,
           const rt::Typeface& typeface);
    ~Window();

    /// Hands `input` all that has happened since the last call. False once the player has closed the window.
    bool poll(rt::Input& input);
    void show(const rt::DrawList& list);
    /// On the display that it is on. A window that fills its display stays as it is.
    void centre();

private:
    GlWindow window_;
    std::unique_ptr<Renderer> renderer_;
    Controls controls_;
    rt::Vec2 gui_size_;
    bool open_ = true;
};

}  // namespace platform
