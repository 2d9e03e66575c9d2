#pragma once

#include "enemies/enemy.hpp"

namespace vk {

/// The body of the creatures on legs: it falls, walks the way that it faces and jumps at what stands in that way.
class Walker : public o_enemy_parent {
public:
    using o_enemy_parent::o_enemy_parent;

    void create() override;

protected:
    static constexpr double gait_mix = 0.2;  ///< Seconds over which one gait blends into another.

    void propel(double pace) override;
    void live() override;
    /// Hops onto a lift, or a carrier, that stands in its way.
    virtual void board();

    /// Walks for a spell, stands for a pause, and sets off again by `choose_way`.
    void stroll();
    virtual void choose_way();
    void run(double pace, AnimationId gait);
    void turn_around() { face(-facing()); }
    void face_target();

    /// Whether a level line at that height meets something of that kind within `distance`.
    bool line_meets(Kind kind, double distance, double height) const;
    bool marker_ahead(double height) const;
    /// From its feet to that far ahead and that high.
    Shape box_ahead(double distance, double height) const;
    bool stands_on(Kind ground) const { return overlaps(ground, {0, 1}); }
    bool lift_ahead(Kind lift) const;

    static constexpr double lift_hop = -25;
};

}  // namespace vk
