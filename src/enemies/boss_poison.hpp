#pragma once

#include "enemies/boss.hpp"

namespace vk {

/// The final boss hunts nobody. It patrols between its markers, stops to lob bombs, and scythes both ways at a hero
/// who comes close.
class o_enemy_boss_poison final : public Boss {
public:
    static constexpr Kind object_index = Kind::o_enemy_boss_poison;
    explicit o_enemy_boss_poison(Game& game);

    void create() override;
    void on_alarm(int number) override;
    void animation_end(const AnimationEnd& end) override;

    bool melee_attack = false;  ///< A swing is winding up.

private:
    static constexpr int swing_ends = 1;  ///< An alarm.

    static const EnemyScript script;

    void enemy_boss2_wander();
    void enemy_boss2_die() { vanish(); }
    /// Only an explosion's stun makes it wait.
    void enemy_boss2_wait();
    /// Nothing makes it jump.
    void enemy_boss2_jump() { move(); }
    void enemy_boss2_shot();

    bool target_in_reach() const override;
    void move() override { collision_boss_2(Kind::o_coll); }
    void live() override;
    void call_for_help() override { boss2_spawn_enemy(); }

    /// The arena has walls that stop nothing else.
    void collision_boss_2(Kind solid) { collision_enemy(solid, Kind::o_coll_boss); }
    void boss2_spawn_enemy();
    void launch_bombs();
    void swing();

    int timer_run = 0;
    int patrol_time = 0;  ///< It walks at least this long before it stops to shoot.
    double timer_shot = 0;
    int counter_attack = 0;          ///< Single bombs since the last volley.
    double timer_passed_attack = 0;  ///< Since the last swing.
    double timer_melee_attack = 0;
};

}  // namespace vk
