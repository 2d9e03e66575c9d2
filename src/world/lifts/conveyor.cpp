/*
 * Runs floor belts, the boxes that ride them and the spawner that sends the boxes. A belt only
 * counts how far it has run, for drawing; a box finds the belt beneath it and moves itself. Its
 * lid is a separate object that it creates, moves after itself and destroys at its own end.
 */
#include "world/lifts/conveyor.hpp"

#include "art/lifts.hpp"
#include "hero/walker.hpp"

namespace vk {
namespace {

constexpr Vec2 lid_offset{0, -90};

}  // namespace

void o_conveyor::step() {
    run_ += belt_speed(game.room());
}

void o_conveyor::draw(Canvas& canvas) {
    constexpr double roller_pitch = 128;
    constexpr double degrees_per_pixel = 2.4;
    const Rect area = bbox();
    const Rect bed = Rect::sized(area.corner(), {area.width(), mask.height()});
    if (!bed.overlaps(canvas.visible())) return;

    canvas.tiled(sp_conveyor_bed, bed, bed.corner());
    const int gaps = std::max(static_cast<int>(bed.width() / roller_pitch), 1);
    for (int roller = 1; roller < gaps; ++roller) {
        const Vec2 axle{lerp(bed.left, bed.right, static_cast<double>(roller) / gaps), bed.centre().y};
        canvas.sprite(sp_conveyor_roller, axle, {.angle = -run_ * degrees_per_pixel});
    }
    canvas.tiled(sp_conveyor_belt, bed, {bed.left + run_, bed.top},
                 {.xscale = belt_speed(game.room()) < 0 ? -1.0 : 1.0});
    canvas.sprite(sp_conveyor_end, bed.corner());
    canvas.sprite(sp_conveyor_end, {bed.right, bed.top}, {.xscale = -1});
}

void o_conveyor_box::create() {
    dir = -1;
    move_speed = 6;
    coll = game.create(Kind::o_coll_oneway2, position() + lid_offset);
    // The lid's origin sits 90 above the box's, so the mask is shifted back down by 90. A mask.top
    // of -200 gives -110 to -10 here, which is -200 to -100 from the box.
    coll->mask = Rect{mask.left, mask.top, mask.right, mask.top / 2}.moved(-lid_offset);
}

void o_conveyor_box::step() {
    constexpr double grv = 3;
    // Off the belt h_speed keeps its last value, so a box slides on past the belt's end.
    if (overlaps(Kind::o_conveyor, {0, 1})) h_speed = dir * move_speed;
    h_speed = free_run({1, 0}, h_speed);
    x += h_speed;

    // Its riders fall by themselves, so this is not the deck's `v_speed`.
    fall_speed_ = free_run({0, 1}, fall_speed_ + grv);
    // The cut move becomes the next step's starting speed, so gravity does not build up while the
    // box rests.
    y += fall_speed_;
    if (coll) coll->move_to(position() + lid_offset);
}

void o_conveyor_box::end_step() {
    // An enemy that climbs onto a lid rides along, as it would on a carrier.
    static constexpr Freight freight{.lift = 1, .hero_zone = {-140, -145, 140, -120}, .takes_enemy = true};
    carry_on_top(freight);
}

// If a shift of -4 or beyond would hit a wall, -6 is tried as -6, -5, -4 and comes back as -3.
double o_conveyor_box::free_run(Vec2 axis, double distance) const {
    while (distance != 0 && overlaps(Kind::o_coll, axis * distance)) distance = approach(distance, 0, 1);
    return distance;
}

void o_conveyor_box::on_destroy() {
    if (coll) coll->destroy();
}

void o_create_conveyor_box::send_box() {
    game.create<o_conveyor_box>(position());
    alarm[0] = seconds(3);
}

}  // namespace vk
