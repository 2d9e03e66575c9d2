#pragma once

#include <array>
#include <filesystem>
#include <string>

namespace vk {

class Game;

/// Entries of the text table, by the numbers that assets/text/ gives them. A plural name begins a run: add an offset.
enum class Text : int {
    language_label = 0,
    new_game,
    continue_game,
    settings,
    achievements,
    credits,
    normal,
    hardcore,
    no,
    yes,
    back,
    sound_label,
    music_label,
    graphics_label,
    controls,
    on,
    off,
    low,
    high,
    select_difficulty,
    normal_description,
    hardcore_description,
    confirm_normal,
    confirm_hardcore,
    credit_game_design,
    full_inventory,
    load_save,
    main_menu,
    pause,
    confirm_load,
    confirm_main_menu,
    credit_level_design,
    credit_art,
    credit_programming,
    credit_music,
    author,
    loading,
    lockpick_break,
    play_again,
    game_over,
    item_names = 40,
    nothing = 65,
    skill_names = 66,
    upgrade_names = 81,
    module_names = 84,
    select = 89,
    break_item,
    craft,
    stop,
    gun_required,
    equip,
    unequip,
    use,
    equip_module,
    unequip_module,
    about_mine = 99,
    about_bot,
    about_turret,
    about_armor,
    about_medkit,
    about_lockpick,
    about_component,
    about_key_card,
    about_wrench,
    about_pipe,
    about_axe,
    about_shotgun,
    about_small_blaster,
    about_medium_machine_gun,
    about_small_machine_gun,
    about_sniper_rifle,
    about_medium_blaster,
    about_ammo,
    damage_label = 117,
    delay_label,
    firerate_label,
    health_label,
    speed_label,
    accuracy_label,
    seconds_unit,
    skill_descriptions = 124,
    next_level = 139,
    second,
    max_health,
    health,
    slot,
    damage,
    slots,
    lock,
    upgrade,
    upgrade_descriptions = 148,
    firerate = 151,
    accuracy,
    about_ricochet_module,
    about_piercing_module,
    about_knockback_module,
    about_ammo_module,
    about_reload_module,
    components,
    level_up,
    nut,
    tip_break_boxes = 161,
    tip_equip,
    tip_modules,
    tip_container,
    tip_upgrades,
    skins_title,
    skin_names = 167,  ///< Of the first eight.
    dodge = 175,
    tip_skill_point,
    full_armor,
    full_slots,
    skin_unlock,
    skin_ghost,
    achievement_names = 181,
    achievement_tasks = 193,
    learn = 205,
    sound_credits = 206,  ///< The lines under the heading Music.
};

constexpr int sound_credit_count = 5;

constexpr Text operator+(Text first, int offset) {
    return static_cast<Text>(static_cast<int>(first) + offset);
}

class TextTable {
public:
    static constexpr int size = static_cast<int>(Text::sound_credits) + sound_credit_count;

    /// One entry a line: its number, a blank, and the text in double quotes. Throws `FatalError`.
    static TextTable load(const std::filesystem::path& file);

    const std::string& operator[](Text entry) const { return entries_.at(static_cast<std::size_t>(entry)); }

private:
    std::array<std::string, size> entries_;
};

/// Fills `Game::language` in the language that the settings ask for.
void language_rus(Game& game);

}  // namespace vk
