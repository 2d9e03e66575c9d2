#pragma once

#include <array>

#include "frame/room_table.hpp"
#include "frame/state/belongings.hpp"
#include "frame/state/numbered.hpp"
#include "runtime/geometry.hpp"

// The game-wide values. Those that are saved get their defaults from the table in save_keys.cpp.
namespace vk {

struct Flow {
    Room target_room = Room::none;  ///< Where the fader leads.
    Room load_room = Room::none;    ///< Where the loading room leads.
    double target_x = 0;
    double target_y = 0;
    int game_difficulty = 0;
    bool new_game = false;  ///< There is a game to continue.

    bool hardcore() const { return game_difficulty == 1; }
};

/// Each is true when the player has switched it away from its default.
struct Options {
    bool press_language = false;  ///< Russian.
    bool press_sound = false;     ///< Sound off.
    bool press_music = false;     ///< Music off.
    bool press_graphics = false;  ///< Low: no darkness and no lights.
};

struct Controls {
    static constexpr double JOYSTICK_VORNZONE = 0.2;
    static constexpr double JOYSTICK_SHOOT_VORNZONE = 0.5;

    bool mobile_mode = false;
    bool player_disable = false;  ///< The hero takes no input.
    bool action = false;          ///< The pulse of the touch action button.
    bool click = false;           ///< A short lock, so that the press that closes one thing does not open another.

    // In radii of the stick.
    double JOYSTICK_X = 0;
    double JOYSTICK_Y = 0;
    double JOYSTICK_SHOOT_X = 0;
    double JOYSTICK_SHOOT_Y = 0;

    Vec2 move_stick() const { return {JOYSTICK_X, JOYSTICK_Y}; }
    Vec2 aim_stick() const { return {JOYSTICK_SHOOT_X, JOYSTICK_SHOOT_Y}; }
    bool moving() const { return length(move_stick()) > JOYSTICK_VORNZONE; }
    bool aiming() const { return length(aim_stick()) > JOYSTICK_SHOOT_VORNZONE; }
};

/// Which of the interface's screens are open. The container screen opens together with the inventory.
struct Screens {
    bool equipment_open = false;
    bool upgrade_player_open = false;
    bool container_open = false;
    bool craft_open = false;
    bool upgrade_weapon_open = false;
    bool module_weapon_open = false;

    bool inventory_or_skills() const { return equipment_open || upgrade_player_open; }
    bool any() const {
        return inventory_or_skills() || container_open || craft_open || upgrade_weapon_open || module_weapon_open;
    }
    /// One bit for each open screen; 0 while none is.
    int open_ones() const {
        int bits = 0;
        for (const bool open : {equipment_open, upgrade_player_open, container_open, craft_open, upgrade_weapon_open,
                                module_weapon_open}) {
            bits = bits << 1 | static_cast<int>(open);
        }
        return bits;
    }
};

constexpr int skill_count = 15;

/// Chances are whole percents; -1 never succeeds.
struct HeroStats {
    int hp = 0;
    int hp_max = 0;
    int armor = 0;
    int damage_hp_fx = 0;  ///< The health just lost, for the HUD.

    int experience = 0;
    int max_experience = 0;
    int exp_point = 0;
    int level = 0;
    Numbered<int, skill_count> player_upgrade_level;

    double move_speed = 0;
    double jump_speed = 0;
    int jump_amount = 0;
    int dodge = 0;
    int break_lockpick = 0;
    double increase_lock = 0;
    int more_heal_hp = 0;
    int more_loot = 0;
    int crit_chance = 0;
    double crit_damage = 0;
    int explosion_damage = 0;
    double invincibility = 0;  ///< Seconds.
    int player_slots = 0;
    bool slowdown_enemies = false;

    double checkpoint_x = 0;
    double checkpoint_y = 0;
};

struct ModuleSocket {
    int upgrade_slot = -1;  ///< The module's id.
    bool upgrade_equipped_slot = false;
    int upgrade_check_slot = -1;  ///< Its row of the module grid.
};

/// One firearm as it stands, with its upgrades and modules already worked in.
struct Firearm {
    int magazine = 0;
    int magazine_size = 0;
    double bullet_damage = 0;
    double bullet_fire_rate = 0;  ///< Steps between shots.
    double bullet_accuracy = 0;   ///< Spread in degrees.
    double bullet_knockback_force = 0;
    double bullet_knockback_speed = 0;
    bool bullet_reload = false;
    bool bullet_bounce = false;
    bool bullet_piercing = false;
    bool bullet_explosion = false;
    int upgrade_level_damage = 0;
    int upgrade_level_firerate = 0;
    int upgrade_level_accuracy = 0;
    Numbered<ModuleSocket, 2> sockets;
};

constexpr Numbered<int, firearm_count> magazine_max_size{{3, 6, 15, 9, 6, 4}};  // before modules

struct Weapons {
    Numbered<Firearm, firearm_count> firearms;
    Numbered<double, melee_count> weapon_melee_damage;
};

/// Set when a blow is dealt or a shot fired, and read when it lands.
struct CurrentHit {
    double damage = 0;
    double melee_damage = 0;
    double fire_rate = 0;
    double accuracy = 0;
    double knockback_force = 0;
    double knockback_speed = 0;  ///< The pace of every enemy that is being pushed.
};

enum class Achievement {
    bug_slayer,
    collector,
    handyman,
    gunsmith,
    specialist,
    hacker,
    fully_armed,
    well_done,
    defender,
    bug_killer,
    the_final,
    survivor,
};
constexpr int achievement_count = 12;

struct Achievements {
    static constexpr std::array<int, achievement_count> progress_max{15, 25, 10, 3, 10, 3, 9, 20, 1, 1, 1, 1};

    std::array<int, achievement_count> progress{};
    std::array<bool, achievement_count> achivment_get{};

    void count(Achievement achievement, int amount = 1) { progress[static_cast<std::size_t>(achievement)] += amount; }
};

struct State {
    Flow flow;
    Options options;
    Controls controls;
    Screens screens;
    HeroStats stats;
    Belongings belongings;
    Weapons weapons;
    CurrentHit hit;
    Achievements achievements;
};

}  // namespace vk
