#pragma once

#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "frame/game.hpp"
#include "rehearsal/stepped_platform.hpp"

namespace platform {
class OffscreenRenderer;
}

namespace vk {

struct RehearsalOptions {
    /// Empty: kept in memory. None: nowhere to go, as for a player with no home.
    std::optional<std::filesystem::path> save_file = std::filesystem::path();
    std::uint64_t seed = 1;
    Vec2 display{1920, 1080};
};

/// What the build baked, loaded once for the whole process.
const Content& baked_content();

/// "o_door 4200 2500 door_lock=true". Beside settings it takes `id`, and `width` and `height` for a rectangle.
/// Throws `FatalError`.
Placement parse_placement(std::string_view text);

/// The game without a window, started as a player would start it. Tools and tests play through this.
class Rehearsal {
public:
    explicit Rehearsal(const RehearsalOptions& options = {});
    ~Rehearsal();

    void step(int count = 1);
    /// Steps until `done`, but no more than `limit` times. Gives the number of steps, or -1 when the limit came first.
    template <class Done>
    int step_until(Done&& done, int limit = 3600) {
        for (int steps = 0; steps <= limit; ++steps) {
            if (done()) return steps;
            if (steps < limit) step();
        }
        return -1;
    }

    /// One step down and one step up.
    void tap(Key key);
    void tap(Vec2 gui_point, int point = 0);

    /// Fades to a room and waits out the fade. A game that is running goes along, as through an exit; otherwise a play
    /// room is entered with the saved game.
    void enter(Room room);

    void shot(const std::filesystem::path& png);
    /// The whole room, unlit, with zones and links marked.
    void map(const std::filesystem::path& png);
    /// The step, the room, the state, the sounds (and which of them are paused) and the instances, as one line of JSON.
    std::string dump();

    SteppedPlatform machine;
    Game game;
    AudioDevice* speakers = nullptr;

private:
    void save_picture(const std::filesystem::path& png, Vec2 size);

    std::unique_ptr<platform::OffscreenRenderer> renderer_;
    Vec2 renderer_size_;
};

}  // namespace vk
