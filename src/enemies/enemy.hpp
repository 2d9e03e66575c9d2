#pragma once

#include <array>
#include <initializer_list>
#include <utility>

#include "enemies/combatant.hpp"
#include "enemies/species.hpp"

namespace vk {

class o_enemy_parent;

/// What a creature does for a step in one of its states. It sets the speeds and ends by moving.
using EnemyRoutine = void (o_enemy_parent::*)();
/// A routine for each state number. A state without one does nothing, and the creature stays in it.
using EnemyScript = std::array<EnemyRoutine, static_cast<std::size_t>(EnemyState::shot) + 1>;

/// The table of a kind of creature, from its own routines.
template <class Creature>
constexpr EnemyScript script_of(std::initializer_list<std::pair<EnemyState, void (Creature::*)()>> routines) {
    EnemyScript script{};
    for (const auto& [state, routine] : routines) {
        script[static_cast<std::size_t>(state)] = static_cast<EnemyRoutine>(routine);
    }
    return script;
}

/// What all six creatures have in common: the state table, the push after a hit, the ailments and the death.
/// `Walker` and `Flier` give it a body.
class o_enemy_parent : public Combatant {
public:
    static constexpr Kind object_index = Kind::o_enemy_parent;
    o_enemy_parent(Game& game, const Species& species, const EnemyScript& script);

    enum Alarm { slowdown_ends = 4, poison_bites = 5 };

    void create() override;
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
    /// What it does every step after its state's routine, whatever the state.
    virtual void live() {}
    /// Once, when its health has run out: its orbs and its corpse. Its die routine then removes it.
    virtual void perish();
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

    /// Stands, winds up its blow and lands it: the attack of all that bite or sting. True as it lands.
    bool wind_up_blow();
    enum class Beat { none, heard, lands };
    /// Advances `timer` through a wind-up, and starts it afresh when that lands.
    Beat wind_up(double& timer, WindUp timing) const;
    void strike(const Strike& blow) const;
    /// Stands idle for a step of its wait. True on the last.
    bool rested();
    /// The die routine of all that leave a corpse.
    void vanish() { destroy(); }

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
    /// Its frozen and poisoned look. Every creature wears "regular" otherwise.
    void wear(SkinId skin);

    const EnemyScript& enemy_script;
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
