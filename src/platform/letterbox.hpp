#pragma once

#include <algorithm>
#include <cmath>
#include <limits>

#include "runtime/geometry.hpp"

namespace platform {

/// The largest area of whole pixels, centred in a window, that has the shape of `picture` and is at most `most` times
/// its size.
inline rt::Rect letterbox(rt::Vec2 window, rt::Vec2 picture, double most = std::numeric_limits<double>::infinity()) {
    const double scale = std::min({most, window.x / picture.x, window.y / picture.y});
    const rt::Vec2 size{std::max(std::round(picture.x * scale), 1.0), std::max(std::round(picture.y * scale), 1.0)};
    return rt::Rect::sized({std::floor((window.x - size.x) / 2), std::floor((window.y - size.y) / 2)}, size);
}

/// What the desktop draws around a window: its title bar and edges.
struct Frame {
    double top = 0;
    double left = 0;
    double bottom = 0;
    double right = 0;
};

/// Where a window that asks for `wanted` goes in the part of the display that the desktop leaves free, its frame and
/// all: centred, and as large as asked where that fits, else the largest of the same shape that does, since what is
/// off the screen cannot be seen.
inline rt::Rect placed_window(rt::Vec2 wanted, rt::Rect free, Frame frame) {
    const rt::Rect inside{free.left + frame.left, free.top + frame.top, free.right - frame.right,
                          free.bottom - frame.bottom};
    return letterbox(inside.size(), wanted, 1).moved(inside.corner());
}

}  // namespace platform
