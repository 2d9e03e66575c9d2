#pragma once

#include "hero/usable.hpp"

namespace vk {

/// The escape ship. Boarding it ends the game.
class o_ship_end : public Usable {
public:
    static constexpr Kind object_index = Kind::o_ship_end;
    using Usable::Usable;

    void create() override;
    void step() override;
    void draw(Canvas& canvas) override;

    bool ending = false;

private:
    bool can_board() const;
    void board();
    void draw_vapour(Canvas& canvas) const;
    void draw_lamps(Canvas& canvas) const;

    int age = 0;
};

/// Counts a game finished on Hardcore.
class o_event_hardcore_complete : public Object {
public:
    static constexpr Kind object_index = Kind::o_event_hardcore_complete;
    using Object::Object;

    void collision(Instance& hero) override;
};

}  // namespace vk
