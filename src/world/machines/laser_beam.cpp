/*
 * Blinks a beam and hurts what touches it while it is on. The emitter calls switch_on_from once;
 * from then on step counts, and toggle switches picture, light, hum and glows together. Length,
 * heading and the kinds of the glows come from the row of beam_types for the beam's own kind.
 */
#include "world/machines/laser_beam.hpp"

#include <algorithm>

#include "art/machines.hpp"
#include "combat/hits.hpp"
#include "combat/robot.hpp"
#include "hero/damage.hpp"
#include "sounds.hpp"
#include "world/breakables/breakable.hpp"

namespace vk {
namespace {

constexpr double warning_phase = 90;
constexpr double switching_phase = 100;
constexpr double drawn_length = 512;  // of the beam's sprite and of its light's

}  // namespace

Rect BeamType::strip() const {
    constexpr double half_width = 12;
    // A downward beam of 510 gets a strip 24 wide, 12 to either side of its start, and 510 long.
    return Rect::between(polar(half_width, heading + 90), polar(length, heading) + polar(half_width, heading - 90));
}

const BeamType& beam_type(Kind beam) {
    // The kind must stand in beam_types, as the result is dereferenced unchecked.
    return *std::ranges::find(beam_types, beam, &BeamType::beam);
}

void LaserBeam::switch_on_from(o_laser& emitter) {
    const BeamType& type = beam_type(kind());
    base = emitter;
    count = emitter.count;
    timer_active = emitter.timer_active;
    always = emitter.always && type.downward();
    // A turn away from straight down, which heading() adds to the row's heading: dir 270 gives 0,
    // dir 300 gives 30.
    image_angle = emitter.dir - BeamType::down;

    fake_light_ini(*this, sp_laser_light, type.length / drawn_length, 1, laser_red, 1);
    Light_Rotation = heading();
    if (type.downward()) start_hum_and_glows();
}

void LaserBeam::step() {
    Light_Yscale = game.random.real(0.5, 1);
    timer_active += count;
    // At count 1 the emitter is warned from step 90 to 100, before the beam goes out as well as
    // before it comes on.
    if (timer_active >= warning_phase && base) base->warn();
    if (timer_active >= switching_phase && !always) toggle();
}

void LaserBeam::toggle() {
    active = !active;
    visible = active;
    Light_Active = active;
    timer_active = 0;
    if (active) return start_hum_and_glows();
    // Leaves the count full, so that the first touch after the beam returns does harm at once.
    timer_damage = wear_interval;
    stop_hum_and_glows();
}

void LaserBeam::start_hum_and_glows() {
    constexpr double start_glow_inset = 15;
    const BeamType& type = beam_type(kind());
    const auto glow_at = [&](Kind glow, double along) -> LaserGlow& {
        return static_cast<LaserGlow&>(game.create(glow, position() + polar(along, heading())));
    };
    l_start = glow_at(type.start_glow, start_glow_inset);
    l_end = glow_at(type.end_glow, type.length);
    if (!game.hero_died()) audio = play_at(snd_laser, {1000, 100}, {.loop = true});
}

void LaserBeam::stop_hum_and_glows() {
    game.audio.stop(audio);
    // A sideways beam has no glows yet when it first goes out, since switch_on_from lights them
    // for downward beams alone.
    if (l_start) l_start->go_out();
    if (l_end) l_end->go_out();
}

void LaserBeam::collision(Instance& other) {
    constexpr double knockback = 10;
    if (!active) return;
    if (other.is(Kind::o_player)) return strike_hero(static_cast<o_player&>(other), *this, 1, knockback);
    wear_down(other);
}

void LaserBeam::wear_down(Instance& thing) {
    if (++timer_damage < wear_interval) return;
    timer_damage = 0;
    if (thing.is(Kind::o_bot)) return static_cast<o_bot&>(thing).burn();
    static_cast<Breakable&>(thing).hit(1, Blow::laser);
    jolt_camera(game);
}

void LaserBeam::draw(Canvas& canvas) {
    const double stretch = beam_type(kind()).length / drawn_length;
    canvas.sprite(sprite(), position(), {.frame = image_index, .xscale = stretch, .angle = heading()});
}

}  // namespace vk
