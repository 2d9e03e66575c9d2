#pragma once

#include <optional>
#include <string_view>

#include "frame/state/skill.hpp"
#include "frame/text_table.hpp"

namespace vk {

/// What the next level of a skill or of an upgrade promises: " +1 " and "Slot".
struct Gain {
    std::string_view figure;
    std::optional<Text> unit;
};

struct SkillInfo {
    std::optional<Skill> needs;  ///< The neighbour that must have a level first.
    Gain gain;
    void (*apply)(State& state) = nullptr;
};

const SkillInfo& skill_info(Skill skill);
bool is_unlocked(const HeroStats& stats, Skill skill);
bool is_mastered(const HeroStats& stats, Skill skill);

/// Buys a level for one skill point. Says whether it could.
bool player_skill_upgrade(State& state, Skill skill);

}  // namespace vk
