/*
 * Checks who gets to see a key: play, through pressed, held and released, or the screen in front,
 * through on_screen. Key events come in between steps, and begin_step, which is told what is in
 * front, hands them out. A key belongs to what was in front at the step that took in its press,
 * and a change of front does not pass it on.
 */
#include "runtime/input.hpp"

#include <vector>

#include <gtest/gtest.h>

namespace rt {
namespace {

// Screens are plain numbers to Input; these two have to differ from each other and from
// Input::play.
constexpr int bag = 1;
constexpr int bench = 2;

TEST(Input, AKeyThatGoesDownWhileAScreenIsUpIsTheScreensUntilItComesUp) {
    Input input;
    input.key_down(Key::D);
    input.begin_step(Input::play);
    input.key_down(Key::Space);
    // Space went down after the last step, so this step is the one that gives it to the bag.
    input.begin_step(bag);
    EXPECT_TRUE(input.held(Key::D)) << "it went down in play";
    EXPECT_FALSE(input.pressed(Key::Space) || input.held(Key::Space));
    EXPECT_TRUE(input.on_screen(Key::Space).pressed);

    input.begin_step(Input::play);
    EXPECT_FALSE(input.held(Key::Space)) << "the screen has gone, but not the key";
    input.key_up(Key::Space);
    input.key_up(Key::D);
    input.begin_step(Input::play);
    EXPECT_FALSE(input.released(Key::Space) || input.on_screen(Key::Space).released) << "it is nobody's now";
    EXPECT_TRUE(input.released(Key::D));

    // Down and up before a single step: that step reports both, so a quick tap is not lost.
    input.key_down(Key::Space);
    input.key_up(Key::Space);
    input.begin_step(bag);
    EXPECT_FALSE(input.pressed(Key::Space) || input.released(Key::Space)) << "a tap between two steps";
    EXPECT_TRUE(input.on_screen(Key::Space).pressed && input.on_screen(Key::Space).released);

    input.key_down(Key::Space);
    input.begin_step(Input::play);
    EXPECT_TRUE(input.pressed(Key::Space)) << "the next press is play's";
}

// Goes down with one thing in front, comes up with another: only the owner, if it is still in front, sees it go.
TEST(Input, AScreenSeesOnlyTheKeysThatWentDownSinceItCameUp) {
    struct Case {
        const char* what;
        std::vector<int> fronts;  // the first as the key goes down, the last as it comes up
        bool play_sees;
        bool screen_sees;
    };
    for (const Case& case_ : {Case{"in play", {Input::play, Input::play}, true, false},
                              {"on the bag", {bag, bag}, false, true},
                              {"in play, then on the bench", {Input::play, bench}, true, false},
                              {"on the bag, then on the bench", {bag, bench}, false, false},
                              {"on the bag, shut and opened again", {bag, Input::play, bag}, false, false},
                              {"on the bag, then in play", {bag, Input::play}, false, false}}) {
        SCOPED_TRACE(case_.what);
        Input input;
        input.key_down(Key::Space);
        input.begin_step(case_.fronts.front());
        // Steps through the fronts between the first and the last. Only the list of three has one,
        // Input::play at index 1.
        for (std::size_t front = 1; front + 1 < case_.fronts.size(); ++front) input.begin_step(case_.fronts[front]);
        input.begin_step(case_.fronts.back());
        EXPECT_EQ(input.held(Key::Space), case_.play_sees);
        EXPECT_EQ(input.on_screen(Key::Space).held, case_.screen_sees);

        input.key_up(Key::Space);
        // The front stays the same for this step, so the release must go to whoever saw the key
        // held above.
        input.begin_step(case_.fronts.back());
        EXPECT_EQ(input.released(Key::Space), case_.play_sees);
        EXPECT_EQ(input.on_screen(Key::Space).released, case_.screen_sees);
    }
}

}  // namespace
}  // namespace rt
