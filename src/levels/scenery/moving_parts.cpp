#include "levels/scenery/moving_parts.hpp"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "runtime/collision/shape.hpp"

namespace vk::scenery {
namespace {

constexpr double full_turn = 2 * std::numbers::pi;

/// Between -1 and 1, like a sine, but never quite repeating itself: a failing tube, a guttering flame.
double unsteady(double turns) {
    const double sum = std::sin(full_turn * turns) + 0.6 * std::sin(full_turn * 2.71 * turns + 1.3) +
                       0.3 * std::sin(full_turn * 7.37 * turns + 0.4);
    return sum / 1.9;
}

}  // namespace

Pose pose_of(const Motion& motion, const Transform& placed, double step) {
    const double turns = step / motion.period + motion.phase;
    const double wave = std::sin(full_turn * turns);
    const double scale = 1 + motion.beat * wave;

    Vec2 at = motion.at;
    double alpha = motion.alpha + motion.pulse * wave + motion.flicker * unsteady(turns);
    if (motion.rise != 0) {
        const double risen = turns - std::floor(turns);
        at.y -= motion.rise * risen;
        alpha *= std::sin(std::numbers::pi * risen);  // fades in at the bottom and out at the top
    }
    const double angle = motion.spin * step + 360 * motion.phase;
    return {placed * Transform::of(at, motion.scale.x * scale, motion.scale.y * scale, angle),
            std::clamp(alpha, 0.0, 1.0)};
}

MovingParts::MovingParts(const Site& site) : atlas_(site.atlas) {
    for (const MovingPart& moving : site.moving_parts) {
        const Motion& motion = *moving.motion;
        const Rect box = atlas_[motion.sprite].box;
        const double largest_scale = std::max(std::abs(motion.scale.x), std::abs(motion.scale.y)) * (1 + motion.beat);
        // Far enough for any turn of the part about its origin.
        const double radius =
            std::hypot(std::max(-box.left, box.right), std::max(-box.top, box.bottom)) * largest_scale;
        const Rect around = Rect{-radius, -radius - motion.rise, radius, radius}.moved(motion.at);
        parts_.push_back({moving, Shape::box(around, moving.placed).bounds()});
    }
    // Light goes on last, all in one batch: it only adds, so nothing is lost by moving it after other paint.
    std::stable_partition(parts_.begin(), parts_.end(), [](const Part& part) { return !part.moving.motion->shines; });
}

void MovingParts::draw(Canvas& canvas, double step, bool behind) const {
    const Blend before = canvas.blend();
    for (const Part& part : parts_) {
        const Motion& motion = *part.moving.motion;
        if (motion.behind != behind || !part.reach.overlaps(canvas.visible())) continue;
        const Pose pose = pose_of(motion, part.moving.placed, step);
        if (pose.alpha <= 0) continue;
        const int frame = static_cast<int>(step * atlas_[motion.sprite].frames_per_step);
        canvas.set_blend(motion.shines ? Blend::add : Blend::normal);
        canvas.sprite(motion.sprite, frame, pose.transform, motion.colour, pose.alpha);
    }
    canvas.set_blend(before);
}

}  // namespace vk::scenery
