#pragma once

#include "interface/rules/skills.hpp"

namespace vk {

/// One of the ways in which nuts improve a firearm.
struct UpgradeTrack {
    int Firearm::*level = nullptr;
    double Firearm::*value = nullptr;
    double factor = 1;  ///< For each level.
    Gain gain;
};

constexpr std::array<UpgradeTrack, 3> upgrade_tracks{{
    {&Firearm::upgrade_level_damage, &Firearm::bullet_damage, 1.2, {" +20% ", Text::damage}},
    {&Firearm::upgrade_level_firerate, &Firearm::bullet_fire_rate, 1 / 1.2, {" +5% ", Text::firerate}},
    {&Firearm::upgrade_level_accuracy, &Firearm::bullet_accuracy, 1 / 1.5, {" +25% ", Text::accuracy}},
}};

/// Buys a level for one of the `nuts`. Says whether it could.
bool upgrade_weapon_level_set(Firearm& firearm, const UpgradeTrack& track, int& nuts);

}  // namespace vk
