/*
 * Turns achievement counters that have reached their targets into earned achievements, writing
 * each new one to the save file as it is found.
 */
#include "interface/rules/achievements.hpp"

#include <fmt/format.h>

#include "frame/game.hpp"
#include "frame/save_file.hpp"

namespace vk {

std::optional<Achievement> unlock_achievements(Game& game) {
    Achievements& achievements = game.achievements;
    std::optional<Achievement> last;
    for (int id = 0; id < achievement_count; ++id) {
        if (achievements.achivment_get[id] || achievements.progress[id] < Achievements::progress_max[id]) continue;
        achievements.achivment_get[id] = true;
        // A 0 in `reward_skins` means no skin, so there is no lock to open.
        if (reward_skins[id] != 0) game.save_file.write(section::skin, skin_lock_key(reward_skins[id]), "0");
        write_keys(game, {fmt::format("progress[{}]", id), fmt::format("achivment_{}_get", id)});
        last = static_cast<Achievement>(id);
    }
    return last;
}

}  // namespace vk
