#pragma once

#include <array>

#include "world/doors/door.hpp"

namespace vk {

/// The four everyday doors. The two large ones open for whoever comes near; the small one and the trapdoor stand open
/// exactly while they are unlocked.
class SlidingDoor : public Door {
public:
    using Door::Door;

    enum class State { close_state, open, open_state, close };

    void read_settings(Settings& settings) override;
    void create() override;
    void step() override;
    void animation_end(const AnimationEnd& end) override;

    /// What a pressure plate does: sets it moving, unless it already rests that way.
    void drive(bool open);

    State state = State::close_state;
    bool door_button = false;  ///< A pressure plate works it.

private:
    struct Model;
    const Model& model() const;

    void show_state();
    void push_back_enemy() const;
    void rest_closed();
    void rest_open();
    /// How far the hero or the nearest enemy is, whichever is closer. Nothing when the door is not watching.
    std::optional<double> nearest_visitor() const;

    std::array<Handle<>, 2> half_colls;  ///< The stumps of an open half door.
};

}  // namespace vk
