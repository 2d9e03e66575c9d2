#pragma once

#include <optional>
#include <span>
#include <string_view>

#include "frame/kind.hpp"

namespace rt {

enum class Room : int {
    none = -1,
#define ROOM(name, number, kind) name = (number),
#include "frame/rooms.def"
#undef ROOM
};

}  // namespace rt

namespace vk {

enum class RoomKind { start_up, menu, loading, intro, start, level, rest, boss, end };

struct RoomInfo {
    Room room;
    std::string_view name;
    RoomKind kind;

    /// Whether the hero is in it.
    bool is_play_room() const { return kind >= RoomKind::start; }
};

std::span<const RoomInfo> room_table();
/// From the start room to the end room.
std::span<const RoomInfo> play_order();

/// Null for a number or a name that is no room's.
const RoomInfo* find_room(Room room);
const RoomInfo* find_room(std::string_view name);

}  // namespace vk
