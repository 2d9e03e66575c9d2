#pragma once

#include "combat/gun.hpp"
#include "hero/actor.hpp"
#include "hero/ambience.hpp"
#include "hero/player_states.hpp"
#include "hero/touch_buttons.hpp"
#include "hero/walker.hpp"

namespace vk {

/// The robot hero. Each play room places a new one; what outlasts a room is in `State`.
class o_player : public Actor {
public:
    static constexpr Kind object_index = Kind::o_player;
    using Actor::Actor;

    enum Alarm { camera_returns = 0, action_ends = 1, burst_follows = 4, shot_guard_ends = 5, input_returns = 6 };
    /// Swings and reloads play here, over whatever the legs are doing.
    static constexpr int arms_track = 1;

    void create() override;
    void on_alarm(int number) override;
    void step() override;
    void animation_update() override { gun.pose(); }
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
    /// When the aim stick asks for a swing or a deploy, and one may begin: turns that way and says so.
    bool turn_to_use_item();

    PlayerState state = player_idle;
    /// The movement stick walks it in this step. Only the stick turns the hero and makes him run: the keys walk him
    /// as he stands, facing where he faced.
    bool steered = false;

    int invulnerable = 0;  ///< Steps left.
    int flash = 0;
    int flash_green = 0;
    double dir = 0;        ///< Toward the source of the last hit.
    double knockback = 0;  ///< The speed of the push.
    double move_distance_remaining = 0;

    bool attack = false;             ///< A melee swing is running.
    int timer_attack = 0;            ///< Steps into the swing, or into the deploy.
    bool timer_hitbox_stop = false;  ///< This swing has struck.
    bool attack_false = false;       ///< No swing or deploy begins until the finger has left the aim stick.
    bool deployed = false;           ///< This deploy has set its object down.

    bool reloading = false;
    /// A reload that a melee weapon in hand has frozen holds up no other hand: the firearm must be taken back to
    /// finish it, by the bag or the quick slots.
    bool reloading_in_hand() const { return reloading && gun.in_hand(); }
    bool shot_false = false;  ///< The guard after a shot, during which the aim stick holds its aim.
    int timer_shot = 0;
    bool one_time_sound_noammo = false;

    Gun gun{*this};
    TouchButtons buttons;

private:
    void take_input();
    void take_touch_point(int point);
    void try_jump();
    void walk();
    void use_exit();

    Footsteps footsteps_;
    Ambience ambience_;
};

}  // namespace vk
