#pragma once

#include "world/breakables/breakable.hpp"

namespace vk {

/// The hero pushes it, stands on it and weighs plates down with it.
class o_box final : public Breakable {
public:
    static constexpr Kind object_index = Kind::o_box;
    explicit o_box(Game& game);

    void step() override;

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
