/*
 * Swings an arm and carries two separate blade objects at its ends; the blades do the harm,
 * through their own collisions.
 */
#include "world/hazards/saw.hpp"

#include "art/fixtures.hpp"
#include "hero/damage.hpp"

namespace vk {

void o_saw::create() {
    coll_1 = game.create<o_coll_damage>(position());
    coll_2 = game.create<o_coll_damage>(position());
    carry_blades();
}

void o_saw::step() {
    // The sine sets the turn per step, not the angle, so a larger spd also widens the swing. One
    // full swing takes about 6.28 seconds.
    image_angle += spd * std::sin(game.milliseconds() / 1000);
    carry_blades();
}

void o_saw::carry_blades() {
    constexpr double arm_length = 275;
    if (coll_1) coll_1->move_to(position() + polar(arm_length, image_angle - 90));
    if (coll_2) coll_2->move_to(position() + polar(arm_length, image_angle + 90));
}

void o_saw::draw(Canvas& canvas) {
    canvas.sprite(sp_saw_mount, position());
    draw_self(canvas);
}

void o_coll_damage::collision(Instance& hero) {
    strike_hero(static_cast<o_player&>(hero), *this, 1, 0, 0);
}

}  // namespace vk
