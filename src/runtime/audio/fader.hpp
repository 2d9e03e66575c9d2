#pragma once

#include <algorithm>
#include <cmath>

#include "runtime/steps.hpp"

namespace rt {

/// A gain that moves in a straight line to where it was last sent.
class Fader {
public:
    explicit Fader(double gain = 1) : gain_(gain), target_(gain) {}

    double gain() const { return gain_; }

    /// Asking again for the target that it is heading for never delays it, so a fade that is set on every step ends.
    void fade_to(double target, double milliseconds) {
        const int steps = static_cast<int>(std::ceil(std::max(milliseconds, 0.0) * steps_per_second / 1000));
        steps_left_ = target == target_ ? std::min(steps, steps_left_) : steps;
        target_ = target;
        if (steps_left_ == 0) gain_ = target_;
    }

    void step() {
        if (steps_left_ == 0) return;
        gain_ += (target_ - gain_) / steps_left_;
        if (--steps_left_ == 0) gain_ = target_;
    }

private:
    double gain_;
    double target_;
    int steps_left_ = 0;
};

}  // namespace rt
