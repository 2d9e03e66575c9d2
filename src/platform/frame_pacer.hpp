#pragma once

#include <chrono>
#include <cstdint>
#include <ratio>

#include "runtime/steps.hpp"

namespace platform {

/// Keeps the game at its steady pace on a display of any refresh rate. Each frame: sleep for `rest`, run `take_steps`
/// steps, show the last of them.
class FramePacer {
public:
    using Clock = std::chrono::steady_clock;

    /// A machine that falls further behind than this plays slower instead of skipping ever more frames.
    static constexpr int most_steps_a_frame = 4;

    explicit FramePacer(Clock::time_point now = Clock::now()) : start_(now) {}

    /// How long until the next step is due.
    Clock::duration rest(Clock::time_point now) const;
    /// The steps that have come due since the last call.
    int take_steps(Clock::time_point now);

    /// Both of the above on the real clock. Returns at least 1.
    int wait_for_steps();

private:
    using Steps = std::chrono::duration<std::int64_t, std::ratio<1, rt::steps_per_second>>;

    Clock::time_point start_;
    Steps taken_{0};
};

}  // namespace platform
