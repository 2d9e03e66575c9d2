#pragma once

#include "hero/usable.hpp"

namespace vk {

class Vehicle;

/// A push button on a post.
class PushButton : public Usable {
public:
    using Usable::Usable;

    void step() override;
    void draw(Canvas& canvas) override;

    void release();

    bool pressed = false;
    double dist = 150;

protected:
    virtual bool ready() const { return !pressed && hero_within(dist); }
    virtual void act() = 0;
};

/// Fetches a lift from its top stop, or a large carrier from its right one. It stays in until that lets it go.
class CallButton : public PushButton {
public:
    using PushButton::PushButton;

    void read_settings(Settings& settings) override;
    void animation_end(const AnimationEnd& end) override;

    Handle<Vehicle> elevator;

private:
    bool ready() const override;
    void act() override;
};

}  // namespace vk
