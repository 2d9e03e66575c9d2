#include "platform/x_refusals.hpp"

#include <SDL.h>
#include <SDL_syswm.h>
#include <X11/Xlib.h>
#include <fmt/format.h>

namespace platform {
namespace {

/// Xlib calls a plain function, so what that notes has to be where the function can reach it.
struct Listener {
    XErrorHandler xlib = nullptr;
    bool noting = false;
    Display* display = nullptr;
    XErrorEvent first{};
};
Listener listener;

int on_refusal(Display* display, XErrorEvent* error) {
    if (!listener.noting) return listener.xlib ? listener.xlib(display, error) : 0;
    if (!listener.display) {
        listener.display = display;
        listener.first = *error;
    }
    return 0;
}

/// As Xlib would name it. A request of an extension has to be asked of the server, which the handler may not do.
std::string request_name(Display* display, int major, int minor) {
    std::string request = std::to_string(major);
    if (major >= 128) {
        int count = 0;
        char** extensions = XListExtensions(display, &count);
        for (int at = 0; at < count; ++at) {
            int opcode = 0;
            int first_event = 0;
            int first_error = 0;
            if (XQueryExtension(display, extensions[at], &opcode, &first_event, &first_error) && opcode == major) {
                request = fmt::format("{}.{}", extensions[at], minor);
            }
        }
        XFreeExtensionList(extensions);
    }
    char name[128] = "";
    XGetErrorDatabaseText(display, "XRequest", request.c_str(), ("request " + request).c_str(), name, sizeof name);
    return name;
}

/// Refusals come with the server's answers, which Xlib reads only when it waits for one.
void wait_for_answers(SDL_Window* window) {
    SDL_SysWMinfo info;
    SDL_VERSION(&info.version);
    if (window && SDL_GetWindowWMInfo(window, &info) == SDL_TRUE && info.subsystem == SDL_SYSWM_X11) {
        XSync(info.info.x11.display, False);
    }
}

}  // namespace

void XRefusals::listen() {
    if (SDL_WasInit(SDL_INIT_VIDEO) != 0) return;
    const XErrorHandler before = XSetErrorHandler(on_refusal);
    if (before != on_refusal) listener.xlib = before;
}

XRefusals::XRefusals() {
    listener.noting = true;
    listener.display = nullptr;
}

std::string XRefusals::first(SDL_Window* window) {
    wait_for_answers(window);
    if (!listener.display) return {};
    const XErrorEvent& error = listener.first;
    char text[256] = "";
    XGetErrorText(listener.display, error.error_code, text, sizeof text);
    return request_name(listener.display, error.request_code, error.minor_code) + ": " + text;
}

void XRefusals::made(SDL_Window* window) {
    wait_for_answers(window);
    listener.noting = false;
}

}  // namespace platform
