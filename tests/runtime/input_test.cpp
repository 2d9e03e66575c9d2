#include "runtime/input.hpp"

#include <gtest/gtest.h>

namespace rt {
namespace {

TEST(Input, AKeyThatGoesDownWhileAScreenIsUpIsTheScreensUntilItComesUp) {
    Input input;
    input.key_down(Key::D);
    input.begin_step(false);
    input.key_down(Key::Space);
    input.begin_step(true);
    EXPECT_TRUE(input.held(Key::D)) << "it went down in play";
    EXPECT_FALSE(input.pressed(Key::Space) || input.held(Key::Space));
    EXPECT_TRUE(input.on_screen(Key::Space).pressed);

    input.begin_step(false);
    EXPECT_FALSE(input.held(Key::Space)) << "the screen has gone, but not the key";
    input.key_up(Key::Space);
    input.key_up(Key::D);
    input.begin_step(false);
    EXPECT_FALSE(input.released(Key::Space));
    EXPECT_TRUE(input.on_screen(Key::Space).released);
    EXPECT_TRUE(input.released(Key::D));

    input.key_down(Key::Space);
    input.key_up(Key::Space);
    input.begin_step(true);
    EXPECT_FALSE(input.pressed(Key::Space) || input.released(Key::Space)) << "a tap between two steps";
    EXPECT_TRUE(input.on_screen(Key::Space).pressed && input.on_screen(Key::Space).released);

    input.key_down(Key::Space);
    input.begin_step(false);
    EXPECT_TRUE(input.pressed(Key::Space)) << "the next press is play's";
}

}  // namespace
}  // namespace rt
