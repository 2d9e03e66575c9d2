#pragma once

#include "frame/kind.hpp"
#include "runtime/id.hpp"

namespace vk {

/// What never changes about a firearm. The rest is in `Firearm`.
struct FirearmModel {
    Kind bullet;
    int pellets;  ///< Bullets made, and rounds spent, by one shot.
    bool bursts;  ///< Every shot is followed by a second.
    SoundId sound;
    double kick;  ///< Degrees.
    double muzzle_distance;
    double muzzle_height;
    AttachmentId weapon;
    AttachmentId near_arm;
    AttachmentId far_arm;
    AnimationId reload;
    AnimationId fast_reload;
};

const FirearmModel& firearm_model(int firearm);

}  // namespace vk
