#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "runtime/geometry.hpp"

namespace rt {

struct Setting {
    std::string name;
    std::string value;
};

/// One object of a room file.
struct Placement {
    std::string type;
    std::string name;
    std::string group;  ///< The name of the object layer that holds it.
    int id = 0;
    Vec2 position;
    Vec2 size;  ///< Zero for a point. A rectangle's `position` is its top-left corner.
    std::vector<Setting> properties;
    std::string where;  ///< "file:line", for messages.

    Rect area() const { return Rect::sized(position, size); }
};

struct RoomLayout {
    std::string name;
    Vec2 size;
    Placement map;                    ///< The properties of the room as a whole.
    std::vector<Placement> spaces;    ///< Type "space": the open rectangles.
    std::vector<Placement> sprites;   ///< Type "sprite": scenery, with the sprite as its name.
    std::vector<Placement> fittings;  ///< Types "window" and "run": scenery that is built to fit its rectangle.
    std::vector<Placement> objects;   ///< Everything else, with the kind as its type.
    std::vector<Rect> solids;         ///< What the spaces leave, and a wall all around. None in a room without spaces.

    /// Sorts a placement into one of the lists.
    void add(Placement placement);
    /// Works `solids` out from the spaces.
    void close_spaces();

    /// Both throw `FatalError`, naming file and line.
    static RoomLayout load(const std::filesystem::path& file);
    static RoomLayout parse(std::string_view tmx, const std::string& file_name);
};

/// Rectangles that cover exactly what is inside `bounds` and outside every hole, without overlapping each other.
std::vector<Rect> complement(const Rect& bounds, const std::vector<Rect>& holes);

}  // namespace rt
