#include <iostream>

#include <malloc.h>

#include "rehearsal/words.hpp"
#include "walkthrough/playthrough.hpp"

namespace {

constexpr auto usage =
    "usage: walkthrough [--hardcore] [--seed N] [--from ROOM] [--to ROOM] [--shots DIR] [--runs N] [--detours] "
    "[--verbose]";

rt::Room play_room(vk::Words& words) {
    const rt::Room room = words.room();
    if (!vk::find_room(room)->is_play_room()) throw vk::BadWords("the hero never plays in that room");
    return room;
}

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
        } else {
            throw vk::BadWords(usage);
        }
    }
    return options;
}

}  // namespace

int main(int argc, char** argv) {
    try {
        const vk::PlaythroughOptions options = read_options({argc, argv});
        for (int run = 1; run <= options.runs; ++run) {
            vk::Playthrough playthrough(options);
            playthrough.run();
            if (options.runs > 1) std::cerr << "heap in use after run " << run << ": " << mallinfo2().uordblks << '\n';
        }
        return 0;
    } catch (const vk::BadWords& error) {
        std::cerr << "walkthrough: " << error.what() << '\n';
        return 2;
    } catch (const std::exception& error) {
        std::cerr << "walkthrough: stuck: " << error.what() << '\n';
        return 1;
    }
}
