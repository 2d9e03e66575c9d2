#pragma once

#include "world/doors/sliding_door.hpp"
#include "world/levers/floor_plate.hpp"

namespace vk {

/// A plate that holds its door open, or with `reverse` shut, while the hero or a box is on it.
class o_box_button : public FloorPlate {
public:
    static constexpr Kind object_index = Kind::o_box_button;
    explicit o_box_button(Game& game);

    void read_settings(Settings& settings) override;

    Handle<SlidingDoor> door_1;
    bool reverse = false;

private:
    bool loaded() const override { return overlaps(Kind::o_box) || overlaps(Kind::o_player); }
    void switched() override;
};

}  // namespace vk
