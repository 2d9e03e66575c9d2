/*
 * Reads the options of the command line and plays the game through as many times as they ask for,
 * in one process. Bad words on the command line end in exit code 2, a run that fails in 1. Around
 * each run the kernel's count of peak memory is restarted and, with more than one run, reported,
 * so that growth from run to run can be seen.
 */
#include <fstream>
#include <iostream>
#include <string>

#include <malloc.h>

#include "rehearsal/words.hpp"
#include "walkthrough/playthrough.hpp"

namespace {

constexpr auto usage =
    "usage: walkthrough [--hardcore] [--seed N] [--from ROOM] [--to ROOM] [--shots DIR] [--runs N] [--detours] "
    "[--verbose] [--human] [--reaction MS] [--deaths N]";

rt::Room play_room(vk::Words& words) {
    const rt::Room room = words.room();
    if (!vk::find_room(room)->is_play_room()) throw vk::BadWords("the hero never plays in that room");
    return room;
}

// Takes its own copy of the words and uses it up. An option reads its value straight after its
// name, so a missing value throws from within `words`.
vk::PlaythroughOptions read_options(vk::Words words) {
    vk::PlaythroughOptions options;
    while (!words.empty()) {
        const std::string word = words.word();
        if (word == "--hardcore") {
            options.hardcore = true;
        } else if (word == "--seed") {
            options.seed = words.whole();
        } else if (word == "--from") {
            options.from = play_room(words);
        } else if (word == "--to") {
            options.to = play_room(words);
        } else if (word == "--shots") {
            options.shots = words.word();
        } else if (word == "--runs") {
            options.runs = words.whole(1);
        } else if (word == "--detours") {
            options.detours = true;
        } else if (word == "--verbose") {
            options.verbose = true;
        } else if (word == "--human") {
            // Keeps the pace that an earlier `--reaction` has set up, so the two may come in
            // either order.
            options.human = options.human.value_or(vk::HumanPace{});
        } else if (word == "--reaction") {
            options.human = options.human.value_or(vk::HumanPace{});
            // Given in milliseconds: 250 becomes `seconds(0.25)`.
            options.human->reaction = vk::seconds(words.whole() / 1000.0);
        } else if (word == "--deaths") {
            options.most_deaths_in_a_room = words.whole(1);
        } else {
            throw vk::BadWords(usage);
        }
    }
    // Waits until all words are read, since `--seed` may come after `--human`.
    if (options.human) options.human->seed = options.seed;
    return options;
}

/// The most memory that the process has held since the count was last restarted, in kB, as the kernel keeps it.
long peak_resident_kb() {
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);) {
        // The search starts at 6, just past "VmHWM:", and `stol` stops at the blank before the
        // unit.
        if (line.starts_with("VmHWM:")) return std::stol(line.substr(line.find_first_not_of(" \t", 6)));
    }
    return 0;
}

void restart_peak_count() {
    // Writing 5 here sets the peak back to what the process holds now.
    std::ofstream("/proc/self/clear_refs") << "5";
}

/// With one run after another in the same process, what a run leaves behind shows as growth here.
void report_memory(int run) {
    std::cerr << "after run " << run << ": heap in use " << mallinfo2().uordblks << " bytes, peak resident "
              << peak_resident_kb() << " kB\n";
}

}  // namespace

int main(int argc, char** argv) {
    try {
        const vk::PlaythroughOptions options = read_options({argc, argv});
        for (int run = 1; run <= options.runs; ++run) {
            restart_peak_count();
            // The playthrough is a temporary, destroyed at the end of this line, so the report
            // counts only what outlives it.
            vk::Playthrough(options).run();
            if (options.runs > 1) report_memory(run);
        }
        return 0;
    } catch (const vk::GaveUp& error) {
        std::cerr << "walkthrough: " << error.what() << '\n';
        return 1;
    } catch (const vk::BadWords& error) {
        // Has to stand before the handler for `std::exception`, which would catch `BadWords` too.
        std::cerr << "walkthrough: " << error.what() << '\n';
        return 2;
    } catch (const std::exception& error) {
        std::cerr << "walkthrough: stuck: " << error.what() << '\n';
        return 1;
    }
}
