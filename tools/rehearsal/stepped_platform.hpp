#pragma once

#include <cstdint>
#include <iostream>
#include <string_view>

#include "runtime/platform.hpp"
#include "runtime/steps.hpp"

namespace vk {

/// A machine on which one seed and one input give one run: its clock moves only when told to, a step at a time.
class SteppedPlatform final : public rt::Platform {
public:
    SteppedPlatform(std::uint64_t seed, rt::Vec2 display) : seed_(seed), display_(display) {}

    void tick() { ++steps_; }

    std::int64_t microseconds() const override { return steps_ * 1'000'000 / rt::steps_per_second; }
    std::uint64_t entropy() override {
        return (seed_ << 40U) ^ (++reseedings_ << 20U) ^ static_cast<std::uint64_t>(steps_);
    }
    rt::Vec2 display_size() const override { return display_; }
    bool on_windows() const override { return windows; }
    void vibrate(int /*milliseconds*/, int /*strength*/) override {}
    /// On the log, which a tool that prints only its findings turns off.
    void say(std::string_view line) override { std::clog << line << '\n'; }

    bool windows = false;  ///< Which system it plays.

private:
    std::uint64_t seed_;
    rt::Vec2 display_;
    std::int64_t steps_ = 0;
    std::uint64_t reseedings_ = 0;
};

}  // namespace vk
