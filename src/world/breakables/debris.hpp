#pragma once

#include "frame/object.hpp"

namespace vk {

/// A piece of something broken: it flies, bounces, lies for a second and fades.
class o_break_parts : public Object {
public:
    static constexpr Kind object_index = Kind::o_break_parts;
    using Object::Object;

    void create() override;
    void step() override;
    void on_alarm(int /*number*/) override { check = true; }

    double h_speed = 0;
    double v_speed = 0;

private:
    bool blocked(Vec2 move) const;
    /// Says whether something stopped it short.
    bool slide(double& speed, Vec2 axis);
    void land();

    bool check = false;  ///< The first bounce is over.
    int timer_alpha = 0;
};

o_break_parts& throw_debris(Game& game, SpriteId picture, Vec2 from);

}  // namespace vk
