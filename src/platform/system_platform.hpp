#pragma once

#include <chrono>
#include <filesystem>

#include "platform/video.hpp"
#include "runtime/platform.hpp"

struct _SDL_Haptic;  // NOLINT(bugprone-reserved-identifier): SDL's name

namespace platform {

/// The machine that the game really runs on. Throws `FatalError` where there is no display.
class SystemPlatform final : public rt::Platform {
public:
    SystemPlatform();
    ~SystemPlatform() override;

    std::int64_t microseconds() const override;
    std::uint64_t entropy() override;
    rt::Vec2 display_size() const override;
    bool on_windows() const override;
    void vibrate(int milliseconds, int strength) override;
    void say(std::string_view line) override;

private:
    std::chrono::steady_clock::time_point start_ = std::chrono::steady_clock::now();
    Video video_;
    _SDL_Haptic* motor_ = nullptr;
};

}  // namespace platform
