#pragma once

#include <chrono>
#include <optional>
#include <string>
#include <vector>

#include "platform/offscreen_renderer.hpp"
#include "rehearsal/rehearsal.hpp"

namespace vk {

/// Plays steps as the game would, each drawn in a window of the usual size, and times them.
class Meter {
public:
    using Clock = std::chrono::steady_clock;
    enum class Drawing { on, off };

    /// Shows the game's first frame, unless drawing is off: then only the steps and their draw lists are timed.
    Meter(Rehearsal& play, Clock::time_point process_start, Drawing drawing = Drawing::on);

    void play(int steps);
    /// Fades to a room. The slowest frame of the fade counts as the time that the change takes.
    void enter(Room room);

    /// One "name value" a line. The steps are those of `steps_alone`, a meter that did not draw, for a software
    /// renderer on the same processor evicts the game's data between steps. Their time between drawn frames is given
    /// too, as `step_drawn_p99_ms`.
    std::string report(const Meter& steps_alone) const;
    /// The figures of the steps played since the last call, on one line, drawn or not.
    std::string interim();

private:
    struct Sample {
        double step_ms;
        double frame_ms;
        int draw_calls;
    };

    Sample step_and_draw();
    static double step_p99_ms(const std::vector<Sample>& samples);
    static std::string frame_figures(const std::vector<Sample>& samples, char separator);

    Rehearsal& play_;
    std::optional<platform::OffscreenRenderer> renderer_;
    std::vector<Sample> samples_;
    std::size_t reported_ = 0;
    double room_change_max_ms_ = 0;
    double start_ms_;
};

}  // namespace vk
