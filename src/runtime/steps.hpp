#pragma once

namespace rt {

constexpr int steps_per_second = 60;

/// That many seconds' worth of steps, to the nearest step.
constexpr int seconds(double count) {
    return static_cast<int>(count * steps_per_second * 2 + 1) / 2;
}

}  // namespace rt
