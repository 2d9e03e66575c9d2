#pragma once

#include "enemies/prowler.hpp"

namespace vk {

/// The bug walker: the common biter. Dropped on the huge lift, it hammers at the roof hatch until that gives way.
class o_enemy_bug final : public Prowler {
public:
    static constexpr Kind object_index = Kind::o_enemy_bug;
    explicit o_enemy_bug(Game& game);

private:
    void enemy_script() override;
    void enemy_event();
    void charge() override;
    void stop_waiting() override;
    void choose_way() override;
    void live() override;
    bool attacks_on_roof() const override;
    bool boards_huge_lift(const Lift& lift) const override;

    bool on_roof() const { return stands_on(Kind::o_coll_elevator_event); }
};

}  // namespace vk
