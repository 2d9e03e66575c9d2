#pragma once

#include "frame/object.hpp"

namespace vk {

/// What every door has: a lock that anything may turn, and a solid that stands in the way while it is shut.
class Door : public Object {
public:
    using Object::Object;

    bool blocks() const { return coll.is_set(); }

    bool door_lock = false;

protected:
    /// Where a solid stands, from the door's origin, and its mask from there.
    struct Slab {
        Vec2 at;
        Rect mask;
    };
    static constexpr Slab trapdoor_slab{{}, {-256, -32, 256, 32}};

    Instance& make_solid(const Slab& slab);
    /// Both do nothing when the way is already so.
    void block(const Slab& slab);
    void unblock();

    /// Shows the door sliding, with its sound when it starts to.
    void slide_open(AnimationId animation) { slide(animation, 1.3); }
    void slide_shut(AnimationId animation) { slide(animation, 1.8); }
    void rest(AnimationId animation);
    /// Paints the lamps on the door, and its light if it has one: red while it will not open, otherwise green.
    void signal(bool barred);
    void switch_on_light();

    Handle<> coll;

private:
    void slide(AnimationId animation, double pitch);
};

/// A link to no door turns nothing.
inline void set_lock(const Handle<Door>& door, bool locked) {
    if (door) door->door_lock = locked;
}

}  // namespace vk
