#pragma once

#include "frame/object.hpp"

namespace vk {

/// A fixed gun that cannot be harmed. It fires in bursts, and its light turns red before each.
class o_turret_wall final : public Object {
public:
    static constexpr Kind object_index = Kind::o_turret_wall;
    using Object::Object;

    enum class Type { timed = 1, watchful = 2 };
    enum class State { idle, shot };

    void read_settings(Settings& settings) override;
    void create() override;
    void step() override;
    void animation_update() override;
    void animation_end(const AnimationEnd& end) override;

    Type type = Type::timed;
    int shoot_speed = 240;  ///< Steps between bursts.
    int shoot_delay = 0;    ///< Steps before its timer starts.
    double bullet_speed = 50;
    double angle_clamp = 40;  ///< How far a watchful one turns either way from `angle_clamp_target`.
    double angle_clamp_target = 270;

    State state = State::idle;
    int timer_shoot = 0;
    double angle = 0;  ///< Where the barrel points in the world.

private:
    /// Turns after the hero while it can see it, and says whether it can.
    bool watch(const Instance& hero);
    void count_toward_burst();
    void work_gun();
    void fire();

    int timer_delay = 0;
    int timer_bullet = 0;
};

}  // namespace vk
