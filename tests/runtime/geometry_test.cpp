/*
 * Checks the angle helpers: with y pointing down, 90 degrees leads up, to (0, -10).
 */
#include "runtime/geometry.hpp"

#include <gtest/gtest.h>

namespace rt {

TEST(Geometry, AnglesRunCounterClockwiseWithYDown) {
    EXPECT_EQ(polar(10, 90), (Vec2{0, -10}));
    EXPECT_EQ(rotated({10, 0}, 90), (Vec2{0, -10}));
    EXPECT_DOUBLE_EQ(direction_of({0, 1}), 270);
    EXPECT_DOUBLE_EQ(angle_difference(10, 350), 20);
    // Adding 360 to -1e-20 rounds to 360 itself, which is outside the range.
    EXPECT_LT(wrap_degrees(-1e-20), 360);
}

}  // namespace rt
