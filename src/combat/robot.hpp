#pragma once

#include "combat/beacon.hpp"
#include "enemies/combatant.hpp"
#include "hero/walker.hpp"

namespace vk {

/// A walking bomb. While it is out, the hero stands still and the controls and the camera are the robot's.
class o_bot : public Combatant {
public:
    static constexpr Kind object_index = Kind::o_bot;
    using Combatant::Combatant;

    void create() override;
    void step() override;
    /// Blows up and hands control back.
    void on_alarm(int number) override;
    void animation_end(const AnimationEnd& end) override;
    void draw(Canvas& canvas) override;

    void self_destruct() { alarm[0] = 5; }
    /// One bite of a laser.
    void burn();

private:
    void take_orders();
    void jump();
    void walk();

    Beacon beacon_{30, 45};
    Footsteps footsteps_;
};

}  // namespace vk
