#include "world/lifts/huge_lift.hpp"

#include "art/lifts.hpp"
#include "frame/camera.hpp"
#include "hero/player.hpp"
#include "sounds.hpp"

namespace vk {
namespace {

constexpr Drive huge_lift{
    .reach = {-100, -150, 100, -30},
    .speed = 6,
    .call_speed = 8,
    .engine = snd_elevator_huge_engine,
    .arrival = snd_elevator_huge_arrive,
    .lamp_scale = 3,
    .hitch_height = 900,
};

constexpr int hatch_track = 1;

}  // namespace

o_elevator_huge::o_elevator_huge(Game& game) : Lift(game, huge_lift) {}

void o_elevator_huge::step() {
    Lift::step();
    image_speed = 1;  // the hatch may swing while the cabin stands
    skeleton.play(moving() ? anim::move : anim::idle);
    settle_hatch();
}

void o_elevator_huge::carry_riders() {
    Lift::carry_riders();
    if (roof) roof->travel(v_speed);
}

void o_elevator_huge::carry_hero(o_player& hero) const {
    elevator_coll_move(hero);
}

void o_elevator_huge::go_up() {
    if (!roof) close_roof();
    seal_shaft();
    Lift::go_up();
}

void o_elevator_huge::close_roof() {
    roof = game.create<o_coll_elevator_event>({x, y - 635});
    roof->image_xscale = 10.5;
}

/// Stretches a solid along the open side of the shaft, so that nobody falls out on the way.
void o_elevator_huge::seal_shaft() {
    constexpr int shaft_wall = 101042;
    Instance* wall = game.placed(shaft_wall);
    if (wall == nullptr) return;
    wall->image_yscale = 214;
    game.reindex(*wall);
}

void o_elevator_huge::hit_hatch() {
    _hit = true;
    if (skeleton.animation(hatch_track) == anim::lock) return;  // the last blow still rings
    ++hit_amount;
    game.audio.play(snd_hatch_lock);
    skeleton.play_once(anim::lock, hatch_track);
    if (!hatch_broken()) return;
    game.audio.play(snd_hatch_open);
    screenshake(game, 15, 10);
    skeleton.play_once(anim::open, hatch_track);
}

/// Half a second after the last blow the hatch swings back into its frame, even once it gives way at every blow.
void o_elevator_huge::settle_hatch() {
    if (!_hit || ++timer_hit < seconds(0.5)) return;
    timer_hit = 0;
    _hit = false;
    skeleton.clear_track(hatch_track);
}

void o_coll_elevator_event::travel(double distance) {
    v_speed = distance;
    elevator_coll_move(Kind::o_enemy_parent);
    y += v_speed;
}

}  // namespace vk
