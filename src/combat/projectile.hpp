#pragma once

#include <vector>

#include "frame/object.hpp"

namespace vk {

/// Something that flies by its own speeds until it meets a wall. Its light, if it has one, flies along.
class Projectile : public Object {
public:
    using Object::Object;

    /// Also turns its picture and its light that way.
    void launch(double heading, double pace);

    double h_speed = 0;
    double v_speed = 0;

protected:
    /// One step's flight, along x and then along y. A projectile that a wall ends still completes it.
    void fly();
    /// Solids, doors and the huge lift's roof.
    virtual bool blocked(Vec2 move) const;
    /// Whether the second half of a flight still tests for walls.
    virtual bool feels_walls() const { return exists(); }
    /// `away` is the direction, along one axis, that points back from the wall.
    virtual void hit_wall(double away) = 0;

    void face_flight();
    /// Reverses its flight along the axis of `away`, keeping that share of the speed.
    void bounce(double away, double kept = 1);
    /// True the first time that it is asked about `victim`.
    bool first_hit_on(Instance& victim);

private:
    std::vector<Handle<>> hit_bullet;
};

}  // namespace vk
