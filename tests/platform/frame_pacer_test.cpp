/*
 * Drives the pacer with a made-up clock, so that 100 seconds pass at once. Each turn sleeps for
 * the rest it asks for, takes the steps due and moves on to the next screen refresh.
 */
#include "platform/frame_pacer.hpp"

#include <gtest/gtest.h>

namespace platform {
namespace {

using namespace std::chrono_literals;
using Clock = FramePacer::Clock;

TEST(FramePacer, RunsSixtyStepsASecondAtAnyRefreshRateAndNeverWakesForNothing) {
    for (const double hertz : {24.0, 30.0, 59.94, 60.0, 75.0, 144.0, 100000.0}) {
        const auto refresh = std::chrono::duration_cast<Clock::duration>(1s / hertz);
        Clock::time_point now;
        FramePacer pacer(now);
        int steps = 0;
        while (now.time_since_epoch() < 100s) {
            now += pacer.rest(now);
            const int due = pacer.take_steps(now);
            // Waking with no step due would be a wasted frame.
            ASSERT_GE(due, 1) << hertz;
            steps += due;
            now += 2ms;
            // Rounds up to the next refresh: at 60 Hz, 2 ms of work is followed by about 14.7 ms
            // of waiting.
            now += refresh - now.time_since_epoch() % refresh;
        }
        EXPECT_NEAR(steps, 6000, 3) << hertz;
    }
}

TEST(FramePacer, ForgetsMostOfALongStall) {
    Clock::time_point now;
    FramePacer pacer(now);
    now += 10s;
    // Ten seconds would be 600 steps; the rest beyond the limit is dropped, not carried over.
    EXPECT_EQ(pacer.take_steps(now), FramePacer::most_steps_a_frame);
    EXPECT_GT(pacer.rest(now), 16ms);
    EXPECT_EQ(pacer.take_steps(now + pacer.rest(now)), 1);
}

}  // namespace
}  // namespace platform
