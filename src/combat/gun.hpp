#pragma once

#include "combat/firearms.hpp"
#include "frame/game.hpp"

namespace vk {

/// The hero's handling of whichever firearm is in hand: aiming, firing and reloading.
/// Everything here does nothing while the item in hand is no firearm.
class Gun {
public:
    explicit Gun(o_player& hero);

    /// One of a step's two passes: counts the aim delay and fires, while the aim stick is pushed.
    void pull_trigger();
    /// Fires, or reloads an empty firearm, or clicks. The first waits for the aim delay.
    void shot_init_mobile();
    void shot_init();
    void finish_burst();

    /// The reload key or button.
    void ask_for_reload();
    /// One step of a running reload.
    void reload_speed_set();

    /// Once a step, after the hero has moved: runs the preset of the firearm in hand, which turns the gun toward the
    /// aim and lets a marked shot fly.
    void weapon_preset();
    void weapon_1_preset() { preset(firearm_model(1)); }
    void weapon_2_preset() { preset(firearm_model(2)); }
    void weapon_3_preset() { preset(firearm_model(3)); }
    void weapon_4_preset() { preset(firearm_model(4)); }
    void weapon_5_preset() { preset(firearm_model(5)); }
    void weapon_6_preset() { preset(firearm_model(6)); }
    void cool_down() { firingdelay -= 1; }
    /// After the skeleton has advanced.
    void pose() const;

    /// Where the barrel points in the world, and where it ends.
    double heading() const;
    Vec2 muzzle(const FirearmModel& firearm) const;

    /// A firearm, not a melee weapon or nothing, is in hand.
    bool in_hand() const { return index() != 0; }

private:
    int index() const { return firearm_index(game_.belongings.swap_selected_slot); }
    Firearm& firearm() const { return game_.weapons.firearms[index()]; }
    const FirearmModel& model() const;

    void shot();
    void reload_time();
    /// The six presets differ only in their firearm's row of the table.
    void preset(const FirearmModel& firearm);
    void turn_to_aim();
    void let_fly(const FirearmModel& firearm);

    o_player& hero_;
    Game& game_;

    double firingdelay = 0;
    bool shoot = false;  ///< A shot is marked, and this step's preset makes its bullets.
    int timer_reload = 0;
    bool one_time_sound_reload = false;

    double angle_ = 0;  ///< In the skeleton, which is mirrored while the hero faces left.
    double recoil = 0;
    double recoil_xscale = 1;
    double recoil_yscale = 1;
};

/// Moves as many rounds of `ammo` out of the inventory as a magazine lacks and the reserve holds. Gives their number.
int reload_init(Belongings& belongings, int loaded, int capacity, int reserve, Item ammo);

}  // namespace vk
