/*
 * Starts the game, runs its loop until the window closes, and turns a failure into a message and
 * an exit code. Each round takes input, advances the game by as many steps as are due, and shows
 * one picture.
 */
#include <cstdio>
#include <exception>
#include <string>
#include <utility>

#include "art/window.hpp"
#include "frame/content.hpp"
#include "frame/game.hpp"
#include "platform/audio/speakers.hpp"
#include "platform/folders.hpp"
#include "platform/frame_pacer.hpp"
#include "platform/system_platform.hpp"
#include "platform/terminal.hpp"
#include "platform/window.hpp"
#include "runtime/fatal_error.hpp"

namespace {

constexpr const char* title = "Vorn Kelmara 2";

void play() {
    // The later objects are built from the earlier ones, and locals are destroyed in reverse, so
    // the window and speakers go before the game and its content.
    platform::SystemPlatform machine;
    const vk::Content content(platform::find_baked_assets());
    vk::Game game(content, machine, platform::save_file_path("savedata.ini"));
    game.start();

    const rt::Assets& assets = content.assets;
    platform::Window window({title, game.window_size, vk::sp_window_icon}, assets.folder, assets.atlas,
                            assets.typeface);
    const auto speakers = platform::open_speakers();
    if (!speakers) {
        platform::say(
            "no sound device could be opened, so the game plays silent. To hear it, check that speakers or headphones "
            "are connected and that the system's sound works, then start the game again.");
    }

    platform::FramePacer pacer;
    for (int steps = 1; window.poll(game.input); steps = pacer.wait_for_steps()) {
        // If 3 steps are due, the game advances three times but is shown once, which lets it catch
        // up after a slow picture.
        for (int i = 0; i < steps; ++i) game.step(speakers.get());
        // Reads the request and clears it, so the window is centred once for each.
        if (std::exchange(game.centre_window, false)) window.centre();
        window.show(game.canvas.list());
    }
}

}  // namespace

int main() {
    // Where the cause alone is known, it is in the game's own files: the drivers and the desktop say what to do.
    constexpr const char* reinstall = "The game's own files are missing or damaged: build or install it again.";
    try {
        play();
        return 0;
    } catch (const rt::FatalError& error) {
        // The advice to reinstall is added only where the error gives none. A full stop is put in
        // between, so such a message should come without its own.
        platform::say(error.says_what_to_do() ? std::string(error.what())
                                              : error.what() + std::string(". ") + reinstall);
    } catch (const std::exception& error) {
        platform::say("the game has stopped (" + std::string(error.what()) +
                      "). Start it again, and if this comes back, build or install it again.");
    }
    return 1;
}
