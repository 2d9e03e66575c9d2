/*
 * Reads the options and one script name from the command line, then plays the script on a
 * windowless game. The exit code tells the outcome: 0 when the script ran through, 2 for
 * `BadWords`, which covers bad usage and runtime errors in a script line, and 1 for other
 * exceptions.
 */
#include <algorithm>
#include <fstream>
#include <iostream>

#include "playtest/script.hpp"
#include "rehearsal/words.hpp"

namespace {

constexpr auto usage = "usage: playtest [--save FILE] [--seed N] [--display WxH] SCRIPT ('-' reads standard input)";

rt::Vec2 display_size(std::string text) {
    constexpr int largest_side = 16384;
    // "1280x720" becomes "1280 720". The braces below evaluate from left to right, so the width is
    // read first.
    std::ranges::replace(text, 'x', ' ');
    vk::Words sides(text);
    return {1.0 * sides.whole(1, largest_side), 1.0 * sides.whole(1, largest_side)};
}

void run(vk::Words arguments) {
    vk::RehearsalOptions options;
    std::string script;
    while (!arguments.empty()) {
        const std::string word = arguments.word();
        if (word == "--save") {
            options.save_file = arguments.word();
        } else if (word == "--seed") {
            options.seed = arguments.whole();
        } else if (word == "--display") {
            options.display = display_size(arguments.word());
        } else if (script.empty() && !word.starts_with("--")) {
            script = word;
        } else {
            throw vk::BadWords(usage);
        }
    }
    if (script.empty()) throw vk::BadWords(usage);

    std::ifstream file(script);
    // For "-" the file may well fail to open, which does not matter, as standard input is read
    // instead.
    if (script != "-" && !file) throw vk::BadWords("cannot read " + script);
    vk::Rehearsal play(options);
    vk::run_script(play, script == "-" ? std::cin : file);
}

}  // namespace

int main(int argc, char** argv) {
    try {
        run({argc, argv});
        return 0;
    } catch (const std::exception& error) {
        std::cerr << "playtest: " << error.what() << '\n';
        return dynamic_cast<const vk::BadWords*>(&error) != nullptr ? 2 : 1;
    }
}
