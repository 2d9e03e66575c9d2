/*
 * Plays the heavy scenes twice, first drawn and then as steps alone, and prints one report made
 * from both passes. Each pass has its own scratch folder and rehearsal, so neither finds the
 * other's save. Progress goes to standard error, which leaves standard output to the report.
 */
#include <iostream>
#include <string_view>

#include "bench/scenes.hpp"
#include "rehearsal/scratch_folder.hpp"

namespace {

void play_the_scenes(vk::Rehearsal& play, vk::Meter& meter, std::string_view pass) {
    for (const vk::Scene& scene : vk::heavy_scenes()) {
        scene.play(play, meter);
        std::cerr << pass << ", " << scene.name << ": " << meter.interim();
    }
}

}  // namespace

int main() {
    const auto process_start = vk::Meter::Clock::now();
    try {
        const ScratchFolder folder;
        vk::Rehearsal play({.save_file = folder.path() / "savedata.ini"});
        vk::Meter drawn(play, process_start);
        vk::arm_for_the_bench(play.game);
        play_the_scenes(play, drawn, "drawn");

        const ScratchFolder alone_folder;
        vk::Rehearsal alone({.save_file = alone_folder.path() / "savedata.ini"});
        // This meter lends the report only its step times; the start time and the room change
        // figure come from `drawn`.
        vk::Meter steps_alone(alone, process_start, vk::Meter::Drawing::off);
        vk::arm_for_the_bench(alone.game);
        play_the_scenes(alone, steps_alone, "steps alone");

        std::cout << drawn.report(steps_alone);
        return 0;
    } catch (const std::exception& error) {
        std::cerr << "bench: " << error.what() << '\n';
        return 1;
    }
}
