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
    /// For leaving the room: the world moves again, but the sounds that were held stay silent, so that nothing that
    /// was playing, the music least of all, starts again. They are let go with the owner.
    void abandon();
    /// For the owner's `clean_up`.
    void let_go();

    bool holds() const { return paused; }
    void draw(Canvas& canvas) const;

private:
    void wake_world();
    void drop_picture();

    Object& owner_;
    bool paused = false;
    bool abandoned = false;
    SurfaceId screenshot;
};

}  // namespace vk
