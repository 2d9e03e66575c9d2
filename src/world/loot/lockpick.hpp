#pragma once

#include "frame/object.hpp"

namespace vk {

class LootContainer;

/// The lockpicking game: a line sweeps along a bar, and the player must stop it inside a shrinking zone, once for each
/// level of the lock. It holds the hero still for as long as it exists.
class o_lockpick : public Object {
public:
    static constexpr Kind object_index = Kind::o_lockpick;
    static constexpr Vec2 above_hero{0, -350};
    using Object::Object;

    void create() override;
    void on_alarm(int number) override;
    void step() override;
    void draw(Canvas& canvas) override;
    void draw_gui(Canvas& canvas) override;
    void on_destroy() override;

    bool line_in_zone() const;

    Handle<LootContainer> lock_id;
    int lock_amount = 1;
    int lock_amount_check = 0;  ///< Hits so far.

    // From the middle of the bar.
    double line_x = 0;
    double check_pos = 0;

    int line_dir = 1;
    double check_w = 0;  ///< The zone's width, in widths of its sprite.
    bool stop = false;   ///< The line stands, showing a result.

private:
    enum Alarm { game_ends, next_pin };

    double line_spd() const { return stop ? 0 : 7; }
    double half_bar() const;
    void roll_zone();
    void work_touch_button();
    void stop_line();
    void open_lock();
    void slip();

    double unfolded = 0;
    double line_draw = 1;
    double button_scale = 1;
};

}  // namespace vk
