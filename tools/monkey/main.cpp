/*
 * Runs one of three kinds of random play, chosen by the first word, with a count and an optional
 * seed. Surviving means that no exception came out; one that does, bad usage included, is printed
 * and ends the run with status 1.
 */
#include <iostream>

#include <fmt/format.h>

#include "monkey/monkey.hpp"
#include "monkey/save_abuse.hpp"
#include "rehearsal/words.hpp"

int main(int argc, char** argv) {
    try {
        vk::Words words(argc, argv);
        const std::string what = words.empty() ? "" : words.word();
        if (what != "steps" && what != "saves" && what != "kills")
            throw vk::BadWords("usage: monkey steps|saves|kills COUNT [SEED]");
        const int count = words.whole();
        // Words are taken in order, so this must follow the count. The fixed default makes a run
        // without a seed use the same one each time.
        const std::uint64_t seed = words.empty() ? 1 : words.whole();
        if (what == "steps") {
            const vk::Mischief done = vk::romp_through_all_rooms(count, seed);
            fmt::print("{} steps survived, with {} pauses, {} deaths, {} reloads and {} rooms entered\n", count,
                       done.pauses, done.deaths, done.reloads, done.rooms_entered);
        } else {
            (what == "saves" ? vk::play_damaged_saves : vk::kill_while_saving)(count, seed);
            fmt::print("{} {} survived\n", count, what);
        }
        return 0;
    } catch (const std::exception& error) {
        std::cerr << "monkey: " << error.what() << '\n';
        return 1;
    }
}
