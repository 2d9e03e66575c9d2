/*
 * Adds to a walking enemy the calls for help, the helpers and the blinking health bar that bosses
 * share.
 */
#include "enemies/boss.hpp"

#include "enemies/object_numbers.hpp"
#include "interface/interface.hpp"

namespace vk {

void Boss::live() {
    Walker::live();
    // A loop, since one hit may pass several marks: a fall from 80 to 45 of 100 passes 0.75 and
    // 0.5, and calls twice.
    while (!thresholds_.empty() && hp <= thresholds_.front() * hp_max) {
        thresholds_ = thresholds_.subspan(1);
        call_for_help();
    }
}

void Boss::summon(Kind kind, Vec2 at) const {
    o_enemy_parent& helper = *spawn_enemy(game, kind, at);
    helper.experience = 0;
    helper.state = EnemyState::chase;
    face_hero(helper);
}

void Boss::draw(Canvas& canvas) {
    constexpr int fresh_flash = 3;
    Walker::draw(canvas);
    if (flash < fresh_flash) return;
    if (auto* interface = game.first<o_interface>()) interface->show_boss_hit();
}

}  // namespace vk
