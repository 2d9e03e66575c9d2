#pragma once

#include <optional>

#include "enemies/enemy.hpp"

namespace vk {

class Door;

/// Releases one enemy when it is first touched, and is gone. What sets it off is in kinds.cpp.
class SpawnTrigger : public Object {
public:
    using Object::Object;

    void read_settings(Settings& settings) override;
    void collision(Instance& other) override;

protected:
    /// Gives the new enemy its orders. Without any it wanders.
    virtual void brief(o_enemy_parent& /*released*/) const {}

    std::optional<Kind> enemy;
    double xx = 0;
    double yy = 0;
};

class o_coll_event_enemy_chase final : public SpawnTrigger {
public:
    static constexpr Kind object_index = Kind::o_coll_event_enemy_chase;
    using SpawnTrigger::SpawnTrigger;

private:
    void brief(o_enemy_parent& released) const override { released.state = EnemyState::chase; }
};

class o_coll_event_enemy_create final : public SpawnTrigger {
public:
    static constexpr Kind object_index = Kind::o_coll_event_enemy_create;
    using SpawnTrigger::SpawnTrigger;

    void read_settings(Settings& settings) override;

private:
    void brief(o_enemy_parent& released) const override { released.face(xscale); }

    double xscale = 1;
};

/// Drops a bug walker from out of sight onto the huge lift's roof.
class o_coll_event_enemy_create_hatch final : public SpawnTrigger {
public:
    static constexpr Kind object_index = Kind::o_coll_event_enemy_create_hatch;
    using SpawnTrigger::SpawnTrigger;

    void read_settings(Settings& settings) override { settings.ignore("hatch"); }
    void create() override;

private:
    void brief(o_enemy_parent& released) const override;
};

class o_coll_event_box_enemy final : public SpawnTrigger {
public:
    static constexpr Kind object_index = Kind::o_coll_event_box_enemy;
    using SpawnTrigger::SpawnTrigger;

private:
    void brief(o_enemy_parent& released) const override { released.target = Kind::o_box; }
};

/// Starts a boss fight: the boss, its bar and music, and the doors locked behind the hero.
class o_coll_event_boss_create final : public SpawnTrigger {
public:
    static constexpr Kind object_index = Kind::o_coll_event_boss_create;
    using SpawnTrigger::SpawnTrigger;

    void read_settings(Settings& settings) override;
    void collision(Instance& hero) override;

private:
    Handle<Door> door_1;
    Handle<Door> door_2;
};

}  // namespace vk
