#pragma once

#include "enemies/prowler.hpp"

namespace vk {

/// The bug walker: the common biter. Dropped on the huge lift, it hammers at the roof hatch until that gives way.
class o_enemy_bug final : public Prowler {
public:
    static constexpr Kind object_index = Kind::o_enemy_bug;
    explicit o_enemy_bug(Game& game);

private:
    static const EnemyScript script;

    void enemy_wander();
    void enemy_chase();
    void enemy_attack();
    void enemy_die() { vanish(); }
    void enemy_wait();
    /// Falling toward the huge lift.
    void enemy_event();

    void choose_way() override;
    void live() override;
    bool boards_huge_lift(const Lift& lift) const override;

    bool on_roof() const { return stands_on(Kind::o_coll_elevator_event); }
    /// Once its hatch has given way, the roof no longer bears a bug that attacks.
    bool roof_bears_attacker() const;
};

}  // namespace vk
