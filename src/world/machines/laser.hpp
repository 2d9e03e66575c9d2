#pragma once

#include "frame/object.hpp"

namespace vk {

/// The emitter. Its rotation decides which beam it makes, and it flares just before that beam switches.
class o_laser : public Object {
public:
    static constexpr Kind object_index = Kind::o_laser;
    using Object::Object;

    void read_settings(Settings& settings) override;
    void create() override;
    void animation_end(const AnimationEnd& /*end*/) override { image_speed = 0; }

    void warn() { image_speed = 1; }

    double timer_active = 0;
    double count = 1;
    bool always = false;   ///< Wall beams blink regardless.
    bool laser_w = false;  ///< Makes the long downward beam.
    double dir = 270;

private:
    void make_beam(Kind beam_kind);
};

}  // namespace vk
