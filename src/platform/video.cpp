#include "platform/video.hpp"

#include <algorithm>
#include <cmath>
#include <ranges>
#include <string_view>

#include <SDL.h>

#include "platform/letterbox.hpp"
#include "platform/x_refusals.hpp"
#include "runtime/fatal_error.hpp"

#ifdef __SANITIZE_ADDRESS__
// Keeps the graphics driver loaded. Once it is gone, the leak checker takes all that its globals held for the game's.
extern "C" int dlclose(void* /*library*/) {
    return 0;
}
#endif

namespace platform {
namespace {

/// The graphics driver's own words stay in the middle, for whoever mends it; the line ends with what the player can do.
[[noreturn]] void no_gles(const std::string& what, const std::string& refusal) {
    const std::string refused = refusal.empty() ? "" : ", after the X server refused " + refusal;
    throw rt::FatalError(what + ", which the game draws with (" + SDL_GetError() + refused + ")",
                         "Install or update the system's graphics drivers, then start the game again.");
}

bool is_set(const char* variable) {
    const char* value = SDL_getenv(variable);
    return value && *value;
}

bool has_video_driver(std::string_view name) {
    for (int driver = 0; driver < SDL_GetNumVideoDrivers(); ++driver) {
        const std::string_view known = SDL_GetVideoDriver(driver);
        if (known.size() == name.size() && SDL_strncasecmp(known.data(), name.data(), name.size()) == 0) return true;
    }
    return false;
}

/// SDL tries each driver of the list that it has, and where it has none of them, no display is even looked for.
bool names_no_video_driver(std::string_view list) {
    return std::ranges::none_of(std::views::split(list, ','), [](const auto name) {
        return has_video_driver(std::string_view(name.begin(), name.end()));
    });
}

/// Says what the player can do about it: the drivers' own words would only hide that.
[[noreturn]] void no_display() {
    if (const char* named = SDL_getenv("SDL_VIDEODRIVER"); named && *named && names_no_video_driver(named)) {
        throw rt::FatalError(
            "SDL_VIDEODRIVER names the video driver " + std::string(named) + ", which this system does not have",
            "Unset SDL_VIDEODRIVER, or set it to a video driver that the system has, then start the "
            "game again.");
    }
    if (!is_set("DISPLAY") && !is_set("WAYLAND_DISPLAY")) {
        throw rt::FatalError("no graphical display was found (neither DISPLAY nor WAYLAND_DISPLAY is set)",
                             "Start the game from a desktop.");
    }
    const std::string variable = is_set("WAYLAND_DISPLAY") ? "WAYLAND_DISPLAY" : "DISPLAY";
    throw rt::FatalError("the display " + std::string(SDL_getenv(variable.c_str())) +
                             " cannot be opened, so the game has nowhere to show its window",
                         "Start it from a desktop, or set " + variable + " to a display that is running.");
}

/// With no display to be had, SDL settles for a driver that shows nothing, and the game would run unseen.
bool fell_back_on_no_display() {
    const std::string_view driver = SDL_GetCurrentVideoDriver();
    return !SDL_GetHint(SDL_HINT_VIDEODRIVER) && (driver == "offscreen" || driver == "dummy");
}

SDL_Window* open_window(const std::string& title, rt::Rect place) {
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);
    for (const auto channel : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE}) SDL_GL_SetAttribute(channel, 8);
    const auto pixels = [](double length) { return static_cast<int>(std::lround(length)); };
    return SDL_CreateWindow(title.c_str(), pixels(place.left), pixels(place.top), pixels(place.width()),
                            pixels(place.height()),
                            SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
}

/// The part of the first display, where the window opens, that the desktop's panels leave free. A window in memory has
/// all the room that it asks for.
rt::Rect free_area(Video::Output output, rt::Vec2 wanted) {
    SDL_Rect area;
    const bool known = output == Video::Output::display && SDL_GetDisplayUsableBounds(0, &area) == 0;
    if (!known) return rt::Rect::sized({}, wanted);
    return rt::Rect::sized({static_cast<double>(area.x), static_cast<double>(area.y)},
                           {static_cast<double>(area.w), static_cast<double>(area.h)});
}

rt::Vec2 measured(SDL_Window* window, void (*measure)(SDL_Window*, int*, int*)) {
    int width = 1;
    int height = 1;
    measure(window, &width, &height);
    return {static_cast<double>(width), static_cast<double>(height)};
}

/// The desktop frames a window as it is first shown, and says so in an event that may take a moment to come. With no
/// frame at all it never comes, so the wait is short.
Frame frame_of(SDL_Window* window) {
    int top = 0;
    int left = 0;
    int bottom = 0;
    int right = 0;
    for (int tries = 0; tries < 10 && top + left + bottom + right == 0; ++tries) {
        if (tries > 0) SDL_Delay(10);
        SDL_PumpEvents();
        if (SDL_GetWindowBordersSize(window, &top, &left, &bottom, &right) != 0) return {};
    }
    return {static_cast<double>(top), static_cast<double>(left), static_cast<double>(bottom),
            static_cast<double>(right)};
}

/// Where the frame reaches out of the free area, the title bar or an edge is lost, so the window shrinks to fit inside
/// with it.
void fit_frame(SDL_Window* window, rt::Vec2 wanted, rt::Rect free) {
    const Frame frame = frame_of(window);
    int x = 0;
    int y = 0;
    SDL_GetWindowPosition(window, &x, &y);
    const rt::Vec2 size = measured(window, SDL_GetWindowSize);
    const rt::Rect framed{x - frame.left, y - frame.top, x + size.x + frame.right, y + size.y + frame.bottom};
    if (framed.cut_to(free) == framed) return;

    const rt::Rect place = placed_window(wanted, free, frame);
    SDL_SetWindowSize(window, static_cast<int>(place.width()), static_cast<int>(place.height()));
    SDL_SetWindowPosition(window, static_cast<int>(place.left), static_cast<int>(place.top));
}

}  // namespace

Video::Video(Output output) {
    if (output == Output::memory) {
        SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
        // Nobody reads the events of a tool, so an interrupt turned into one would never stop it.
        SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    }
#ifdef SDL_VIDEO_DRIVER_WAYLAND
    // Wayland cannot work without that folder, and trying it prints a complaint that has nothing to do with the game.
    if (!SDL_getenv("XDG_RUNTIME_DIR")) SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "x11,kmsdrm", SDL_HINT_DEFAULT);
#endif
    SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
    XRefusals::listen();
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) no_display();
    if (fell_back_on_no_display()) {
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        no_display();
    }
}

Video::~Video() {
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

GlWindow::GlWindow(Video::Output output, const std::string& title, rt::Vec2 size)
    : video_(output), window_(nullptr, SDL_DestroyWindow), context_(nullptr, SDL_GL_DeleteContext) {
    // A refusal on the way may still leave SDL a way that works, as EGL where GLX has failed.
    XRefusals refusals;
    const rt::Rect free = free_area(output, size);
    window_.reset(open_window(title, placed_window(size, free, {})));
    if (!window_) no_gles("no window can be opened for OpenGL ES 3", refusals.first(nullptr));
    if (output == Video::Output::display) fit_frame(get(), size, free);
    context_.reset(SDL_GL_CreateContext(get()));
    if (!context_) no_gles("the graphics driver does not offer OpenGL ES 3", refusals.first(get()));
    refusals.made(get());
}

void GlWindow::make_current() const {
    SDL_GL_MakeCurrent(get(), context_.get());
}

rt::Vec2 GlWindow::pixel_size() const {
    return measured(get(), SDL_GL_GetDrawableSize);
}

rt::Vec2 GlWindow::size() const {
    return measured(get(), SDL_GetWindowSize);
}

}  // namespace platform
