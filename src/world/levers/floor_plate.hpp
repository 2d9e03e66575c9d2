#pragma once

#include "frame/object.hpp"

namespace vk {

/// A plate that sinks into its socket under a load, and rises a moment after the load has gone.
class FloorPlate : public Object {
public:
    /// The socket's second frame is shown while the plate is down.
    FloorPlate(Game& game, SpriteId socket) : Object(game), socket_(socket) {}

    void create() override { start_y = y; }
    void on_alarm(int /*number*/) override { y = start_y; }
    void step() override;
    void draw(Canvas& canvas) override;

    bool pressed = false;

protected:
    /// Heard from where it lies, unless a kind says otherwise.
    virtual void sound_click(double pitch) const;

private:
    virtual bool loaded() const = 0;
    /// `pressed` has just changed.
    virtual void switched() = 0;

    SpriteId socket_;
    double start_y = 0;
};

}  // namespace vk
