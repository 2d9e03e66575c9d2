/*
 * Turns keyed channels into bone placements. A pose starts at the rig's rest, `apply` writes
 * sampled values into it, `blend_toward` mixes in a second pose, and `transforms` chains the bones
 * from parent to child. The pose keeps a pointer to its rig, which must outlive it.
 */
#include "runtime/animation/pose.hpp"

namespace rt {
namespace {

/// Falls like a stone, then rebounds once.
double bounce(double time) {
    constexpr double impact = 0.65;
    constexpr double rebound = 0.12;
    if (time < impact) return time * time / (impact * impact);
    const double flight = (time - impact) / (1 - impact);
    // A dip after landing at 1: halfway through the rebound the value is 1 - 4 * 0.12 * 0.25 =
    // 0.88, and it is back at 1 when time is 1.
    return 1 - 4 * rebound * flight * (1 - flight);
}

double eased(Ease ease, double time) {
    constexpr double overshoot = 1.7;  // goes a tenth too far
    const double left = 1 - time;
    switch (ease) {
        case Ease::smooth: return time * time * (3 - 2 * time);
        case Ease::linear: return time;
        case Ease::in: return time * time;
        case Ease::out: return 1 - left * left;
        case Ease::back: return 1 - left * left * ((overshoot + 1) * left - overshoot);
        case Ease::bounce: return bounce(time);
        // Staying at 0 holds the earlier key's value until the next key's frame is reached.
        case Ease::step: break;
    }
    return 0;
}

// `upper_bound` finds the first key strictly after `frame`, so the division below never has a zero
// span, and of two keys on one frame the later wins. Before the first key and after the last, the
// value holds. `keys` must be sorted and not empty.
double keyed_value(const std::vector<Keyframe>& keys, double frame) {
    const auto next = std::ranges::upper_bound(keys, frame, {}, &Keyframe::frame);
    if (next == keys.begin()) return next->value;
    const Keyframe& last = *std::prev(next);
    if (next == keys.end()) return last.value;
    return lerp(last.value, next->value, eased(next->ease, (frame - last.frame) / (next->frame - last.frame)));
}

// Clamped first, because an overshooting ease can pass 255 and casting a double that does not fit
// is undefined.
std::uint8_t as_byte(double value) {
    return static_cast<std::uint8_t>(std::clamp(value, 0.0, 255.0));
}

}  // namespace

double sample(const Channel& channel, double frame) {
    const Wave& wave = channel.wave;
    const double value = keyed_value(channel.keys, frame);
    if (wave.amplitude == 0) return value;
    // With 0.025 turns per frame and no phase, frame 10 is a quarter turn, the crest of the wave.
    return value + wave.amplitude * std::sin(2 * std::numbers::pi * (frame * wave.turns_per_frame + wave.phase));
}

// The arrays are of fixed size, so the rig may have no more than `rig_capacity` bones or slots.
Pose::Pose(const Rig& rig) : rig_(&rig) {
    std::ranges::transform(rig.bones, bones.begin(), &Bone::rest);
    std::ranges::transform(rig.slots, slots.begin(), &Slot::rest);
}

// Bones are worked out from the rest pose, not from their present state, so repeated calls do not
// add up: rest x 5 and value 3 give 8 each time. Slot values replace the rest outright.
void Pose::apply(const Animation& animation, double frame) {
    for (const Channel& channel : animation.channels) {
        const double value = sample(channel, frame);
        const int i = channel.target;
        switch (channel.property) {
            case Property::x: bones[i].x = rig_->bones[i].rest.x + value; break;
            case Property::y: bones[i].y = rig_->bones[i].rest.y + value; break;
            case Property::angle: bones[i].angle = rig_->bones[i].rest.angle + value; break;
            case Property::xscale: bones[i].xscale = rig_->bones[i].rest.xscale * value; break;
            case Property::yscale: bones[i].yscale = rig_->bones[i].rest.yscale * value; break;
            case Property::alpha: slots[i].alpha = std::clamp(value, 0.0, 1.0); break;
            case Property::red: slots[i].colour.red = as_byte(value); break;
            case Property::green: slots[i].colour.green = as_byte(value); break;
            case Property::blue: slots[i].colour.blue = as_byte(value); break;
            case Property::attachment: slots[i].attachment = static_cast<int>(value); break;
        }
    }
}

// Both poses must come from the same rig, as bones and slots are matched by index.
void Pose::blend_toward(const Pose& other, double share) {
    for (std::size_t i = 0; i < rig_->bones.size(); ++i) {
        const BoneState from = bones[i];
        const BoneState& to = other.bones[i];
        bones[i] = {lerp(from.x, to.x, share), lerp(from.y, to.y, share),
                    from.angle + angle_difference(to.angle, from.angle) * share, lerp(from.xscale, to.xscale, share),
                    lerp(from.yscale, to.yscale, share)};
    }
    for (std::size_t i = 0; i < rig_->slots.size(); ++i) {
        slots[i].colour = mix(slots[i].colour, other.slots[i].colour, share);
        slots[i].alpha = lerp(slots[i].alpha, other.slots[i].alpha, share);
    }
}

std::array<Transform, rig_capacity> Pose::transforms(const Transform& placement) const {
    std::array<Transform, rig_capacity> all;
    for (std::size_t i = 0; i < rig_->bones.size(); ++i) {
        const BoneState& bone = bones[i];
        const int parent = rig_->bones[i].parent;
        const Vec2 axis = rotated({1, 0}, bone.angle);
        const Transform local{axis * bone.xscale, Vec2{-axis.y, axis.x} * bone.yscale, {bone.x, bone.y}};
        // Parents come earlier in the list, so theirs is already done. Entries past the last bone
        // are not filled in.
        all[i] = (parent == no_index ? placement : all[parent]) * local;
    }
    return all;
}

}  // namespace rt
