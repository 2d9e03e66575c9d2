#include <iostream>

#include "bench/scenes.hpp"
#include "rehearsal/scratch_folder.hpp"

int main() {
    const auto process_start = vk::Meter::Clock::now();
    try {
        const ScratchFolder folder;
        vk::Rehearsal play({.save_file = folder.path() / "savedata.ini"});
        vk::Meter meter(play, process_start);
        vk::arm_for_the_bench(play.game);

        for (const vk::Scene& scene : vk::heavy_scenes()) {
            scene.play(play, meter);
            std::cerr << scene.name << ": " << meter.interim();
        }
        std::cout << meter.report();
        return 0;
    } catch (const std::exception& error) {
        std::cerr << "bench: " << error.what() << '\n';
        return 1;
    }
}
