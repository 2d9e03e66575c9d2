#pragma once

#include <array>

#include "world/machines/laser.hpp"
#include "world/machines/laser_glow.hpp"

namespace vk {

/// All that the four beams differ in.
struct BeamType {
    static constexpr double down = 270;

    Kind beam;
    Kind start_glow;
    Kind end_glow;
    double heading;
    double length;

    bool downward() const { return heading == down; }
    /// What the beam covers, from its start.
    Rect strip() const;
};

inline constexpr auto beam_types = std::to_array<BeamType>({
    {Kind::o_laser_beam, Kind::o_fx_laser_start, Kind::o_fx_laser_end, BeamType::down, 510},
    {Kind::o_laser_2_beam, Kind::o_fx_laser_2_start, Kind::o_fx_laser_2_end, BeamType::down, 875},
    {Kind::o_laser_beam_h, Kind::o_fx_laser_start_h, Kind::o_fx_laser_end_h, 0, 870},
    {Kind::o_laser_beam_h2, Kind::o_fx_laser_start_h2, Kind::o_fx_laser_end_h2, 180, 870},
});

const BeamType& beam_type(Kind beam);

/// A beam of fixed length that blinks on a cycle of its own. Walls do not stop it.
class LaserBeam : public Object {
public:
    using Object::Object;

    void step() override;
    void collision(Instance& other) override;
    void draw(Canvas& canvas) override;
    void room_end() override { game.audio.stop(audio); }

    /// Takes over the emitter's settings and starts the cycle.
    void switch_on_from(o_laser& emitter);

    bool active = true;
    bool always = false;
    double timer_active = 0;  ///< It switches whenever this reaches 100.
    double count = 1;         ///< Added to `timer_active` every step.

private:
    static constexpr int wear_interval = 10;

    double heading() const { return beam_type(kind()).heading + image_angle; }
    void toggle();
    void start_hum_and_glows();
    void stop_hum_and_glows();
    void wear_down(Instance& thing);

    Handle<o_laser> base;
    Handle<LaserGlow> l_start;
    Handle<LaserGlow> l_end;
    Voice audio;
    int timer_damage = wear_interval;  ///< Shared by everything that stands in the beam.
};

}  // namespace vk
