/*
 * Feeds hand-made SDL events to the controls and reads the resulting input. Every event goes
 * through one helper that also begins a step, so its effect can be checked straight away. The
 * tests cover the mapping through the letterbox, the sharing out of touch points among mouse and
 * fingers, and the release on losing focus.
 */
#include "platform/controls.hpp"

#include <SDL.h>
#include <gtest/gtest.h>

namespace platform {
namespace {

class ControlsTest : public testing::Test {
protected:
    /// Bars of 100 at the left and right.
    ControlsTest() { controls.set_sizes({1160, 540}, {1920, 1080}); }

    void send(const SDL_Event& event) {
        controls.handle(event, input);
        // A new step after each event is what turns it into pressed, held or released.
        input.begin_step();
    }
    void finger(Uint32 type, SDL_FingerID id, float y = 0) {
        send({.tfinger = {.type = type, .touchId = 1, .fingerId = id, .x = 0.5, .y = y}});
    }
    void click(Uint32 type, Uint8 button = SDL_BUTTON_LEFT, Uint32 device = 0) {
        // (110 - 100) * 2 = 20 and 270 * 2 = 540, the position expected below.
        send({.button = {.type = type, .which = device, .button = button, .x = 110, .y = 270}});
    }

    Controls controls;
    rt::Input input;
};

TEST_F(ControlsTest, TheLeftButtonIsTouchPointZeroSeenThroughTheLetterbox) {
    click(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_RIGHT);
    // SDL marks mouse events that it makes out of touches with this device, so taking them too
    // would count a finger twice.
    click(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_LEFT, SDL_TOUCH_MOUSEID);
    EXPECT_FALSE(input.touch().held);

    click(SDL_MOUSEBUTTONDOWN);
    EXPECT_TRUE(input.touch().pressed);
    EXPECT_EQ(input.touch().position, (rt::Vec2{20, 540}));
    click(SDL_MOUSEBUTTONUP);
    EXPECT_TRUE(input.touch().released);
}

TEST_F(ControlsTest, AFingerKeepsItsPointAndASixthIsIgnored) {
    // Six fingers, 70 to 75, for five points: 70 gets point 0, and 75 gets none.
    for (int id = 70; id < 76; ++id) finger(SDL_FINGERDOWN, id);
    // The mouse shares point 0 with the first finger, but its release must not lift that finger.
    click(SDL_MOUSEBUTTONUP);
    EXPECT_TRUE(input.touch(0).held);

    finger(SDL_FINGERUP, 71);
    finger(SDL_FINGERMOTION, 72, 0.25);
    finger(SDL_FINGERMOTION, 75, 1);
    EXPECT_FALSE(input.touch(1).held);
    // Fingers come as fractions of the window: 0.5 of 1160 is 580, and (580 - 100) * 2 = 960; 0.25
    // of 540 is 135, doubled 270.
    EXPECT_EQ(input.touch(2).position, (rt::Vec2{960, 270}));

    finger(SDL_FINGERDOWN, 99);
    // The new finger takes point 1, which finger 71 gave up.
    EXPECT_TRUE(input.touch(1).pressed);
}

TEST_F(ControlsTest, KeysGoByPositionAndLosingFocusReleasesEverything) {
    // The key sits where D is, though the layout gives it another letter, so the scancode must
    // decide.
    send({.key = {.type = SDL_KEYDOWN, .keysym = {.scancode = SDL_SCANCODE_D, .sym = U'в'}}});
    finger(SDL_FINGERDOWN, 7);
    EXPECT_TRUE(input.held(rt::Key::D));

    send({.window = {.type = SDL_WINDOWEVENT, .event = SDL_WINDOWEVENT_FOCUS_LOST}});
    EXPECT_FALSE(input.held(rt::Key::D));
    EXPECT_FALSE(input.touch().held);
    // Finger 7 was not lifted by an event of its own, yet point 0 must be free again.
    finger(SDL_FINGERDOWN, 8);
    EXPECT_TRUE(input.touch(0).pressed);
}

}  // namespace
}  // namespace platform
