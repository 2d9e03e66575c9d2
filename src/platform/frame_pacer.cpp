/*
 * Counts steps from one fixed start, so the rounding of single frames does not add up.
 */
#include "platform/frame_pacer.hpp"

#include <algorithm>
#include <thread>

namespace platform {

FramePacer::Clock::duration FramePacer::rest(Clock::time_point now) const {
    return std::max(start_ + std::chrono::ceil<Clock::duration>(taken_) - now, Clock::duration::zero());
}

int FramePacer::take_steps(Clock::time_point now) {
    const Steps due = std::chrono::floor<Steps>(now - start_) + Steps{1} - taken_;
    // Takes all that are due even when fewer are returned: of 10, 4 are run and 6 dropped.
    taken_ += due;
    return static_cast<int>(std::min<std::int64_t>(due.count(), most_steps_a_frame));
}

int FramePacer::wait_for_steps() {
    std::this_thread::sleep_for(rest(Clock::now()));
    return std::max(take_steps(Clock::now()), 1);
}

}  // namespace platform
