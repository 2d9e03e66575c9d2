#pragma once

#include <array>
#include <optional>
#include <span>
#include <vector>

#include "runtime/animation/rig.hpp"

namespace rt {

class Canvas;
class Pose;

struct AnimationEnd {
    AnimationId animation;
    int track = 0;
};

/// One picture of a posed skeleton.
struct PosedPiece {
    SpriteId sprite;
    Transform transform;
    Colour colour;
    double alpha = 1;
    Blend blend = Blend::normal;
};

/// One playing copy of a rig. A frame is a step at speed 1. Higher tracks override the properties that they key.
/// It keeps only clocks and overrides: the pose is worked out when it is drawn or asked for.
/// Naming an animation, bone, slot, attachment or skin that the rig lacks throws `FatalError`.
class Skeleton {
public:
    static constexpr int track_count = 3;
    using PieceBuffer = std::array<PosedPiece, rig_capacity>;

    /// Has no rig: draws nothing and plays nothing.
    Skeleton() = default;
    /// Starts on the rig's first animation.
    explicit Skeleton(const Rig& rig);

    explicit operator bool() const { return rig_ != nullptr; }
    const Rig* rig() const { return rig_; }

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
    /// The last frame, or any beyond it, shows the pose that the animation ends in.
    void set_frame(double frame, int track = 0);

    /// Holds over the rig's own attachment and over attachment keys. The empty id shows nothing.
    void set_attachment(SlotId slot, AttachmentId attachment);
    AttachmentId attachment(SlotId slot) const;
    bool has_attachment(SlotId slot, AttachmentId attachment) const;
    /// Multiplies the slot's own colour and alpha.
    void set_slot_tint(SlotId slot, Colour colour, double alpha = 1);
    void set_skin(SkinId skin);
    SkinId skin() const;

    /// Moves every track on by `speed` frames. Returns the animations that ran past their end; those show their final
    /// pose for this step, so a door that has just opened does not flash shut before it is told to rest.
    std::span<const AnimationEnd> advance(double speed);

    BoneState bone(BoneId bone) const;
    /// Overrides the pose until the next `advance`.
    void set_bone(BoneId bone, const BoneState& state);
    /// From the bone's space to the skeleton's.
    Transform bone_transform(BoneId bone) const;

    /// What is visible, back to front. The result lies in `buffer`.
    std::span<const PosedPiece> pieces(const Transform& placement, PieceBuffer& buffer) const;
    void draw(Canvas& canvas, const Transform& placement, Colour colour = white, double alpha = 1) const;

private:
    struct Playhead {
        const Animation* animation = nullptr;
        double frame = 0;
        bool loops = true;
        bool shows_end = false;

        /// Returns whether the animation ended.
        bool advance(double speed);
        void apply_to(Pose& pose) const;
    };

    struct Track {
        Playhead now;
        Playhead before;
        int mix_steps = 0;
        int mix_steps_left = 0;
    };

    struct Mix {
        AnimationId from;
        AnimationId to;
        int steps = 0;
    };

    struct SlotOverride {
        std::optional<int> attachment;
        Colour colour = white;
        double alpha = 1;
    };

    struct BoneOverride {
        int bone = 0;
        BoneState state;
    };

    Pose pose() const;
    int mix_steps(AnimationId from, const Animation& to) const;

    const Rig* rig_ = nullptr;
    std::array<Track, track_count> tracks_;
    std::array<AnimationEnd, track_count> ends_;
    std::vector<Mix> mixes_;
    std::vector<SlotOverride> slots_;
    std::vector<BoneOverride> bone_overrides_;
    int skin_ = no_index;
    bool started_ = false;  ///< Until the first `advance` nothing has been seen, so there is nothing to blend from.
};

}  // namespace rt
