/*
 * Holds the fixed properties of the six firearms in one constant table and hands out a row by
 * number.
 */
#include "combat/firearms.hpp"

#include "art/hero.hpp"
#include "frame/state/item.hpp"
#include "frame/state/numbered.hpp"
#include "sounds.hpp"

namespace vk {

// The number must belong to a real firearm; 0 stands for none, and Gun rules it out before asking.
// The table is static, so the reference stays valid. The first row makes three bullets and spends
// three rounds a shot, and only the last row fires bursts.
const FirearmModel& firearm_model(int firearm) {
    using namespace attachment;  // NOLINT(google-build-using-namespace)
    // clang-format off
    static constexpr Numbered<FirearmModel, firearm_count> models{{{
        {Kind::o_bullet_1, 3, false, snd_bullet_shot,   40, 150, 100, weapon_1, arm_r,  arm_l_2, anim::reload_1, anim::reload_1_fast},
        {Kind::o_bullet_2, 1, false, snd_bullet_shot_2, 30, 130,  80, weapon_3, arm_r2, arm_l_3, anim::reload_2, anim::reload_2_fast},
        {Kind::o_bullet_3, 1, false, snd_bullet_shot_3, 50, 160,  80, weapon_2, arm_r3, arm_l_4, anim::reload_3, anim::reload_3_fast},
        {Kind::o_bullet_4, 1, false, snd_bullet_shot_4, 30, 170, 110, weapon_4, arm_r4, arm_l_5, anim::reload_4, anim::reload_4_fast},
        {Kind::o_bullet_5, 1, false, snd_bullet_shot_5, 40, 205, 105, weapon_5, arm_r5, arm_l_6, anim::reload_5, anim::reload_5_fast},
        {Kind::o_bullet_6, 1, true,  snd_bullet_shot_6, 30, 130,  80, weapon_6, arm_r6, arm_l_7, anim::reload_6, anim::reload_6_fast},
    }}};
    // clang-format on
    return models[firearm];
}

}  // namespace vk
