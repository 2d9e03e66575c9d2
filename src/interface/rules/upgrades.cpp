/*
 * Sells firearm upgrades for nuts; each level multiplies the value again, so two damage levels
 * give 1.44 times the base.
 */
#include "interface/rules/upgrades.hpp"

namespace vk {

bool upgrade_weapon_level_set(Firearm& firearm, const UpgradeTrack& track, int& nuts) {
    if (nuts < 1 || firearm.*track.level >= max_upgrade_level) return false;
    --nuts;
    ++(firearm.*track.level);
    firearm.*track.value *= track.factor;
    return true;
}

}  // namespace vk
