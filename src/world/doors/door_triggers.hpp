#pragma once

#include "world/doors/door.hpp"

namespace vk {

/// Locks a door behind the hero.
class o_coll_door_close : public Object {
public:
    static constexpr Kind object_index = Kind::o_coll_door_close;
    using Object::Object;

    void read_settings(Settings& settings) override { settings.read("door", door); }
    void collision(Instance& hero) override;

    Handle<Door> door;
};

/// Locks the hero into an arena until enough enemies have died.
class o_coll_event_door_lock : public Object {
public:
    static constexpr Kind object_index = Kind::o_coll_event_door_lock;
    using Object::Object;

    void read_settings(Settings& settings) override;
    void step() override;
    void collision(Instance& hero) override;

    Handle<Door> door_1;
    Handle<Door> door_2;
    int enemy_amount = 0;
    bool check = false;  ///< The fight has begun.

private:
    void lock_doors(bool locked) const;
};

}  // namespace vk
