#pragma once

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "walkthrough/pilot.hpp"

namespace vk {

/// The orders that lead through one room. docs/rooms.md gives the language.
class Route {
public:
    /// Lines that begin with "detour" are kept only `with_detours`. Throws `BadWords`.
    Route(const std::filesystem::path& file, bool with_detours);

    /// Ends by throwing: `RoomOver` when the room is left or the hero dies, or else `Stuck`, naming the line.
    void follow(Pilot& pilot, const std::function<void(const std::string&)>& log) const;

private:
    struct Line {
        std::string where;
        std::string text;
        std::size_t retry_from;  ///< The start of its "try" block, or itself.
    };

    std::vector<Line> lines_;
};

}  // namespace vk
