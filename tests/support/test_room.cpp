/*
 * Builds a one-hall game from a plan and works its touch controls. The constructor writes the
 * saved keys first, then swaps in the hall and enters it. The stick helpers give each stick a
 * finger of its own, so both can be held at once until release_sticks lifts the two together.
 */
#include "support/test_room.hpp"

#include <stdexcept>

#include "frame/save_keys.hpp"
#include "hero/joystick.hpp"
#include "rehearsal/words.hpp"

namespace vk {
namespace {

constexpr int move_finger = 1;
constexpr int aim_finger = 2;

}  // namespace

TestRoom::TestRoom(const RoomPlan& plan) : Rehearsal(plan.options) {
    for (Words keys(plan.saved); !keys.empty();) {
        const std::string key = keys.word();
        // Splits at the first '=', so "hp=3" writes 3 under hp, and a later '=' stays part of the
        // value.
        const auto equals = key.find('=');
        game.save_file.write(section::savegame, key.substr(0, equals), key.substr(equals + 1));
    }
    game.replace_room(plan.as, hall(plan.objects));
    enter(plan.as);
}

RoomLayout TestRoom::hall(const std::vector<std::string>& objects) {
    RoomLayout layout{.name = "test hall", .size = size};
    layout.add({.type = "space", .size = {size.x, floor}});
    for (const char* kind : {"o_player", "o_camera", "obj_light_ctrl"}) layout.add({.type = kind, .position = start});
    for (const std::string& object : objects) layout.add(parse_placement(object));
    layout.close_spaces();
    return layout;
}

o_player& TestRoom::hero() const {
    if (game.hero() == nullptr) throw std::logic_error("there is no hero");
    return *game.hero();
}

void TestRoom::push_move_stick(double direction) {
    push_stick(Kind::o_joystick, move_finger, direction);
}

void TestRoom::push_aim_stick(double direction) {
    push_stick(Kind::o_joystick_shooting, aim_finger, direction);
}

void TestRoom::push_stick(Kind stick, int point, double direction) {
    const auto& joystick = dynamic_cast<const Joystick&>(*game.first(stick));
    game.input.touch_down(point, joystick.position());
    step();
    // The finger stops one unit short of the stick's radius, measured from its centre, so it never
    // leaves the circle.
    game.input.touch_move(point, joystick.position() + polar(joystick.radius - 1, direction));
}

void TestRoom::release_sticks() {
    game.input.touch_up(move_finger);
    game.input.touch_up(aim_finger);
}

void TestRoom::tap_button(TouchButtons::Button button) {
    tap(TouchButtons::area(game, button).centre());
}

}  // namespace vk
