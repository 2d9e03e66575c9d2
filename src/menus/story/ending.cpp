#include "menus/story/ending.hpp"

#include "frame/transition.hpp"
#include "hero/joystick.hpp"
#include "hero/player.hpp"
#include "interface/interface.hpp"

namespace vk {
namespace {

/// The ground under the hatch, from the ship's origin.
constexpr Vec2 ramp_foot{0, 200};

}  // namespace

bool o_ship_end::can_board() const {
    constexpr double dist = 400;
    const o_player* hero = game.hero();
    return !ending && hero != nullptr && distance(hero->position(), position() + ramp_foot) <= dist;
}

void o_ship_end::step() {
    if (can_board() && use_requested()) board();
}

void o_ship_end::board() {
    ending = true;
    take_use();
    game.audio.stop_all();

    if (auto* interface = game.first<o_interface>()) interface->visible = false;
    show_joysticks(game, false);
    game.hero()->buttons.gui_visible = false;
    game.hero()->state = player_idle;

    room_transition(game, Room::rm_credits);
}

void o_ship_end::draw(Canvas& canvas) {
    draw_self(canvas);
    offer(can_board(), {.height = 300});
}

void o_event_hardcore_complete::collision(Instance& /*hero*/) {
    if (game.flow.hardcore()) game.achievements.count(Achievement::survivor);
    destroy();
}

}  // namespace vk
