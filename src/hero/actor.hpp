#pragma once

#include <initializer_list>

#include "frame/object.hpp"

namespace vk {

/// Something that moves by its own speeds and is stopped by the level. Each step it first tries the platforms, which
/// may end its fall, and then makes one move.
class Actor : public Object {
public:
    using Object::Object;

    /// Moves by the speeds against `solid` and against boxes, doors, vent grates and the huge lift's roof.
    /// True when `solid` stopped it, or a door stopped its rise or fall.
    bool collision(Kind solid);
    /// Moves by the speeds against `solid` alone.
    bool collision_other(Kind solid);
    /// Sets it down on a platform of that kind that it is about to fall onto. True while it stands on one.
    bool elevator_collision(Kind platform);
    /// The same, but the player may drop it through.
    bool oneway_collision(Kind platform);
    /// `elevator_collision` with each kind in turn. True when it stands on any.
    bool ride(std::initializer_list<Kind> platforms);

    void halt() { h_speed = v_speed = 0; }

    double h_speed = 0;
    double v_speed = 0;
    int jump_current = 0;  ///< Jumps left before the next landing.

    using Object::collision;  // the handler

protected:
    /// When the whole move along that axis would meet `solid`, these close the gap to it and zero the speed instead.
    bool stop_sideways_at(Kind solid);
    bool stop_vertically_at(Kind solid);

private:
    bool stop_at(Kind solid, double& speed, Vec2 axis);
    void catch_fall_on(Kind platform);
    Instance* platform_underfoot(Kind platform) const;
    bool rests_on(const Instance& platform) const;
    void refill_jumps();
};

}  // namespace vk
