#pragma once

#include <algorithm>
#include <cmath>

#include "runtime/geometry.hpp"

namespace platform {

/// The largest area of whole pixels, centred in a window, that has the shape of `picture`.
inline rt::Rect letterbox(rt::Vec2 window, rt::Vec2 picture) {
    const double scale = std::min(window.x / picture.x, window.y / picture.y);
    const rt::Vec2 size{std::max(std::round(picture.x * scale), 1.0), std::max(std::round(picture.y * scale), 1.0)};
    return rt::Rect::sized({std::floor((window.x - size.x) / 2), std::floor((window.y - size.y) / 2)}, size);
}

}  // namespace platform
