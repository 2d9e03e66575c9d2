/*
 * Makes the beam that suits the emitter's rotation and hands itself over to it. The settings must
 * be read before create runs, as laser_w picks the beam and switch_on_from copies the others.
 */
#include "world/machines/laser.hpp"

#include "world/machines/laser_beam.hpp"

namespace vk {

void o_laser::read_settings(Settings& settings) {
    settings.read("timer_active", timer_active);
    settings.read("count", count);
    settings.read("always", always);
    settings.read("laser_w", laser_w);
    settings.read("dir", dir);
}

void o_laser::create() {
    image_speed = 0;
    if (image_angle == 90) make_beam(Kind::o_laser_beam_h);
    if (image_angle == -90) make_beam(Kind::o_laser_beam_h2);
    if (laser_w) {
        make_beam(Kind::o_laser_2_beam);
    } else if (image_angle == 0) {
        // Unturned, the emitter gets one downward beam, 875 long with laser_w and 510 without.
        make_beam(Kind::o_laser_beam);
    }
}

void o_laser::make_beam(Kind beam_kind) {
    constexpr double muzzle = 25;
    const Vec2 start = position() + polar(muzzle, beam_type(beam_kind).heading);
    static_cast<LaserBeam&>(game.create(beam_kind, start)).switch_on_from(*this);
}

}  // namespace vk
