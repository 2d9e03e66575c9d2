/*
 * Puts the game's save file through two ordeals. One takes a sound save, spoils a copy of it in a
 * random way, then loads and plays that copy. The other forks a process that saves without pause,
 * kills it after a random wait, and compares the file with the two contents it may have. A failed
 * comparison throws.
 */
#include "monkey/save_abuse.hpp"

#include <csignal>
#include <fstream>
#include <sstream>
#include <stdexcept>

#include <sys/wait.h>
#include <unistd.h>

#include "frame/gameplay.hpp"
#include "frame/save_file.hpp"
#include "monkey/monkey.hpp"
#include "rehearsal/scratch_folder.hpp"

namespace vk {
namespace {

constexpr auto file_name = "savedata.ini";

// A file that cannot be opened reads as an empty string: nothing is inserted, and `str()` gives
// what little there is.
std::string read(const std::filesystem::path& file) {
    std::ostringstream content;
    content << std::ifstream(file).rdbuf();
    return content.str();
}

std::string sound_save(const ScratchFolder& folder, std::uint64_t seed) {
    Rehearsal play({.save_file = folder.path() / file_name});
    Monkey(play, seed).pack_a_random_kit();
    play.enter(Random(seed).choose_from(play_order()).room);
    return read(folder.path() / file_name);
}

// The text must not be empty, or the range would run from 0 to -1. The damage done in a loop keeps
// it filled, since replacing a value leaves its "=" in place.
std::size_t any_place(const std::string& text, Random& random) {
    return static_cast<std::size_t>(random.whole(0, static_cast<int>(text.size()) - 1));
}

// Takes the first "=" at or after a random place, so a place behind the last "=" changes nothing.
// In "a=5\nb=7", place 2 finds the "=" at 5 and replaces the 7. No line end follows there, so the
// count comes out huge, and `replace` stops at the end of the text.
void replace_a_value(std::string& text, Random& random) {
    const std::size_t equals = text.find('=', any_place(text, random));
    if (equals == std::string::npos) return;
    const std::string plausible = std::to_string(random.whole(-2, 30));
    const auto value = random.choose<std::string>(
        {plausible, plausible, "-1e308", "1e308", "2147483648", "999999", "nan", "0.5", "", "\"\""});
    text.replace(equals + 1, text.find('\n', equals) - equals - 1, value);
}

std::string damaged(std::string text, Random& random) {
    constexpr int longest_run = 6'000'000;  // now and then past the most that the game reads
    switch (random.whole(0, 9)) {
        // Loses at least the last character, and at place 0 the whole text.
        case 0: return text.substr(0, any_place(text, random));
        case 1:
            return text.insert(any_place(text, random), static_cast<std::size_t>(random.whole(1, longest_run)), '9');
        case 2:
        case 3:
            for (int i = random.whole(1, 200); i > 0; --i)
                text[any_place(text, random)] = static_cast<char>(random.whole(0, 255));
            return text;
        // Numbers 4 to 9 end here, so six in ten copies keep their lines and get odd values.
        default:
            for (int i = random.whole(1, 300); i > 0; --i) replace_a_value(text, random);
            return text;
    }
}

[[noreturn]] void save_for_ever(Game& game) {
    for (;;) {
        // The parent leaves hp at 10 before it forks, so the child saves 1, then 10, then 1 again.
        // Each save thus differs from the one before, yet equals one of the two contents on
        // record.
        game.stats.hp = game.stats.hp == 1 ? 10 : 1;
        SAVE(game);
    }
}

}  // namespace

void play_damaged_saves(int count, std::uint64_t seed) {
    constexpr int damaged_copies = 50;
    const ScratchFolder folder;
    Random random(seed);
    std::string sound;

    for (int i = 0; i < count; ++i) {
        if (i % damaged_copies == 0) {
            // The new sound save must not start from the damaged file of the last round.
            std::filesystem::remove(folder.path() / file_name);
            sound = sound_save(folder, seed + i);
        }
        const auto kept = folder.path() / (std::string(file_name) + ".damaged");
        std::filesystem::remove(kept);  // and so the copy of this damage takes that name
        const std::string damage = damaged(sound, random);
        Rehearsal play({.save_file = folder.write(file_name, damage)});
        LOAD(play.game);
        play.enter(play.game.flow.target_room);
        Monkey(play, seed + i).play(seconds(1));
        // A missing copy passes: only a copy that was kept must match the damage byte for byte.
        if (std::filesystem::exists(kept) && read(kept) != damage)
            throw std::runtime_error("the copy kept of a damaged save is not what it was");
    }
}

void kill_while_saving(int count, std::uint64_t seed) {
    const ScratchFolder folder;
    const auto file = folder.path() / file_name;
    Random random(seed);
    Rehearsal play({.save_file = file});
    begin_play(play.game);

    // Holds the file as saved with hp 1 and with hp 10, the only two states that the child writes.
    std::array<std::string, 2> whole;
    for (const int hp : {1, 10}) {
        play.game.stats.hp = hp;
        SAVE(play.game);
        whole[hp == 1 ? 0 : 1] = read(file);
    }

    for (int i = 0; i < count; ++i) {
        const pid_t saver = fork();
        if (saver < 0) throw std::runtime_error("cannot start a process to kill");
        // The child works on its own copy of the game's memory and never gets past this line, so
        // only the parent goes on with the loop.
        if (saver == 0) save_for_ever(play.game);
        usleep(static_cast<useconds_t>(random.whole(0, 8000)));
        kill(saver, SIGKILL);
        // Once the child is reaped it can no longer write, so the file stands still while it is
        // read.
        waitpid(saver, nullptr, 0);
        if (std::ranges::count(whole, read(file)) == 0) throw std::runtime_error("a kill left the save file torn");
    }
}

}  // namespace vk
