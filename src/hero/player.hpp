#pragma once

#include "hero/actor.hpp"
#include "hero/ambience.hpp"
#include "hero/player_states.hpp"
#include "hero/touch_buttons.hpp"

namespace vk {

/// The robot hero. Each play room places a new one; what outlasts a room is in `State`.
class o_player : public Actor {
public:
    static constexpr Kind object_index = Kind::o_player;
    using Actor::Actor;

    enum Alarm { camera_returns = 0, action_ends = 1, input_returns = 6 };

    void create() override;
    void on_alarm(int number) override;
    void step() override;
    void animation_update() override;
    void animation_end(const AnimationEnd& end) override;
    void draw(Canvas& canvas) override;
    void draw_gui(Canvas& canvas) override;
    std::optional<double> health() const override { return game.stats.hp; }

    bool deploying() const;
    /// Back to the free state and standing still: what a lift or a terminal does to whoever uses it.
    void stand_by();
    /// Raises the global `action` for two steps.
    void pulse_action();
    void attack_end();

    PlayerState state = player_idle;
    bool steered = false;  ///< The player is walking it in this step.

    int invulnerable = 0;  ///< Steps left.
    int flash = 0;
    int flash_green = 0;
    double dir = 0;        ///< Toward the source of the last hit.
    double knockback = 0;  ///< The speed of the push.
    double move_distance_remaining = 0;

    bool attack = false;        ///< A melee swing is running.
    int timer_attack = 0;       ///< Steps into the swing, or into the deploy.
    bool attack_false = false;  ///< No swing or deploy begins until the finger has left the aim stick.
    bool deployed = false;      ///< This deploy has set its object down.

    bool reloading = false;
    bool shot_false = false;  ///< The guard after a shot, during which the aim stick holds its aim.
    int timer_shot = 0;
    bool one_time_sound_noammo = false;

    TouchButtons buttons;

private:
    void take_input();
    void take_touch_point(int point);
    void try_jump();
    void walk();
    void use_exit();
    void make_footsteps();

    int timer_sound_footstep = 0;
    Ambience ambience_;
};

}  // namespace vk
