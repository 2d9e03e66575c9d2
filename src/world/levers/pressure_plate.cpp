/*
 * Passes each change of load to the linked door: pressing opens it and release shuts it, or the
 * other way round with reverse.
 */
#include "world/levers/pressure_plate.hpp"

#include "art/fixtures.hpp"

namespace vk {

o_box_button::o_box_button(Game& game) : FloorPlate(game, sp_plate_socket) {}

void o_box_button::read_settings(Settings& settings) {
    settings.read("door_1", door_1);
    settings.read("reverse", reverse);
}

void o_box_button::switched() {
    if (door_1) door_1->drive(pressed != reverse);
}

}  // namespace vk
