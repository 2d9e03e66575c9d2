#pragma once

#include "enemies/species.hpp"
#include "hero/combatant.hpp"

namespace vk {

/// What all six creatures have in common: the states, the push after a hit, the ailments and the death.
/// `Walker` and `Flier` give it a body.
class o_enemy_parent : public Combatant {
public:
    static constexpr Kind object_index = Kind::o_enemy_parent;
    o_enemy_parent(Game& game, const Species& species);

    enum Alarm { slowdown_ends = 4, poison_bites = 5 };

    void on_alarm(int number) override;
    void step() override;
    void animation_end(const AnimationEnd& end) override;
    void draw(Canvas& canvas) override;

    /// The Enemy Slowdown skill: a quarter of its pace for five seconds.
    void slow_down();
    /// A third of its pace for a second.
    void freeze();
    /// Costs it one health every half second, three times over.
    void poison();
    /// Makes it wait for that many steps, forgetting the attack that it was winding up.
    void stun(int steps);
    void wait_for(int steps);

    Target target = Kind::o_player;
    double hp_max;
    int experience;            ///< Orbs spilled at its death.
    double effect_freeze = 1;  ///< Divides its speed.
    bool effect_poion = false;
    int state_wait_duration = 0;
    double timer_attack = 0;

protected:
    /// Runs the routine of the present state. Each sets the speeds and ends with `move`.
    virtual void enemy_script();
    virtual void enemy_wander() = 0;
    virtual void enemy_chase() = 0;
    virtual void enemy_attack();
    virtual void enemy_wait();
    virtual void enemy_die() {}

    /// What it does every step, whatever its state.
    virtual void live() {}
    /// Once, when its health has run out.
    virtual void perish();
    /// Chooses the state that follows a wait.
    virtual void stop_waiting();
    virtual bool target_in_reach() const = 0;

    /// Sets its speeds for going its own way at `pace`, unless a hit is pushing it.
    virtual void propel(double pace) = 0;
    virtual void move() { collision_enemy(Kind::o_coll); }
    /// Moves by the speeds against `solid` and doors, and sideways against vent grates and `fence`.
    void collision_enemy(Kind solid, std::optional<Kind> fence = {});
    /// The speeds of this step's share of a push, if one is under way.
    std::optional<Vec2> take_push();
    /// Goes at `pace` and animates at `animation_speed`, both as far as its ailments allow.
    void go(double pace, double animation_speed = 1);

    /// A wander is a spell of moving and then a pause.
    bool pausing() const { return time_passed > enemy_wander_distance; }
    /// Counts a step of the pause. True on the last, when the next spell has been drawn.
    bool pause_ends();
    void start_chase();
    /// Counts a step of the chase, and gives up when its patience has run out.
    void tire(int rest);
    virtual bool relentless() const;
    void attack_if_in_reach();

    enum class Beat { none, heard, lands };
    /// Advances `timer` through a wind-up, and starts it afresh when that lands.
    Beat wind_up(double& timer, WindUp timing) const;
    virtual void land_strike() { strike(species.strike); }
    void strike(const Strike& blow) const;

    /// The point that far ahead of its origin and that far above it.
    Vec2 ahead(double distance, double height) const { return {x + distance * image_xscale, y - height}; }
    bool target_in(const Shape& area) const;
    void cry(SoundId sound, Falloff falloff = enemy_earshot) const;
    void spill_experience() const;

    const Species& species;
    const double move_speed;
    const double chase_speed;
    const double aggro_radius;
    int time_passed = 0;  ///< Steps into this spell of wandering.
    int timer_chase = 0;
    bool one_time_sound_chase = false;  ///< It has cried out at the sight of its target.

private:
    void slow(double divisor, int steps);
    void suffer_poison();
    void show_ailments();

    int enemy_wander_distance;
    int wait = 0;  ///< Steps into the pause.
    int state_wait = 0;
    int effect_poison_count = 0;
    bool frozen = false;
    bool die = false;
};

/// Turns `creature` to the hero's side, if there is a hero.
void face_hero(Object& creature);
/// For the arenas and sirens that wait for a number of kills.
void count_kill(Game& game);

}  // namespace vk
