/*
 * Lists the numbers of the save file as a table, tying each key to a field of the state with a
 * fallback, a test of what it may hold, and functions that get and set it. save_keys runs the add
 * functions in turn on one KeyTable, which stamps each key with the group set at that moment. The
 * keys refer to the fields of the state rather than copying them, so the state must outlive them.
 * A key's name is what the file is searched for: once it is changed, numbers saved under the old
 * name are no longer found.
 */
#include "frame/save_keys.hpp"

#include <cmath>
#include <type_traits>

#include <fmt/format.h>

#include "frame/state/skill.hpp"

namespace vk {
namespace {

// Both ends are allowed.
struct Range {
    double low;
    double high;
};

constexpr Range flag{0, 1};
// A count of 1,000,001 is out of range, so it reads back as its fallback and not as a million.
constexpr Range tally{0, 1'000'000};
// Handed to random_chance, -1 never succeeds, just like 0, and 100 always does.
constexpr Range chance{-1, 100};
constexpr Range small_count{0, 100};
constexpr Range capacity{1, 100};
constexpr Range damage{0, 1000};
constexpr Range upgrade_level{0, max_upgrade_level};
constexpr Range any_item{0, item_count};

struct FirearmDefaults {
    double damage;
    double fire_rate;
    double accuracy;
};

// Numbered from 1 like the firearms themselves, so the first row belongs to firearm 1.
constexpr Numbered<FirearmDefaults, firearm_count> firearm_defaults{{{
    {1, 35, 30},
    {1, 30, 10},
    {0.6, 15, 30},
    {0.6, 20, 25},
    {1.5, 40, 2},
    {1.5, 30, 20},
}}};
constexpr Numbered<double, melee_count> melee_defaults{{1, 1, 1.75}};

class KeyTable {
public:
    // The reference returned points into `keys`, and the next add may move them, so it must be
    // used at once.
    template <class T>
    SaveKey& add(std::string name, T& field, double fallback, Range range) {
        const auto allows = [range](double value) {
            // An integer or an enum takes whole numbers only: 2.5 is refused for an int and
            // allowed for a double. NaN fails the comparisons with the range, so it is refused for
            // every type.
            const bool fits_type = std::is_floating_point_v<T> || value == std::floor(value);
            return fits_type && value >= range.low && value <= range.high;
        };
        using Number = std::conditional_t<std::is_enum_v<T>, int, T>;
        // The field is captured by reference, so `get` gives its value at the time of the call,
        // not at the time the table was built.
        const auto get = [&field] { return static_cast<double>(static_cast<Number>(field)); };
        // An enum goes through int both ways, so the file holds its number.
        const auto set = [&field](double value) { field = static_cast<T>(static_cast<Number>(value)); };
        return keys.emplace_back(SaveKey{group, std::move(name), fallback, allows, get, set});
    }

    /// The same field of each firearm, as "name[1]" to "name[6]".
    template <class T, class Fallback>
    void add_per_firearm(std::string_view name, Weapons& weapons, T Firearm::*field, Fallback fallback, Range range) {
        // `fallback` may be a member of FirearmDefaults or a function of one, as std::invoke takes
        // both.
        for (int i = 1; i <= firearm_count; ++i) {
            add(indexed(name, i), weapons.firearms[i].*field, std::invoke(fallback, firearm_defaults[i]), range);
        }
    }

    static std::string indexed(std::string_view name, int index) { return fmt::format("{}[{}]", name, index); }

    // Goes into each key added from here on, so it must be set before the first add of a group.
    KeyGroup group = KeyGroup::place;
    std::vector<SaveKey> keys;
};

/// Narrows a key's range to the whole numbers that `valid` accepts.
void only(SaveKey& key, bool (*valid)(int)) {
    // The old test is copied into the new one and runs first, so only a number already within
    // range is cast to int.
    key.allows = [in_range = key.allows, valid](double value) {
        return in_range(value) && valid(static_cast<int>(value));
    };
}

bool is_autosaved_room(int number) {
    // A number within range may still belong to no room, and find_room then gives null.
    const RoomInfo* info = find_room(static_cast<Room>(number));
    return info != nullptr && (info->is_play_room() || info->room == Room::rm_intro || info->room == Room::rm_credits);
}

void add_place(KeyTable& table, Flow& flow) {
    constexpr Range coordinate{-1e6, 1e6};
    table.group = KeyGroup::place;
    // Without this test a damaged number could send the player to a menu or a loading room; such a
    // number now reads as the start room.
    only(table.add("target_room", flow.target_room, static_cast<int>(Room::rm_room_start), small_count),
         is_autosaved_room);
    table.add("target_x", flow.target_x, 8000, coordinate);
    table.add("target_y", flow.target_y, 1000, coordinate);
}

void add_hero(KeyTable& table, State& state) {
    HeroStats& stats = state.stats;
    table.group = KeyGroup::hero;
    // The range starts at 1, so a saved hp of 0 is refused and the hero comes back with 10.
    table.add("hp", stats.hp, 10, capacity);
    table.add("hp_max", stats.hp_max, 10, capacity);
    table.add("armor", stats.armor, 0, {0, 5});
    table.add("bullets", state.belongings.bullets, 0, tally);
    for (int i = 1; i <= firearm_count; ++i) {
        // The first firearm has no suffix: its key is "magazine", and that of the third is
        // "magazine_w_3".
        const std::string suffix = i == 1 ? "" : fmt::format("_w_{}", i);
        table.add("magazine_size" + suffix, state.weapons.firearms[i].magazine_size, magazine_max_size[i], capacity);
        // A shot takes three rounds from the shotgun even when it holds only one.
        table.add("magazine" + suffix, state.weapons.firearms[i].magazine, 0, {i == 1 ? -2.0 : 0, capacity.high});
    }
    // 0 lies below the first quick slot, as those are numbered from 1.
    table.add("weapon_equip", state.belongings.weapon_equip, 0, {0, quick_slot_count});
    table.add("swap_selected_slot", state.belongings.swap_selected_slot, 0, any_item);
    table.add("experience", stats.experience, 0, tally);
    table.add("max_experience", stats.max_experience, 10, {1, tally.high});
    table.add("exp_point", stats.exp_point, 0, tally);
    table.add("level", stats.level, 0, tally);
    table.add("gear", state.belongings.gear, 0, tally);
}

void add_quick_slots(KeyTable& table, Belongings& belongings) {
    const auto add_field = [&](const std::string& name, auto field, double fallback, Range range) {
        for (int i = 1; i <= quick_slot_count; ++i) {
            // The second slot gives "equip_slot[2]", while the healing slot below has no number
            // and gives "equip_slot_heal".
            table.add(KeyTable::indexed(name, i), belongings.quick_slots[i].*field, fallback, range);
        }
        table.add(name + "_heal", belongings.heal_slot.*field, fallback, range);
    };
    add_field("equipped_slot", &QuickSlot::equipped_slot, 0, flag);
    add_field("equip_slot", &QuickSlot::equip_slot, -1, {-1, item_count});
    // Rows of the grid count from 0, so the last one allowed is most_rows - 1; the fallback of -1
    // is no row at all.
    add_field("check_slot", &QuickSlot::check_slot, -1, {-1, ItemGrid::most_rows - 1});
}

void add_skills(KeyTable& table, HeroStats& stats) {
    for (int i = 1; i <= skill_count; ++i) {
        // Each skill has its own highest level, and a saved level above it reads back as 0.
        const Range levels{0, static_cast<double>(max_level(static_cast<Skill>(i)))};
        table.add(fmt::format("player_upgrade_{}_level", i), stats.player_upgrade_level[i], 0, levels);
    }
    table.add("move_speed", stats.move_speed, 14, {1, 50});
    // Must stay below zero: a saved 0 or a positive speed is refused and becomes -35.
    table.add("jump_speed", stats.jump_speed, -35, {-100, -1});
    table.add("dodge", stats.dodge, -1, chance);
    table.add("break_lockpick", stats.break_lockpick, -1, chance);
    table.add("increase_lock", stats.increase_lock, 0, small_count);
    table.add("more_heal_hp", stats.more_heal_hp, 0, small_count);
    table.add("more_loot", stats.more_loot, -1, chance);
    table.add("jump_amount", stats.jump_amount, 1, {1, 2});
    table.add("crit_chance", stats.crit_chance, -1, chance);
    table.add("crit_damage", stats.crit_damage, 2, capacity);
    table.add("explosion_damage", stats.explosion_damage, 0, {-10, 10});
    table.add("invincibility", stats.invincibility, 1, small_count);
    // At least one slot and no more than there are quick slots, so the number can serve as a count
    // of them.
    table.add("player_slots", stats.player_slots, 1, {1, quick_slot_count});
    table.add("slowdown_enemies", stats.slowdown_enemies, 0, flag);
}

void add_weapons(KeyTable& table, Weapons& weapons) {
    const auto indexed = KeyTable::indexed;
    for (int i = 1; i <= firearm_count; ++i) {
        Firearm& firearm = weapons.firearms[i];
        table.add(indexed("upgrade_level_damage", i), firearm.upgrade_level_damage, 0, upgrade_level);
        table.add(indexed("upgrade_level_firerate", i), firearm.upgrade_level_firerate, 0, upgrade_level);
        table.add(indexed("upgrade_level_accuracy", i), firearm.upgrade_level_accuracy, 0, upgrade_level);
    }
    // Melee weapons keep their damage in an array apart from the firearms, with defaults of their
    // own.
    for (int i = 1; i <= melee_count; ++i) {
        table.add(indexed("weapon_melee_damage", i), weapons.weapon_melee_damage[i], melee_defaults[i], damage);
    }
    table.add_per_firearm("bullet_damage", weapons, &Firearm::bullet_damage, &FirearmDefaults::damage, damage);
    table.add_per_firearm("bullet_fire_rate", weapons, &Firearm::bullet_fire_rate, &FirearmDefaults::fire_rate,
                          {1, 600});
    table.add_per_firearm("bullet_accuracy", weapons, &Firearm::bullet_accuracy, &FirearmDefaults::accuracy, {0, 180});
    for (int i = 1; i <= firearm_count; ++i) {
        table.add(indexed("bullet_knockback_force", i), weapons.firearms[i].bullet_knockback_force, 2, small_count);
        table.add(indexed("bullet_knockback_speed", i), weapons.firearms[i].bullet_knockback_speed, 10, {1, 500});
    }
    // Stands in for a member of FirearmDefaults, so that these four flags start at 0 for every
    // firearm.
    const auto not_fitted = [](const FirearmDefaults&) { return 0.0; };
    table.add_per_firearm("bullet_reload", weapons, &Firearm::bullet_reload, not_fitted, flag);
    table.add_per_firearm("bullet_bounce", weapons, &Firearm::bullet_bounce, not_fitted, flag);
    table.add_per_firearm("bullet_piercing", weapons, &Firearm::bullet_piercing, not_fitted, flag);
    table.add_per_firearm("bullet_explosion", weapons, &Firearm::bullet_explosion, not_fitted, flag);
}

void add_sockets(KeyTable& table, Weapons& weapons) {
    for (int i = 1; i <= firearm_count; ++i) {
        const auto add_field = [&](std::string_view name, auto field, double fallback, Range range) {
            for (const int socket : {1, 2}) {
                // The socket comes before the firearm: the second socket of firearm 3 gives
                // "upgrade_slot_2[3]".
                table.add(fmt::format("{}_{}[{}]", name, socket, i), weapons.firearms[i].sockets[socket].*field,
                          fallback, range);
            }
        };
        add_field("upgrade_slot", &ModuleSocket::upgrade_slot, -1, {-1, module_count});
        add_field("upgrade_equipped_slot", &ModuleSocket::upgrade_equipped_slot, 0, flag);
        // One less than the limit of upgrade_slot above: this range ends at module_count - 1, that
        // one at module_count.
        add_field("upgrade_check_slot", &ModuleSocket::upgrade_check_slot, -1, {-1, module_count - 1});
    }
}

void add_grid(KeyTable& table, std::string_view name, ItemGrid& grid, int rows) {
    for (int row = 0; row < rows; ++row) {
        // Rows beyond the open slots stay in the table but out of use: with 10 slots, rows 0 to 9
        // are autosaved, while read_keys still asks for the rest. The answer is taken as the table
        // is built, so a table made before the slots change is out of date.
        table.add(fmt::format("{}{}_i", name, row), grid.rows[row].item, 0, any_item).in_use = row < grid.slots;
        table.add(fmt::format("{}{}_n", name, row), grid.rows[row].count, 0, tally).in_use = row < grid.slots;
    }
}

void add_kit(KeyTable& table, State& state) {
    Belongings& belongings = state.belongings;
    // Set once for all the calls below, which do not set a group themselves.
    table.group = KeyGroup::kit;
    add_quick_slots(table, belongings);
    add_skills(table, state.stats);
    add_weapons(table, state.weapons);
    add_sockets(table, state.weapons);
    add_grid(table, "item", belongings.inventory, ItemGrid::most_rows);
    // Only as many rows as the container has, so all of them are in use.
    add_grid(table, "container", belongings.container, belongings.container.slots);
    for (int row = 0; row <= module_count; ++row) {
        // The loop runs one row past the last module, and that row may hold nothing but 0.
        table.add(fmt::format("module{}_n", row), belongings.modules[row], 0, row < module_count ? tally : Range{0, 0});
    }
}

void add_achievements(KeyTable& table, Achievements& achievements) {
    table.group = KeyGroup::progress;
    // Achievements are numbered from 0, unlike firearms and skins.
    for (int i = 0; i < achievement_count; ++i)
        table.add(KeyTable::indexed("progress", i), achievements.progress[i], 0, tally);
    // A group apart from the counters: the autosave writes the counters but not these flags, which
    // need a write_keys of their own.
    table.group = KeyGroup::earned;
    for (int i = 0; i < achievement_count; ++i) {
        table.add(fmt::format("achivment_{}_get", i), achievements.achivment_get[i], 0, flag);
    }
}

void add_choices(KeyTable& table, State& state) {
    // LOAD reads this group together with the place, ahead of the hero and the kit.
    table.group = KeyGroup::game;
    table.add("game_difficulty", state.flow.game_difficulty, 0, flag);
    table.add("new_game", state.flow.new_game, 0, flag);
    table.group = KeyGroup::settings;
    table.add("press_language", state.options.press_language, 0, flag);
    table.add("press_sound", state.options.press_sound, 0, flag);
    table.add("press_music", state.options.press_music, 0, flag);
    table.add("press_graphics", state.options.press_graphics, 0, flag);
}

}  // namespace

std::string_view SaveKey::section() const {
    switch (group) {
        case KeyGroup::progress:
        // Two groups share this section, so the names of their keys must differ.
        case KeyGroup::earned: return section::achievements;
        case KeyGroup::settings: return section::settings;
        // Place, game, hero and kit share one section. A group added to KeyGroup lands here too
        // unless it gets a case.
        default: return section::savegame;
    }
}

std::string skin_lock_key(int skin) {
    // Skin 3 gives "skin_3_lock".
    return fmt::format("skin_{}_lock", skin);
}

// Builds the table anew at each call, so `in_use` follows the slots that are open now.
std::vector<SaveKey> save_keys(State& state) {
    KeyTable table;
    add_place(table, state.flow);
    add_hero(table, state);
    add_kit(table, state);
    add_achievements(table, state.achievements);
    add_choices(table, state);
    // A member of a local is not moved by itself on return, so without the move every key and its
    // functions would be copied.
    return std::move(table.keys);
}

}  // namespace vk
