#pragma once

#include "world/lifts/lift.hpp"

namespace vk {

/// The freight lift. In some rooms it has two stops; in those with a stream it is one of the cabins that never stop.
class o_elevator_large final : public Lift {
public:
    static constexpr Kind object_index = Kind::o_elevator_large;
    explicit o_elevator_large(Game& game);

    void step() override;
    void outside_room() override { destroy(); }
    void draw(Canvas& canvas) override;

private:
    bool has_stops() const;
};

}  // namespace vk
