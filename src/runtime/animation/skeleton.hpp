#pragma once

#include <span>

#include "runtime/geometry.hpp"
#include "runtime/graphics/look.hpp"
#include "runtime/id.hpp"

namespace rt {

class Canvas;
struct Rig;

/// A bone's place relative to its parent.
struct BoneState {
    double x = 0;
    double y = 0;
    double angle = 0;
    double xscale = 1;
    double yscale = 1;
};

struct AnimationEnd {
    AnimationId animation;
    int track = 0;
};

/// One posed, playing copy of a rig. A frame is a step at speed 1. Higher tracks override the bones that they key.
class Skeleton {
public:
    /// Has no rig: draws nothing and plays nothing.
    Skeleton() = default;
    /// Starts on the rig's first animation.
    explicit Skeleton(const Rig& rig);

    explicit operator bool() const;

    /// Starts `animation` from frame 0 unless the track is playing it already.
    void play(AnimationId animation, int track = 0);
    void restart(AnimationId animation, int track = 0);
    /// Like `restart`, but reports its end once and then holds its last pose.
    void play_once(AnimationId animation, int track = 0);
    void clear_track(int track);
    /// Changing from the one animation to the other blends over that time.
    void set_mix(AnimationId from, AnimationId to, double seconds);

    AnimationId animation(int track = 0) const;
    int frame_count(int track = 0) const;
    int frame_count(AnimationId animation) const;
    double frame(int track = 0) const;
    void set_frame(double frame, int track = 0);

    /// Holds over the rig's own attachment and over attachment keys. The empty id shows nothing.
    void set_attachment(SlotId slot, AttachmentId attachment);
    AttachmentId attachment(SlotId slot) const;
    bool has_attachment(SlotId slot, AttachmentId attachment) const;
    void set_slot_tint(SlotId slot, Colour colour, double alpha = 1);
    void set_skin(SkinId skin);
    SkinId skin() const;

    /// Moves every track on by `speed` frames and poses the bones. Returns the animations that ran past their end.
    std::span<const AnimationEnd> advance(double speed);

    BoneState bone(BoneId bone) const;
    /// Overrides the pose until the next `advance`.
    void set_bone(BoneId bone, const BoneState& state);
    /// From the bone's space to the skeleton's.
    Transform bone_transform(BoneId bone) const;

    void draw(Canvas& canvas, const Transform& placement, Colour colour = white, double alpha = 1) const;
};

}  // namespace rt
