/*
 * Times the steps of a rehearsal, with or without drawing, and turns the samples into figures.
 * `step_and_draw` takes each sample, but only `play` stores them. The constructor and `enter`
 * reduce theirs to a start time and a slowest frame, so start and fades stay out of the
 * percentiles.
 */
#include "bench/meter.hpp"

#include <algorithm>
#include <numeric>
#include <utility>

#include <fmt/format.h>
#include <sys/resource.h>

#include "frame/gameplay.hpp"
#include "frame/transition.hpp"
#include "runtime/assets.hpp"

namespace vk {
namespace {

double ms_since(Meter::Clock::time_point then) {
    return std::chrono::duration<double, std::milli>(Meter::Clock::now() - then).count();
}

// Sorts its own copy and needs at least one value. The index rounds down: of 200 values it takes
// index 199 * 99 / 100 = 197.
double p99(std::vector<double> values) {
    std::ranges::sort(values);
    return values[(values.size() - 1) * 99 / 100];
}

}  // namespace

Meter::Meter(Rehearsal& play, Clock::time_point process_start, Drawing drawing) : play_(play) {
    if (drawing == Drawing::on) {
        const Assets& assets = play.game.assets;
        renderer_.emplace(assets.folder, assets.atlas, assets.typeface, 1152, 648);
    }
    // The first step is kept out of `samples_`, so its one-off costs count towards the start time
    // alone.
    step_and_draw();
    start_ms_ = ms_since(process_start);
}

Meter::Sample Meter::step_and_draw() {
    const auto began = Clock::now();
    play_.step();
    const double step_ms = ms_since(began);
    // Without a renderer the frame is the step, which keeps `frame_ms` usable in `enter`.
    if (!renderer_) return {step_ms, step_ms, 0};
    renderer_->render(play_.game.canvas.list());
    return {step_ms, ms_since(began), renderer_->draw_calls()};
}

void Meter::play(int steps) {
    for (int i = 0; i < steps; ++i) samples_.push_back(step_and_draw());
}

void Meter::enter(Room room) {
    begin_play(play_.game);
    room_transition(play_.game, room);
    while (play_.game.changing_room()) room_change_max_ms_ = std::max(room_change_max_ms_, step_and_draw().frame_ms);
}

double Meter::step_p99_ms(const std::vector<Sample>& samples) {
    std::vector<double> steps;
    steps.reserve(samples.size());
    for (const Sample& sample : samples) steps.push_back(sample.step_ms);
    return p99(steps);
}

std::string Meter::frame_figures(const std::vector<Sample>& samples, char separator) {
    std::vector<double> frames;
    frames.reserve(samples.size());
    for (const Sample& sample : samples) frames.push_back(sample.frame_ms);
    return fmt::format("frame_mean_ms {1:.2f}{0}frame_p99_ms {2:.2f}{0}draw_calls_max {3}", separator,
                       std::reduce(frames.begin(), frames.end()) / static_cast<double>(frames.size()), p99(frames),
                       std::ranges::max(samples, {}, &Sample::draw_calls).draw_calls);
}

std::string Meter::interim() {
    // Moves the mark to the end while reading the old one. With 100 samples reported out of 250,
    // this call covers the last 150 and the next begins at 250. At least one step must have been
    // played in between.
    const auto from = static_cast<std::ptrdiff_t>(std::exchange(reported_, samples_.size()));
    const std::vector<Sample> samples(samples_.begin() + from, samples_.end());
    if (!renderer_) return fmt::format("step_p99_ms {:.3f}\n", step_p99_ms(samples));
    return fmt::format("step_p99_ms {:.3f} {}\n", step_p99_ms(samples), frame_figures(samples, ' '));
}

std::string Meter::report(const Meter& steps_alone) const {
    rusage usage{};
    // Linux gives `ru_maxrss` in kilobytes, hence the division. The peak is that of the whole
    // process, both passes included.
    getrusage(RUSAGE_SELF, &usage);
    return fmt::format("step_p99_ms {:.3f}\n{}\nstep_drawn_p99_ms {:.3f}\n", step_p99_ms(steps_alone.samples_),
                       frame_figures(samples_, '\n'), step_p99_ms(samples_)) +
           fmt::format("room_change_max_ms {:.1f}\nstart_ms {:.0f}\npeak_rss_mb {}\n", room_change_max_ms_, start_ms_,
                       usage.ru_maxrss / 1024);
}

}  // namespace vk
