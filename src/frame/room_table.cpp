/*
 * Builds the table of rooms from rooms.def and looks rooms up in it by number or by name. Lookups
 * return pointers into the one constant table, so they stay valid for the whole run.
 */
#include "frame/room_table.hpp"

#include <algorithm>
#include <array>

namespace vk {
namespace {

constexpr auto rooms = std::to_array<RoomInfo>({
#define ROOM(name, number, kind) {Room::name, #name, RoomKind::kind},
#include "frame/rooms.def"
#undef ROOM
});

const RoomInfo* or_null(const RoomInfo* found) {
    return found != rooms.end() ? found : nullptr;
}

}  // namespace

std::span<const RoomInfo> room_table() {
    return rooms;
}

std::span<const RoomInfo> play_order() {
    // The order of rooms.def is the order of play, so rm_room_start must be listed there, before
    // the rooms that follow it.
    return {find_room(Room::rm_room_start), rooms.end()};
}

const RoomInfo* find_room(Room room) {
    return or_null(std::ranges::find(rooms, room, &RoomInfo::room));
}

const RoomInfo* find_room(std::string_view name) {
    return or_null(std::ranges::find(rooms, name, &RoomInfo::name));
}

}  // namespace vk
