#pragma once

#include "enemies/walker.hpp"

namespace vk {

class Lift;

/// How the two small walkers hunt: they watch their own floor, charge without turning, and bite. They ride the lifts.
/// Each kind's routines are made of these steps.
class Prowler : public Walker {
public:
    using Walker::Walker;

protected:
    /// A step of walking or pausing, turning at doors and markers, until it sees its target.
    void prowl();
    /// A step of running at its target, until it is in reach or its patience runs out.
    void charge();
    /// Counts a step of its wait, which makes it blind to markers for a while. True on the last, when it bites again
    /// if its target is in reach.
    bool waited();
    /// Lands on the lifts and carriers, and on the huge lift's roof while `roof_holds`, and moves.
    void move_on_platforms(bool roof_holds);

    bool target_in_reach() const override;
    void board() override;
    virtual bool boards_huge_lift(const Lift& lift) const = 0;
    bool door_ahead() const;

private:
    static constexpr int marker_blindness = 120;  ///< After a wait it walks past turn markers for this long.

    bool sees_target() const;
    /// The nearest lift of that kind, if one is in its way.
    const Lift* lift_in_way(Kind lift) const;

    int timer_xscale = marker_blindness;
};

}  // namespace vk
