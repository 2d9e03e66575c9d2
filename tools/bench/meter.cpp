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

double p99(std::vector<double> values) {
    std::ranges::sort(values);
    return values[(values.size() - 1) * 99 / 100];
}

}  // namespace

Meter::Meter(Rehearsal& play, Clock::time_point process_start)
    : play_(play), renderer_(play.game.assets.folder, play.game.assets.atlas, play.game.assets.typeface, 1152, 648) {
    step_and_draw();
    start_ms_ = ms_since(process_start);
}

Meter::Sample Meter::step_and_draw() {
    const auto began = Clock::now();
    play_.step();
    const double step_ms = ms_since(began);
    renderer_.render(play_.game.canvas.list());
    return {step_ms, ms_since(began), renderer_.draw_calls()};
}

void Meter::play(int steps) {
    for (int i = 0; i < steps; ++i) samples_.push_back(step_and_draw());
}

void Meter::enter(Room room) {
    begin_play(play_.game);
    room_transition(play_.game, room);
    while (play_.game.changing_room()) room_change_max_ms_ = std::max(room_change_max_ms_, step_and_draw().frame_ms);
}

std::string Meter::figures(const std::vector<Sample>& samples, char separator) {
    std::vector<double> steps;
    std::vector<double> frames;
    for (const Sample& sample : samples) {
        steps.push_back(sample.step_ms);
        frames.push_back(sample.frame_ms);
    }
    return fmt::format("step_p99_ms {1:.3f}{0}frame_mean_ms {2:.2f}{0}frame_p99_ms {3:.2f}{0}draw_calls_max {4}\n",
                       separator, p99(steps),
                       std::reduce(frames.begin(), frames.end()) / static_cast<double>(frames.size()), p99(frames),
                       std::ranges::max(samples, {}, &Sample::draw_calls).draw_calls);
}

std::string Meter::interim() {
    const auto from = static_cast<std::ptrdiff_t>(std::exchange(reported_, samples_.size()));
    return figures({samples_.begin() + from, samples_.end()}, ' ');
}

std::string Meter::report() const {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return figures(samples_, '\n') + fmt::format("room_change_max_ms {:.1f}\nstart_ms {:.0f}\npeak_rss_mb {}\n",
                                                 room_change_max_ms_, start_ms_, usage.ru_maxrss / 1024);
}

}  // namespace vk
