#pragma once

#include "frame/object.hpp"

namespace vk {

/// Stops everything but its owner, sounds included, and keeps a picture of the world as it stood.
class Freeze {
public:
    explicit Freeze(Object& owner) : owner_(owner) {}

    void begin();
    /// Everything goes on from where it stopped.
    void end();
    /// For leaving the room: the world moves again, but the sounds that were held are gone.
    void abandon();
    /// For the owner's `clean_up`.
    void drop_picture();

    bool holds() const { return paused; }
    void draw(Canvas& canvas) const;

private:
    Object& owner_;
    bool paused = false;
    SurfaceId screenshot;
};

}  // namespace vk
