#pragma once

#include <vector>

#include "world/doors/door.hpp"
#include "world/levers/lever.hpp"

namespace vk {

/// One lever of a puzzle. It stays down, with `click` set, until its puzzle sends it back.
class o_switch_puzzle : public Lever {
public:
    static constexpr Kind object_index = Kind::o_switch_puzzle;
    using Lever::Lever;

    void create() override;
    void on_alarm(int number) override;
    void animation_end(const AnimationEnd& end) override;

    void spring_back_soon();
};

/// Unlocks its door once its five or seven levers have been pulled in order.
class LeverPuzzle : public Object {
public:
    using Object::Object;

    void read_settings(Settings& settings) override;
    void step() override;

    std::vector<Handle<o_switch_puzzle>> switches;  ///< In the right order.
    Handle<Door> door;
    int number = 0;  ///< Pulls since the last mistake.
};

}  // namespace vk
