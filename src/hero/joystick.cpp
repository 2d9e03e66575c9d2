/*
 * Turns touches into the two stick vectors in `game.controls`. The base class runs the cycle each
 * step: look for a finger if none is held, measure it from the stick's centre, then publish the
 * result; the derived sticks decide where a finger is taken, when it may be let go and what the
 * vector does. The stick's own position is the origin of the measurement, so whatever moves the
 * stick also changes the vector. Drawing only eases the knob toward that vector and does not
 * affect the input.
 */
#include "hero/joystick.hpp"

#include "art/frame.hpp"
#include "hero/player.hpp"
#include "interface/interface.hpp"

namespace vk {

void Joystick::create() {
    // Must come before `home()`, which places the stick by its radius.
    radius = game.atlas()[sp_ui_joystick_bg].width() / 2 - 5;
    move_to(home());
}

bool Joystick::in_service() const {
    return !game.screens.any() && !game.exists(Kind::o_lockpick);
}

void Joystick::step() {
    if (!in_service() || game.changing_room()) return;
    vector_ = {};
    if (game.hero() == nullptr) return;

    // The search ends with the first finger taken, and that finger is then followed by its index
    // until it is released.
    for (int point = 0; point < touch_count && !touch_device; ++point) {
        const Touch& touch = game.input.touch(point);
        if (touch.held && capture(touch.position)) touch_device = point;
    }
    if (touch_device) follow_finger();
    scale = lerp(scale, touch_device ? 1 : 0.9, 0.4);
    publish(vector_);
}

void Joystick::follow_finger() {
    const Touch& touch = game.input.touch(*touch_device);
    // When a release is refused, a lifted finger goes on being measured from its last reported
    // position, so the stick holds its push.
    if (!touch.held && may_release()) {
        touch_device.reset();
        move_to(home());
        released();
        return;
    }
    const Vec2 offset = touch.position - position();
    // Caps the length at 1. With a radius of 100, a finger 50 away gives 0.5, and one 200 away
    // gives 1.
    vector_ = offset / std::max(radius, length(offset));
    dragged(touch.position);
}

void Joystick::draw_gui(Canvas& canvas) {
    constexpr double opacity = 0.3;
    const auto* interface = game.first<o_interface>();
    const bool hidden = game.exists(Kind::o_tip) || (interface != nullptr && interface->hide);
    if (!in_service() || hidden || game.hero() == nullptr) return;

    knob_offset_ = lerp(knob_offset_, vector_, 0.6);
    canvas.sprite(sp_ui_joystick_bg, position(), {.frame = image_index, .scale = scale, .alpha = opacity});
    canvas.sprite(knob(), position() + knob_offset_ * radius, {.scale = scale, .alpha = opacity});
}

Vec2 o_joystick::home() const {
    return {radius + edge_gap, game.gui_size.y - (radius + edge_gap)};
}

bool o_joystick::capture(Vec2 finger) {
    const Vec2 gui = game.gui_size;
    if (!Rect{0, gui.y / 2, gui.x / 2, gui.y}.contains(finger)) return false;
    move_to(finger);
    return true;
}

void o_joystick::dragged(Vec2 finger) {
    constexpr double pull = 2;
    const Vec2 gui = game.gui_size;
    const Rect drag_zone{0, gui.y / 5, gui.x / 2, gui.y};
    // Once the finger is past the rim, the stick trails it by 2 each step, so that turning back
    // takes effect sooner. It stops trailing when its own centre leaves the zone.
    if (distance(position(), finger) >= radius && drag_zone.contains(position())) {
        move_by(polar(pull, direction_between(position(), finger)));
    }
}

void o_joystick::publish(Vec2 vector) {
    if (length(vector) <= Controls::JOYSTICK_VORNZONE) vector = {};
    game.controls.JOYSTICK_X = vector.x;
    game.controls.JOYSTICK_Y = vector.y;
}

SpriteId o_joystick::knob() const {
    return sp_ui_joystick_button;
}

Vec2 o_joystick_shooting::home() const {
    return game.gui_size - Vec2{radius + edge_gap, radius + edge_gap};
}

bool o_joystick_shooting::in_service() const {
    return Joystick::in_service() && !game.exists(Kind::o_bot) && game.belongings.swap_selected_slot != Item::none;
}

bool o_joystick_shooting::capture(Vec2 finger) {
    constexpr double margin = 50;  // near the zone's edges the stick stays put, leaving room to push it every way
    const Vec2 gui = game.gui_size;
    const Rect zone{gui.x - 450, gui.y / 2, gui.x - 50, gui.y - 50};
    if (!zone.contains(finger)) return false;
    if (zone.grown(-margin).contains(finger)) move_to(finger);
    // In the inner zone the stick has just moved under the finger, so this holds. In the margin, a
    // finger is taken only if it lands within the radius of the stick where it already stands.
    return distance(position(), finger) <= radius;
}

bool o_joystick_shooting::may_release() const {
    // The guard after a shot keeps the stick from letting go, so the aim holds until the guard
    // ends. The hero is known to exist, because `step` returns earlier without one.
    return !game.hero()->shot_false;
}

void o_joystick_shooting::released() {
    o_player& hero = *game.hero();
    hero.one_time_sound_noammo = false;
    hero.timer_shot = 0;
    hero.attack_false = false;
}

void o_joystick_shooting::publish(Vec2 vector) {
    const bool pushed = length(vector) > Controls::JOYSTICK_SHOOT_VORNZONE;
    constexpr int linger = seconds(1.0 / 3);
    if (!pushed) timer = std::min(timer + 1, linger);
    set_aim(pushed ? vector : timer < linger ? game.controls.aim_stick() : Vec2{}, pushed);
}

// Clears only what was published. A finger still held stays captured, and the next step in service
// publishes its push again.
void o_joystick_shooting::centre() {
    set_aim({}, false);
}

void o_joystick_shooting::set_aim(Vec2 vector, bool pushed) {
    game.controls.JOYSTICK_SHOOT_X = vector.x;
    game.controls.JOYSTICK_SHOOT_Y = vector.y;
    image_index = pushed ? 1 : 0;
    // Fades the touch buttons nearly out while the stick is pushed and restores them when it is
    // not.
    if (o_player* hero = game.hero()) hero->buttons.alpha = pushed ? 0.1 : TouchButtons::resting_alpha;
}

SpriteId o_joystick_shooting::knob() const {
    return sp_ui_joystick_button_shoot;
}

void show_joysticks(Game& game, bool shown) {
    for (const Kind kind : {Kind::o_joystick, Kind::o_joystick_shooting}) {
        game.each(kind, [&](Instance& stick) { stick.visible = shown; });
    }
}

}  // namespace vk
