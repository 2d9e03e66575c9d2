#pragma once

#include "world/lifts/lift.hpp"

namespace vk {

/// The cabin on the long cable. Bug walkers break in through the hatch in its roof.
class o_elevator_huge : public Lift {
public:
    static constexpr Kind object_index = Kind::o_elevator_huge;
    using Lift::Lift;

    void step() override;

    /// A blow on the hatch. It counts unless the last one is still ringing.
    void hit_hatch();
    bool hatch_broken() const { return hit_amount >= 3; }

    int hit_amount = 0;

private:
    bool _hit = false;
    int timer_hit = 0;
};

}  // namespace vk
