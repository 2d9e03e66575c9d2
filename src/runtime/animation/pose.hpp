#pragma once

#include <array>

#include "runtime/animation/rig.hpp"

namespace rt {

/// The value of a channel at a frame.
double sample(const Channel& channel, double frame);

/// Where every bone of a rig is and what every slot shows, at one moment.
class Pose {
public:
    /// The rest pose.
    explicit Pose(const Rig& rig);

    /// Sets the properties that `animation` keys and leaves the others.
    void apply(const Animation& animation, double frame);
    /// Moves `share` of the way toward `other`. Attachments do not blend and stay as they are.
    void blend_toward(const Pose& other, double share);
    /// From each bone's space to the one that `placement` leads to.
    std::array<Transform, rig_capacity> transforms(const Transform& placement) const;

    std::array<BoneState, rig_capacity> bones;
    std::array<SlotState, rig_capacity> slots;

private:
    const Rig* rig_;
};

}  // namespace rt
