/*
 * Derives a plausible saved game from how far along the play order the room stands: levels,
 * unspent points, nuts and the items found on the way.
 */
#include "walkthrough/starting_kit.hpp"

#include <array>

#include <fmt/format.h>

#include "frame/save_keys.hpp"
#include "runtime/ini_store.hpp"

namespace vk {
namespace {

struct Find {
    Room found_in;
    Stack stack;
};

constexpr std::array finds{
    Find{Room::rm_level_1, {Item::wrench, 1}},        Find{Room::rm_level_2, {Item::small_blaster, 1}},
    Find{Room::rm_level_2, {Item::ammo, 60}},         Find{Room::rm_room_rest_1, {Item::small_medkit, 1}},
    Find{Room::rm_level_6, {Item::medium_medkit, 2}}, Find{Room::rm_level_3, {Item::bolt, 4}},
    Find{Room::rm_level_16, {Item::axe, 1}},
};

// `find_room` points into the play order's own array, so the difference is the index.
int place_in_play_order(Room room) {
    return static_cast<int>(find_room(room) - play_order().data());
}

}  // namespace

void write_starting_kit(const std::filesystem::path& save_file, Room room, bool hardcore) {
    IniStore save(save_file);
    const auto write = [&](std::string_view key, double value) { save.write(section::savegame, key, value); };
    // One level for every two rooms: place 9 gives level 4, a `max_experience` of 18 and one nut.
    const int level = place_in_play_order(room) / 2;

    write("new_game", 1);
    write("game_difficulty", hardcore ? 1 : 0);
    write("target_room", static_cast<int>(room));
    write("level", level);
    write("exp_point", level);
    write("max_experience", 10 + 2 * level);
    const int nuts = level / 4;
    write("gear", nuts);

    int row = 0;
    for (const auto& [found_in, stack] : finds) {
        // What lies in the target room itself is still to be found. The list is not sorted by play
        // order, so each entry is checked.
        if (place_in_play_order(found_in) >= place_in_play_order(room)) continue;
        write(fmt::format("item{}_i", row), static_cast<int>(stack.item));
        // The row moves on after both keys are written, and not for skipped finds, which leaves no
        // gaps.
        write(fmt::format("item{}_n", row++), stack.count);
        if (stack.item == Item::ammo) write("bullets", stack.count);
    }
    save.commit();
}

}  // namespace vk
