#pragma once

#include "world/breakables/breakable.hpp"

namespace vk {

/// The hero pushes it, stands on it and weighs plates down with it. A brittle one bars a way and is there to be broken,
/// so it wears old boards and breaks into them; it is pushed and stood on all the same.
class o_box final : public Breakable {
public:
    static constexpr Kind object_index = Kind::o_box;
    explicit o_box(Game& game);

    void read_settings(Settings& settings) override;
    void create() override;
    void step() override;

    bool brittle = false;

private:
    void fall_and_move();
    void notice_landing();
    void yield_to_hero();
    void break_apart() override;

    bool grounded_ = false;
};

/// Puts boxes back once the room has none left, so that no puzzle is lost for good.
class BoxRespawner : public Object {
public:
    using Object::Object;

    void begin_step() override { wanted_ = !game.exists(Kind::o_box); }
    void step() override;

private:
    bool wanted_ = false;  ///< Decided before any respawner acts, so that each of several makes its box.
};

}  // namespace vk
