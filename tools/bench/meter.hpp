#pragma once

#include <chrono>
#include <string>
#include <vector>

#include "platform/offscreen_renderer.hpp"
#include "rehearsal/rehearsal.hpp"

namespace vk {

/// Plays steps as the game would, each drawn in a window of the usual size, and times them.
class Meter {
public:
    using Clock = std::chrono::steady_clock;

    /// Shows the game's first frame.
    Meter(Rehearsal& play, Clock::time_point process_start);

    void play(int steps);
    /// Fades to a room. The slowest frame of the fade counts as the time that the change takes.
    void enter(Room room);

    /// One "name value" a line.
    std::string report() const;
    /// The figures of the steps played since the last call, on one line.
    std::string interim();

private:
    struct Sample {
        double step_ms;
        double frame_ms;
        int draw_calls;
    };

    Sample step_and_draw();
    static std::string figures(const std::vector<Sample>& samples, char separator);

    Rehearsal& play_;
    platform::OffscreenRenderer renderer_;
    std::vector<Sample> samples_;
    std::size_t reported_ = 0;
    double room_change_max_ms_ = 0;
    double start_ms_;
};

}  // namespace vk
