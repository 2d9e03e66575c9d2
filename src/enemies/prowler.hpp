#pragma once

#include "enemies/walker.hpp"

namespace vk {

class Lift;

/// How the two small walkers hunt: they watch their own floor, charge without turning, and bite. They ride the lifts.
class Prowler : public Walker {
public:
    using Walker::Walker;

protected:
    void enemy_wander() override;
    void enemy_chase() override;
    void enemy_wait() override;
    void stop_waiting() override;
    bool target_in_reach() const override;
    void move() override;
    void board() override;

    /// Whether the huge lift's roof bears it while it attacks.
    virtual bool attacks_on_roof() const = 0;
    virtual bool boards_huge_lift(const Lift& lift) const = 0;
    virtual void charge();
    bool door_ahead() const;

private:
    static constexpr int marker_blindness = 120;  ///< After a wait it walks past turn markers for this long.

    bool sees_target() const;
    /// The nearest lift of that kind, if one is in its way.
    const Lift* lift_in_way(Kind lift) const;

    int timer_xscale = marker_blindness;
};

}  // namespace vk
