/*
 * Checks where a window goes on a desktop, from a table of cases. Each gives the size asked for,
 * the free part of the screen and the frame around the window, and the expected place is compared
 * exactly. A second check then adds the frame and asks whether the whole still lies in the free
 * part.
 */
#include "platform/letterbox.hpp"

#include <gtest/gtest.h>

namespace platform {
namespace {

using rt::Rect;
using rt::Vec2;

TEST(PlacedWindow, IsAsAskedWhereItFitsElseTheLargestOfItsShapeWhoseFrameIsWhollyOnTheScreen) {
    constexpr Vec2 wide{1152, 648};    // asked on a 16:9 display
    constexpr Vec2 square{1152, 864};  // asked on a 4:3 display
    // 20 above, 5 below and 1 at either side.
    constexpr Frame title_bar{20, 1, 5, 1};
    struct Case {
        const char* desktop;
        Vec2 wanted;
        Rect free;
        Frame frame;
        Rect placed;
    };
    // With room to spare the window is centred: (1920 - 1152) / 2 = 384 and (1080 - 648) / 2 =
    // 216. Framed at 1024x768, 768 - 25 = 743 rows remain, and 743 * 4 / 3 gives a width of 991.
    // On the second display the place keeps the display's own offset of 1920.
    const Case cases[] = {
        {"1920x1080", wide, Rect::sized({}, {1920, 1080}), {}, Rect::sized({384, 216}, wide)},
        {"1600x1200", square, Rect::sized({}, {1600, 1200}), {}, Rect::sized({224, 168}, square)},
        {"1024x768", square, Rect::sized({}, {1024, 768}), {}, Rect::sized({}, {1024, 768})},
        {"800x600", square, Rect::sized({}, {800, 600}), {}, Rect::sized({}, {800, 600})},
        {"320x240", square, Rect::sized({}, {320, 240}), {}, Rect::sized({}, {320, 240})},
        {"too narrow", wide, Rect::sized({}, {800, 600}), {}, Rect::sized({0, 75}, {800, 450})},
        {"1366x768, unrounded",
         {1152.5625, 648},
         Rect::sized({}, {1366, 768}),
         {},
         Rect::sized({106, 60}, {1153, 648})},
        {"1024x768 framed", square, Rect::sized({}, {1024, 768}), title_bar, Rect::sized({16, 20}, {991, 743})},
        {"1920x1080 framed", wide, Rect::sized({}, {1920, 1080}), title_bar, Rect::sized({384, 223}, wide)},
        {"a panel on top", square, Rect::sized({0, 28}, {1024, 740}), title_bar, Rect::sized({35, 48}, {953, 715})},
        {"a second display", square, Rect::sized({1920, 0}, {1024, 768}), {}, Rect::sized({1920, 0}, {1024, 768})},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.desktop);
        const Rect placed = placed_window(c.wanted, c.free, c.frame);
        EXPECT_EQ(placed, c.placed);
        const Rect framed{placed.left - c.frame.left, placed.top - c.frame.top, placed.right + c.frame.right,
                          placed.bottom + c.frame.bottom};
        // Cutting changes nothing just when the framed window is wholly inside.
        EXPECT_EQ(framed.cut_to(c.free), framed);
    }
}

}  // namespace
}  // namespace platform
