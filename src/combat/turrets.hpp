#pragma once

#include <optional>

#include "combat/beacon.hpp"
#include "hero/usable.hpp"

namespace vk {

struct TurretModel;

/// A friendly turret: turns toward an enemy ahead of it and fires, until it wears out.
class Turret : public Usable {
public:
    Turret(Game& game, const TurretModel& model);

    void create() override;
    void step() override;
    void animation_update() override;
    void animation_end(const AnimationEnd& end) override;

    bool turret_break = false;

protected:
    virtual void fire();
    virtual void track(double target_direction);
    virtual void break_down();
    virtual bool audible() const { return true; }

    int timer_break = 0;

private:
    std::optional<double> direction_of_target() const;
    /// Between the world and the skeleton, which is mirrored while it faces left.
    double mirrored(double angle) const { return facing() > 0 ? angle : 180 - angle; }

    const TurretModel& model_;
    Beacon beacon_;
    double aim_ = 0;  ///< In the skeleton: 0 is straight ahead.
    int firingdelay = 0;
};

/// Set down by the hero. Breaks for good after 25 shots.
class o_mini_turret final : public Turret {
public:
    static constexpr Kind object_index = Kind::o_mini_turret;
    explicit o_mini_turret(Game& game);

private:
    void fire() override;
};

/// Placed by a room. Overheats after five seconds of tracking, until the hero re-arms it.
class o_turret final : public Turret {
public:
    static constexpr Kind object_index = Kind::o_turret;
    static constexpr double reach = 200;
    explicit o_turret(Game& game);

    void create() override;
    void step() override;
    void draw(Canvas& canvas) override;

private:
    void track(double target_direction) override;
    void break_down() override;
    bool audible() const override { return !game.hero_died(); }
    void repair();
};

}  // namespace vk
