/*
 * Checks that a row of levers is pulled in order. Each pull lowers a lever and adds one to number
 * in the room's puzzle, whose step compares that count with the place of each lowered lever.
 */
#include "world/levers/lever_puzzle.hpp"

#include <string>

namespace vk {
namespace {

// In any other room a lever still goes down, but its pull is not counted.
std::optional<Kind> puzzle_of(Room room) {
    if (room == Room::rm_level_21) return Kind::o_coll_event_switch_puzzle;
    if (room == Room::rm_level_24) return Kind::o_coll_event_switch_puzzle_2;
    return std::nullopt;
}

}  // namespace

void o_switch_puzzle::create() {
    Lever::create();
    dist = 100;
    powered = false;
}

void o_switch_puzzle::animation_end(const AnimationEnd& /*end*/) {
    settle();
    if (state != State::idle_up || !pulled_freely()) return;

    click = true;
    state = State::down;
    if (const auto kind = puzzle_of(game.room())) {
        game.each<LeverPuzzle>(*kind, [](LeverPuzzle& puzzle) { ++puzzle.number; });
    }
}

void o_switch_puzzle::spring_back_soon() {
    // The puzzle may ask again on each step until the lever is back; restarting the alarm would
    // put that off.
    if (alarm[1] == 0) alarm[1] = seconds(0.5);
}

void o_switch_puzzle::on_alarm(int /*number*/) {
    click = false;
    state = State::up;
}

void LeverPuzzle::read_settings(Settings& settings) {
    switches.resize(kind() == Kind::o_coll_event_switch_puzzle ? 5 : 7);
    int place = 0;
    for (auto& lever : switches) settings.read("switch_" + std::to_string(++place), lever);
    settings.read("door", door);
}

void LeverPuzzle::step() {
    int place = 0;
    for (const auto& lever : switches) {
        ++place;
        if (!lever || !lever->click) continue;

        // With levers 1 and 3 pulled, number is 2: lever 1 passes, lever 3 fails and the count
        // drops to 0, so on the next step lever 1 fails too.
        if (number < place) {
            // Pulled too early. With the count at 0 every other lever that is down is too early as well.
            lever->spring_back_soon();
            number = 0;
        } else if (place == std::ssize(switches)) {
            set_lock(door, false);
        }
    }
}

}  // namespace vk
