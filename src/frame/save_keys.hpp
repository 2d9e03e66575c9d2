#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "frame/state/state.hpp"

namespace vk {

namespace section {
constexpr std::string_view savegame = "savegame";
constexpr std::string_view achievements = "save_achivments";
constexpr std::string_view skin = "save_skin";
constexpr std::string_view settings = "save_settings";
}  // namespace section

/// The keys that are read and written together.
enum class KeyGroup {
    place,     ///< The room entered last.
    game,      ///< The difficulty and the new-game flag.
    hero,      ///< Health, ammunition and experience.
    kit,       ///< Slots, skills, weapons and grids: saved only while the interface exists.
    progress,  ///< The achievement counters.
    earned,    ///< The achievements that have been announced.
    settings,
};

/// One number of the save file, tied to its field.
struct SaveKey {
    KeyGroup group;
    std::string name;
    double fallback = 0;
    std::function<bool(double)> allows;
    std::function<double()> get;
    std::function<void(double)> set;
    bool in_use = true;  ///< False for the inventory rows that no skill has opened yet.

    std::string_view section() const;
};

/// Every numeric key, in the order of writing.
std::vector<SaveKey> save_keys(State& state);

/// Skins are numbered from 1. Each but the first has a lock in the save, which its achievement opens.
constexpr int skins_count = 9;
/// Holds 0 once the skin is unlocked.
std::string skin_lock_key(int skin);

}  // namespace vk
