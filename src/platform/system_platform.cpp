/*
 * Answers for the real machine: clock, randomness, display size, rumble and messages, mostly
 * through SDL. One motor is opened at construction and shared by all calls to `vibrate` until the
 * destructor closes it. Without a motor the rest still works and `vibrate` does nothing.
 */
#include "platform/system_platform.hpp"

#include <algorithm>
#include <random>
#include <string_view>

#include <SDL.h>

#include "platform/terminal.hpp"
#include "runtime/fatal_error.hpp"

namespace platform {
namespace {

SDL_Haptic* open_motor() {
    if (SDL_InitSubSystem(SDL_INIT_HAPTIC) != 0) return nullptr;
    for (int device = 0; device < SDL_NumHaptics(); ++device) {
        SDL_Haptic* motor = SDL_HapticOpen(device);
        if (!motor) continue;
        if (SDL_HapticRumbleInit(motor) == 0) return motor;
        // This device opened but cannot rumble, so it is given back before the next is tried.
        SDL_HapticClose(motor);
    }
    return nullptr;
}

}  // namespace

SystemPlatform::SystemPlatform() : motor_(open_motor()) {}

SystemPlatform::~SystemPlatform() {
    // The motor must close before its subsystem stops; `video_` is destroyed after this body.
    if (motor_) SDL_HapticClose(motor_);
    SDL_QuitSubSystem(SDL_INIT_HAPTIC);
}

std::int64_t SystemPlatform::microseconds() const {
    return std::chrono::duration_cast<std::chrono::microseconds>(std::chrono::steady_clock::now() - start_).count();
}

std::uint64_t SystemPlatform::entropy() {
    std::random_device device;
    return std::uniform_int_distribution<std::uint64_t>()(device);
}

rt::Vec2 SystemPlatform::display_size() const {
    SDL_DisplayMode mode;
    if (SDL_GetDesktopDisplayMode(0, &mode) != 0 || mode.w <= 0 || mode.h <= 0) {
        throw rt::FatalError(std::string("cannot measure the display (") + SDL_GetError() + ")",
                             "Start the game from a desktop whose display is running.");
    }
    return {static_cast<double>(mode.w), static_cast<double>(mode.h)};
}

bool SystemPlatform::on_windows() const {
    return std::string_view(SDL_GetPlatform()) == "Windows";
}

void SystemPlatform::say(std::string_view line) {
    platform::say(line);
}

void SystemPlatform::vibrate(int milliseconds, int strength) {
    // SDL takes the length unsigned, so -1 would become its value for endless rumble.
    if (!motor_ || milliseconds <= 0) return;
    // SDL wants 0 to 1: a strength of 128 gives about 0.5, and 300 counts as 255.
    SDL_HapticRumblePlay(motor_, static_cast<float>(std::clamp(strength, 0, 255)) / 255, milliseconds);
}

}  // namespace platform
