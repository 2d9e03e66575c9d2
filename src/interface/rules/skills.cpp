/*
 * Holds the skill tree and sells its levels. A purchase checks the points, the neighbour and the
 * level limit, then applies the skill's effect straight to the state. Most effects add to what is
 * there rather than work it out from the level, so each must run once for each level bought.
 */
#include "interface/rules/skills.hpp"

namespace vk {
namespace {

// The descriptions round: a chance starts at -1, so three levels of 5 make 14 in a hundred.
constexpr Numbered<SkillInfo, skill_count> skill_table{{{
    {Skill::lock, {" +10%"}, [](State& s) { s.stats.break_lockpick += 10; }},
    {Skill::invulnerability, {" +25%"}, [](State& s) { s.stats.increase_lock += 1; }},
    {Skill::more_slots, {" +1 ", Text::max_health}, [](State& s) { s.stats.hp_max += 1; }},
    {Skill::max_health, {" +1 ", Text::health}, [](State& s) { s.stats.more_heal_hp += 1; }},
    {Skill::move_speed, {}, [](State& s) { s.stats.jump_amount = 2; }},
    {Skill::invulnerability, {" -1 ", Text::damage}, [](State& s) { s.stats.explosion_damage += 1; }},
    {Skill::more_slots, {" +1 ", Text::second}, [](State& s) { s.stats.invincibility += 1; }},
    {std::nullopt, {" +1 ", Text::slot}, [](State& s) { s.stats.player_slots += 1; }},
    {Skill::more_slots, {" +5%"}, [](State& s) { s.stats.dodge += 5; }},
    {Skill::dodge, {" +5%"}, [](State& s) { s.stats.move_speed += 0.7; }},
    {Skill::explosion_shield, {}, [](State& s) { s.stats.slowdown_enemies = true; }},
    {Skill::critical_chance, {"+25%"}, [](State& s) { s.stats.crit_damage += 0.5; }},
    {Skill::more_slots, {" +5%"}, [](State& s) { s.stats.crit_chance += 5; }},
    {Skill::dodge, {" +3 ", Text::slots}, [](State& s) { s.belongings.inventory.slots = inventory_rows(s.stats); }},
    {Skill::inventory, {" 5%"}, [](State& s) { s.stats.more_loot += 5; }},
}}};

}  // namespace

const SkillInfo& skill_info(Skill skill) {
    return skill_table[static_cast<int>(skill)];
}

bool is_unlocked(const HeroStats& stats, Skill skill) {
    const std::optional<Skill> needs = skill_info(skill).needs;
    // One level in the neighbour is enough; it need not be mastered. A skill that needs nothing is
    // open from the start.
    return !needs || level_of(stats, *needs) > 0;
}

bool is_mastered(const HeroStats& stats, Skill skill) {
    return level_of(stats, skill) >= max_level(skill);
}

bool player_skill_upgrade(State& state, Skill skill) {
    HeroStats& stats = state.stats;
    // All refusals come before the first change, so a failed purchase costs nothing.
    if (stats.exp_point < 1 || !is_unlocked(stats, skill) || is_mastered(stats, skill)) return false;
    --stats.exp_point;
    ++stats.player_upgrade_level[static_cast<int>(skill)];
    // The level has to be raised first: the effect that enlarges the inventory works out its rows
    // from the stats as they stand at this moment.
    skill_info(skill).apply(state);
    state.achievements.count(Achievement::specialist);
    return true;
}

}  // namespace vk
