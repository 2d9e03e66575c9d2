#pragma once

#include <string>

struct SDL_Window;

namespace platform {

/// The X server's refusals while the window and its drawing context are made. Xlib's own answer to one is to print
/// it and end the game, in words that say nothing of what to do, before the game can say it in its own.
class XRefusals {
public:
    /// Before SDL's video starts, so that the handler that SDL puts in front hands refusals on to ours.
    static void listen();

    /// From now on refusals are noted here.
    XRefusals();
    XRefusals(const XRefusals&) = delete;
    XRefusals& operator=(const XRefusals&) = delete;

    /// The first since then, in the server's words, or nothing; once it has answered all that was asked through the
    /// window's connection, where there is a window.
    std::string first(SDL_Window* window);
    /// The window and its context are made: from now on a refusal ends the game, as before. Where making them fails
    /// this never comes, so that what the game says is its last word.
    void made(SDL_Window* window);
};

}  // namespace platform
