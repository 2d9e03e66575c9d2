#include "frame/transition.hpp"

namespace vk {

void room_transition(Game& game, Room room) {
    if (game.changing_room() || find_room(room) == nullptr) return;
    game.flow.target_room = room;
    game.create(Kind::o_transition);  // the fader, in interface/: it holds the hero and shows the HUD again
}

void o_coll_transition::read_settings(Settings& settings) {
    settings.read("target_room", target_room);
    if (find_room(target_room) == nullptr) settings.fail("target_room", "must be the number of a room");
    settings.ignore("target_x");
    settings.ignore("target_y");
}

}  // namespace vk
