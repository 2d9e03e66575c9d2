#pragma once

#include "enemies/prowler.hpp"

namespace vk {

/// The spike thrower: bites like the bug walker, and lobs the three spikes that a chase makes swell on its back.
class o_enemy_spike final : public Prowler {
public:
    static constexpr Kind object_index = Kind::o_enemy_spike;
    explicit o_enemy_spike(Game& game);

    void create() override;
    void on_alarm(int number) override;

private:
    static constexpr int spikes_ripen = 1;  ///< An alarm.
    static const EnemyScript script;

    void enemy_spike_wander();
    void enemy_spike_chase();
    /// As the bug walker's, but the huge lift's roof never bears it.
    void enemy_spike_attack();
    void enemy_spike_die() { vanish(); }
    void enemy_spike_wait();

    void live() override;
    bool relentless() const override { return game.room() == Room::rm_level_13; }
    bool boards_huge_lift(const Lift& lift) const override;

    void grow_spikes();
    void throw_spikes();

    int timer_spike = 0;       ///< Steps since the last throw.
    int timer_spike_fill = 0;  ///< Steps of chasing with its spikes grown.
    bool spike_empty = false;  ///< They are to be thrown in this step.
};

}  // namespace vk
