/*
 * Plays a text script on a rehearsal, line by line. The first word of a line picks a row of the
 * command table, and that row's function takes its arguments from the same `Words`, so they are
 * used up in order. Words left over are an error, and runtime errors come out as `BadWords` with
 * the line's number and text.
 */
#include "playtest/script.hpp"

#include <iostream>

#include <fmt/format.h>

#include "hero/player.hpp"
#include "rehearsal/words.hpp"

namespace vk {
namespace {

// Letters are turned into keys by their distance from "A", so "C" gives 2. This needs the letters
// to come first in `Key`, in alphabetical order. Small letters are refused.
Key key_named(const std::string& name) {
    if (name == "Space") return Key::Space;
    if (name == "Esc") return Key::Escape;
    if (name.size() == 1 && name[0] >= 'A' && name[0] <= 'Z') return static_cast<Key>(name[0] - 'A');
    throw BadWords("there is no key '" + name + "'");
}

void room(Rehearsal& play, Words& words) {
    const Room room = words.room();
    // A second word names a layout file, which must replace the room before the hero enters it.
    if (!words.empty()) play.game.replace_room(room, RoomLayout::load(words.word()));
    play.enter(room);
}

void key(Rehearsal& play, Words& words) {
    const std::string how = words.word();
    const Key key = key_named(words.word());
    if (how == "down") return play.game.input.key_down(key);
    if (how == "up") return play.game.input.key_up(key);
    if (how == "tap") return play.tap(key);
    throw BadWords("a key goes down, up or tap");
}

void touch(Rehearsal& play, Words& words) {
    const int point = words.whole(0, touch_count - 1);
    const std::string how = words.word();
    if (how == "down") return play.game.input.touch_down(point, words.point());
    if (how == "move") return play.game.input.touch_move(point, words.point());
    // Lifting a finger takes no position; one given anyway is caught by the check for leftover
    // words.
    if (how == "up") return play.game.input.touch_up(point);
    throw BadWords("a touch goes down, move or up");
}

void move(Rehearsal& play, Words& words) {
    o_player* hero = play.game.hero();
    if (hero == nullptr) throw BadWords("there is no hero to move");
    hero->move_to(words.point());
    hero->halt();
}

struct Command {
    std::string_view name;
    void (*run)(Rehearsal& play, Words& words);
};

// A new command needs only a row here. The lambdas capture nothing, so they convert to plain
// function pointers.
constexpr auto commands = std::to_array<Command>({
    {"room", room},
    {"step", [](Rehearsal& play, Words& words) { play.step(words.whole()); }},
    {"key", key},
    {"touch", touch},
    {"tap", [](Rehearsal& play, Words& words) { play.tap(words.point()); }},
    {"place", [](Rehearsal& play, Words& words) { play.game.place(parse_placement(words.rest())); }},
    {"move", move},
    {"shot", [](Rehearsal& play, Words& words) { play.shot(words.rest()); }},
    {"map", [](Rehearsal& play, Words& words) { play.map(words.rest()); }},
    {"dump", [](Rehearsal& play, Words& /*words*/) { std::cout << play.dump() << std::endl; }},
});

void run_line(Rehearsal& play, const std::string& line) {
    Words words(line);
    if (words.empty()) return;
    const std::string name = words.word();
    if (name.starts_with('#')) return;

    const auto* command = std::ranges::find(commands, name, &Command::name);
    if (command == commands.end()) throw BadWords("there is no such command");
    command->run(play, words);
    // This check comes after the command has run: "key tap A B" taps A and only then fails.
    words.expect_end();
}

}  // namespace

void run_script(Rehearsal& play, std::istream& script) {
    int number = 1;
    // The number goes up for blank lines and comments too, so it matches the line in the script.
    for (std::string line; std::getline(script, line); ++number) {
        try {
            run_line(play, line);
        } catch (const std::runtime_error& error) {
            throw BadWords(fmt::format("line {} ({}): {}", number, line, error.what()));
        }
    }
}

}  // namespace vk
